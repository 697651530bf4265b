#include "core/reports/games_back.h"

#include <algorithm>

namespace volley {
namespace {

double Margin(WinsAndLosses team)
{
    return team.wins - team.losses;
}

} // namespace

std::vector<double> GamesBack(std::span<const WinsAndLosses> teams)
{
    // Once anybody has won, whichever way the leader is found, no team has a greater margin.
    const bool anyWins = std::ranges::any_of(teams, [](WinsAndLosses team) { return team.wins > 0; });
    double lead = anyWins ? Margin(teams.front()) : 0;
    for (const WinsAndLosses team : teams)
        lead = std::max(lead, Margin(team));

    std::vector<double> behind;
    behind.reserve(teams.size());
    for (const WinsAndLosses team : teams)
        behind.push_back((lead - Margin(team)) / 2);
    return behind;
}

} // namespace volley
