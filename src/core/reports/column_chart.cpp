/*
 * Makes chart points in two steps: it reads a name and a number from each named row in the range,
 * then folds the small values into one sum.
 */
#include "core/reports/column_chart.h"

#include "core/text/fields.h"
#include "core/text/numbers.h"

#include <algorithm>

namespace volley {

QString ColumnName(const QString& heading)
{
    return heading.startsWith(u'*') ? heading.mid(1) : heading;
}

std::vector<ChartPoint> ColumnPoints(const Table& table, const ChartedCells& cells)
{
    std::vector<ChartPoint> points;
    for (int row = std::max(cells.firstRow, 1); row <= cells.lastRow; ++row) {
        const QString name = table.at(row).value(0);
        if (!TrimBlanks(name).isEmpty() && !(cells.skipTotals && IsTotalsRow(table[row])))
            points.push_back({name, LeadingNumber(table[row].value(cells.column))});
    }

    ChartPoint others{"Others"};
    const auto isSmall = [&](const ChartPoint& point) {
        // A row that is itself called "Others" is not folded in.
        return point.value < cells.groupBelow && point.label != others.label;
    };
    if (std::ranges::count_if(points, isSmall) < 2)
        return points;

    // The sum is taken before the small points are erased. With a limit of 5, the values 10, 3 and
    // 1 become 10 and an "Others" of 4; if the sum is zero, the small ones vanish without one.
    for (const ChartPoint& point : points)
        others.value += isSmall(point) ? point.value : 0;
    std::erase_if(points, isSmall);
    if (!qFuzzyIsNull(others.value))
        points.push_back(others);
    return points;
}

} // namespace volley
