// The derived stats, one formula each, and the totals that report rows add up to.
#pragma once

#include "core/matches/stat.h"

namespace volley {

/// What an assisted block adds to the total blocks: all of one for a player, half of one for a team, which shared it.
enum class AssistedBlock { Whole, Half };

/// `counts` with the ratings and all derived stats worked out from those counts alone. A stat whose divisor is 0 is 0.
[[nodiscard]] StatValues ComputeDerivedStats(StatValues counts, int percentFactor,
                                             AssistedBlock assisted = AssistedBlock::Whole);

/// Adds stat by stat. The sum's derived stats mean nothing until they are computed again.
StatValues& operator+=(StatValues& sum, const StatValues& values);

/// The totals of a series of matches.
class RunningTotals {
public:
    explicit RunningTotals(int percentFactor) : percentFactor_(percentFactor) {}

    /// Counts one more match and returns its row: the match's own figures, but the per-game averages of all so far.
    StatValues Add(StatValues match);

    /// With their derived stats.
    const StatValues& Totals() const { return totals_; }

private:
    int percentFactor_;
    StatValues totals_;
};

} // namespace volley
