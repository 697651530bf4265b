// The Game Form's chart: which stats it offers, and one stat of one match broken down into points.
#pragma once

#include "core/matches/stat_vector.h"
#include "core/reports/chart_point.h"
#include "core/settings/user_stat_names.h"

#include <vector>

namespace volley {

enum class Breakdown { Game, Rotation, Attack };

struct ChartedStat {
    Stat stat;
    QString name;
};

/// The stats of the 35 boxes, then six percentages.
std::vector<ChartedStat> ChartedStats(const UserStatNames& names);

/// Whether what `stat` is made of is recorded by this breakdown.
bool CanChart(Stat stat, Breakdown breakdown);

/// The point of the whole match, then one for each game, rotation or attack type. Percentages are fractions.
std::vector<ChartPoint> MatchChartPoints(const MatchStats& stats, Stat stat, Breakdown breakdown);

} // namespace volley
