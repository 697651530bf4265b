// The rules of live scoring: what one count on a stat box does to the other boxes, the score and the serve.
#pragma once

#include "core/settings/user_stat_names.h"

#include <optional>

namespace volley {

enum class Side { Own, Opponent };

/// A line-up entry with "opponent" in it stands for the other team.
Side SideOf(const QString& entry);

struct Rally {
    Side serving = Side::Opponent;
    bool blockCounted = false; ///< The further players of an assisted block win nothing more.

    bool operator==(const Rally&) const = default;
};

struct ScoringRules {
    bool fastTrack = true;    ///< Follows the serve and awards the points.
    bool rallyScoring = true; ///< Every rally scores, whoever served.
};

struct Tap {
    Side side = Side::Own;
    Stat stat = Stat::Kills;
    int step = 1; ///< -1 takes a count back.
};

struct RallyOutcome {
    Rally rally;
    int ownPoints = 0;
    int opponentPoints = 0;
    int playerPoints = 0; ///< For the Points box of whoever was counted.
    bool sideOut = false; ///< We have won the serve, and rotate.

    bool operator==(const RallyOutcome&) const = default;
};

RallyOutcome ScoreCount(const Rally& rally, const Tap& tap, const ScoringRules& rules);

/// The total that a count on `stat` is part of. A user stat has one only while its name says so.
std::optional<Stat> RelatedStat(Stat stat, const UserStatNames& names);

} // namespace volley
