/*
 * Works out the passing and serve ratings as points per attempt, 0 without attempts, and sets them
 * beside the counts of one cell. Rating keeps the quotient in single precision, while BoxValues
 * keeps the number that RatingText spells out in two decimals.
 */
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

double Quotient(Stat rating, const StatValues& counts)
{
    const double attempts = Attempts(rating, counts);
    return attempts > 0 ? RatingPoints(rating, counts) / attempts : 0;
}

} // namespace

float Rating(Stat rating, const StatValues& counts)
{
    return Single(Quotient(rating, counts));
}

QString RatingText(Stat rating, const StatValues& counts)
{
    // The quotient of the counts, not the single it is stored as: 201 / 200 is the half that it stands for.
    return Attempts(rating, counts) > 0 ? FormatDigits(Quotient(rating, counts), "#0.00") : "0";
}

StatValues BoxValues(const StatVector& stats, BreakdownCell cell)
{
    StatValues values;
    for (const Stat stat : BoxStats)
        values[stat] = stats.At(stat, cell);
    // The ratings are worked out from the counts in `values`, so those must be filled in first. 5
    // points in 3 attempts are kept as 1.67, not 1.6667.
    for (const Stat rating : {Stat::PassingRating, Stat::ServeRating})
        values[rating] = Single(LeadingNumber(RatingText(rating, values)));
    return values;
}

} // namespace volley
