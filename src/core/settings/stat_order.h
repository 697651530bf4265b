// The order of the stat columns, STATORD.INF, and the rules by which clicks rearrange it.
#pragma once

#include "core/stats/stat_layout.h"

#include <optional>
#include <vector>

namespace volley {

struct LoadedStatOrder {
    StatColumnOrder order = AllStats;
    bool wasCompleted = false; ///< The file is from before the matches-played stat, which was put last.
};

/// A missing or damaged file gives the order of the stat numbers. These readers throw FileError for a file that is
/// there but cannot be read.
LoadedStatOrder LoadStatOrder();
void SaveStatOrder(const StatColumnOrder& order);
void ResetStatOrder();

/// The stats at numbered positions, among which there may be gaps. Each stat that is picked follows the one before.
class StatOrdering {
public:
    /// No stat is placed beyond this position.
    static constexpr int LastPosition = 92;

    /// The factory layout, which starts at position 1, rearranged by as much of the file as is sound.
    static StatOrdering Load();
    static StatOrdering Factory() { return {}; }

    int PositionOf(Stat stat) const;
    StatColumnOrder Order() const;

    /// The position of the stat picked last, while a sequence is under way.
    std::optional<int> Counter() const { return counter_; }

    /// The first stat of a sequence stays where it is.
    void Pick(Stat stat);
    /// Starts a sequence with `stat` at position 1.
    void PutFirst(Stat stat);
    void EndSequence() { counter_.reset(); }

private:
    StatOrdering();
    void Move(Stat stat, int position);

    std::vector<std::optional<Stat>> places_;
    std::optional<int> counter_;
};

} // namespace volley
