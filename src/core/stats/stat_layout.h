// The stat columns of one report: their headings, which are shown, and in what order.
#pragma once

#include "core/matches/stat.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace volley {

struct StatHeading {
    QString brief;
    QString full;
    bool selected = false;

    bool operator==(const StatHeading&) const = default;
};

using StatHeadings = PerStat<StatHeading>;

/// The stat at each position of a report; every stat occurs once.
using StatColumnOrder = std::array<Stat, StatCount>;

struct StatLayout {
    StatHeadings headings;
    StatColumnOrder order = AllStats;

    /// The selected stats, from left to right.
    std::vector<Stat> Columns() const
    {
        std::vector<Stat> columns;
        std::ranges::copy_if(order, std::back_inserter(columns), [this](Stat stat) { return headings[stat].selected; });
        return columns;
    }
};

} // namespace volley
