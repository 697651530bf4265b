// The tools of a league plan: a round robin of its teams, and their standings.
#pragma once

#include "core/plans/plan.h"

namespace volley {

/// The names on the Teams sheet, each once.
QStringList LeagueTeams(const Plan& plan);

bool HasGames(const Plan& plan);

/// Replaces the games with one meeting of every two teams, round by round, home and away as even as can be.
void ScheduleRoundRobin(Plan& plan);

/// Refills and ranks the standings. A team's record comes from its linked team or league file, or else from the games
/// that have both scores. Throws FileError for a link that cannot be read, and then changes nothing.
void RecalculateStandings(Plan& plan);

} // namespace volley
