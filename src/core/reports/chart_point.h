// One slice, bar or corner of a chart.
#pragma once

#include <QString>

namespace volley {

struct ChartPoint {
    QString label;
    double value = 0;

    bool operator==(const ChartPoint&) const = default;
};

} // namespace volley
