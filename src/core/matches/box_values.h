// What the 35 stat boxes show of a stat vector, and the two ratings that they derive.
#pragma once

#include "core/matches/stat_vector.h"

#include <QString>

namespace volley {

constexpr bool IsRating(Stat stat)
{
    return stat == Stat::PassingRating || stat == Stat::ServeRating;
}

/// Points per reception or per serve; 0 without any.
float Rating(Stat rating, const StatValues& counts);

/// As its box shows it: "1.83", or "0" without any reception or serve.
QString RatingText(Stat rating, const StatValues& counts);

/// The boxes' values for one cell. The ratings are those of the cell's counts, to two decimals, never the stored ones.
StatValues BoxValues(const StatVector& stats, BreakdownCell cell);

} // namespace volley
