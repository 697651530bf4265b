// The Game Form's reports: one match player by player, a row of team stats for each match, and the schedule.
#pragma once

#include "core/matches/match_file.h"
#include "core/stats/season_report.h"

#include <functional>
#include <optional>
#include <vector>

namespace volley {

// All three cover the game slot and the cell of the request's filter. Of its other terms they know only the match
// types and the venue, and a forfeit is a type like any other to them.

struct ReportedEntry {
    Player player;
    QString label;
    /// The player's stats in the match; nothing when none are stored. Asked once, when the entry's turn comes.
    std::function<std::optional<MatchStats>()> load;
};

/// A row for each entry of the line-up. Nothing after a Cancel.
std::optional<Report> CompileMatchReport(const SeasonRequest& request, const Match& match,
                                         const std::vector<ReportedEntry>& lineup,
                                         const Progress& progress = NoProgress);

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
