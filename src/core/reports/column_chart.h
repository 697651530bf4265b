// One column of a report as the points of a chart.
#pragma once

#include "core/reports/chart_point.h"
#include "core/reports/report.h"

#include <vector>

namespace volley {

/// A column's heading without the "*" that marks it as sorted.
QString ColumnName(const QString& heading);

struct ChartedCells {
    int column = 0;
    /// Row 0 holds the headings and is never charted.
    int firstRow = 0;
    int lastRow = 0;
    bool skipTotals = true;
    /// Two or more rows below this value are summed into one last point, "Others".
    double groupBelow = -10;
};

/// One point for each row that has a name.
std::vector<ChartPoint> ColumnPoints(const Table& table, const ChartedCells& cells);

} // namespace volley
