#include "core/matches/box_values.h"

#include "core/text/numbers.h"

namespace volley {
namespace {

double Attempts(Stat rating, const StatValues& counts)
{
    return counts[rating == Stat::PassingRating ? Stat::Receptions : Stat::Serves];
}

double RatingPoints(Stat rating, const StatValues& counts)
{
    if (rating == Stat::ServeRating)
        return counts[Stat::ServeRatingPoints];
    return 3.0 * counts[Stat::ThreePointPasses] + 2.0 * counts[Stat::TwoPointPasses] + counts[Stat::OnePointPasses];
}

} // namespace

float Rating(Stat rating, const StatValues& counts)
{
    const double attempts = Attempts(rating, counts);
    return attempts > 0 ? Single(RatingPoints(rating, counts) / attempts) : 0;
}

QString RatingText(Stat rating, const StatValues& counts)
{
    return Attempts(rating, counts) > 0 ? FormatDigits(Rating(rating, counts), "#0.00") : "0";
}

StatValues BoxValues(const StatVector& stats, BreakdownCell cell)
{
    StatValues values;
    for (const Stat stat : BoxStats)
        values[stat] = stats.At(stat, cell);
    for (const Stat rating : {Stat::PassingRating, Stat::ServeRating})
        values[rating] = Single(LeadingNumber(RatingText(rating, values)));
    return values;
}

} // namespace volley
