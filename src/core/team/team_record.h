// A team's win-loss record, counted from its matches.
#pragma once

#include "core/matches/match_file.h"

#include <QString>

#include <optional>

namespace volley {

struct TeamRecord {
    int wins = 0;
    int losses = 0;
    int ties = 0;
    int gamesWon = 0;
    int gamesLost = 0;

    /// Games won for each game lost: "3.5", "2.", ".33". Nothing while no game is lost.
    std::optional<QString> Ratio() const;

    bool operator==(const TeamRecord&) const = default;
};

/// Deleted matches are skipped, and a match without games counts only when it is a forfeit.
/// Nothing when the file is cut short, or holds totals that no season can have.
std::optional<TeamRecord> CalcTeamRecord(const MatchFile& matches);

} // namespace volley
