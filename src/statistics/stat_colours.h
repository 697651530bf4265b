// The colours that tell the kinds of stat apart wherever they are listed.
#pragma once

#include "core/stats/stat_table.h"

#include <QColor>

namespace volley {

constexpr QColor DarkBlue(0, 0, 0x80);
constexpr QColor DarkRed(0x80, 0, 0);

/// Invalid for a stat that has the usual text colour.
inline QColor StatColour(Stat stat)
{
    if (IsUserStat(stat) || stat == Stat::PointsPerGame)
        return DarkBlue;
    return IsDerived(stat) ? DarkRed : QColor();
}

} // namespace volley
