// The Game Form's reports: one match player by player, a row of team stats for each match, and the schedule.
#pragma once

#include "core/matches/match_file.h"
#include "core/stats/season_report.h"

#include <functional>
#include <optional>

namespace volley {

// All three cover the game slot and the cell of the request's filter. Of its other terms they know only the match
// types and the venue, and a forfeit is a type like any other to them.

/// A player's stats in the match that is reported; nothing when none are stored.
using PlayerStatsSource = std::function<std::optional<MatchStats>(const Player&)>;

enum class JerseyNumbers { Hidden, BeforeNames };

/// A row for each line-up entry that is on the roster. Nothing after a Cancel.
std::optional<Report> CompileMatchReport(const SeasonRequest& request, const Match& match, JerseyNumbers numbers,
                                         const PlayerStatsSource& statsOf, const Progress& progress = NoProgress);

/// The outcome of a walk through all matches.
struct MatchListing {
    std::optional<Report> report; ///< Nothing after a Cancel.
    int lastMatch = 0;            ///< Where the walk ended; 0 when there are no matches.
};

MatchListing CompileMatchSummary(const SeasonRequest& request, const MatchFile& matches,
                                 const Progress& progress = NoProgress);

enum class MatchNotes { LeftOut, Included };

MatchListing CompileMatchSchedule(const SeasonRequest& request, const MatchFile& matches, MatchNotes notes,
                                  const Progress& progress = NoProgress);

} // namespace volley
