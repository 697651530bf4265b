// The Stat Viewer's sort, with its minimum filters, and the games back of a standings page.
#pragma once

#include "core/progress.h"
#include "core/reports/report.h"

#include <optional>

namespace volley {

struct SortOptions {
    /// Names and dates run the other way from figures: A to Z and earliest first while this is off.
    bool ascending = false;
    /// Whether a totals row at the foot takes part as well. Any other last row always does.
    bool includeLastRow = false;
    /// Rows with fewer attacks or serves than this come after all others.
    std::optional<double> minimumAttacks;
    std::optional<double> minimumServes;
};

/// Sorts the rows under the headings, which must bear no mark, and above a totals row. Equal cells keep their order;
/// zeros come after the other values of an ascending sort, and blank cells last. False when `progress` stopped it in
/// the order reached so far.
bool SortRows(Table& table, int column, const SortOptions& options, const Progress& progress = NoProgress);

/// Fills the column "Games Back" and returns the one to rank by. Leaves alone a table that holds no standings.
std::optional<int> FillGamesBack(Table& standings);

} // namespace volley
