// Makes up a team and plays its season, for the sample team and the benchmarks.
#pragma once

#include "core/team/team.h"
#include "core/team/team_files.h"

namespace volley {

/// The same plan always gives the same bytes.
struct SeasonPlan {
    int players = 12; ///< 6 to 100.
    int lineup = 9;   ///< Of each match: six starters and their substitutes, and no more than there are players.
    int matches = 20;
    int attackTypes = 5;
    unsigned seed = 1;
    bool ownOpponentList = false; ///< <team>.opp in place of the shared opponent.dat.
};

constexpr SeasonPlan LargeSeason{.players = 30, .lineup = 14, .matches = 300, .attackTypes = 7};

/// Writes the team, match and player files, the user stat names and the list files, replacing any of their names.
/// The names of the attack types go where the program looks for them: into the current directory.
Team WriteSeason(const TeamFiles& files, const SeasonPlan& plan);

} // namespace volley
