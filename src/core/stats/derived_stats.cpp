/*
 * Works out percentages, ratings and per-game averages from raw counts, and sums matches for
 * report rows. ComputeDerivedStats writes its results into its own copy of the counts, so later
 * formulas can read earlier results. RunningTotals adds a match to its totals with operator+=,
 * then computes the derived stats anew, which overwrites the meaningless sums of ratios.
 */
#include "core/stats/derived_stats.h"

#include "core/matches/box_values.h"
#include "core/text/numbers.h"

namespace volley {
namespace {

using enum Stat;

struct Average {
    Stat perGame;
    Stat count;
};

constexpr Average Averages[] = {{KillsPerGame, Kills},   {AssistsPerGame, Assists},    {AttacksPerGame, Attacks},
                                {DigsPerGame, Digs},     {BlocksPerGame, TotalBlocks}, {PointsPerGame, Points},
                                {ServesPerGame, Serves}, {AcesPerGame, Aces}};

} // namespace

StatValues ComputeDerivedStats(StatValues counts, int percentFactor, AssistedBlock assisted)
{
    const auto of = [&](Stat stat) -> double { return counts[stat]; };
    const auto per = [&](double amount, Stat divisor) { return of(divisor) > 0 ? Single(amount / of(divisor)) : 0; };
    const auto percent = [&](double amount, Stat divisor) { return per(amount * percentFactor, divisor); };

    // 10 kills, 4 errors and 24 attacks give 0.25 with factor 1 and 25 with factor 100.
    counts[KillEfficiency] = percent(of(Kills) - of(AttackErrors), Attacks);
    counts[AssistEfficiency] = percent(of(Assists), Sets);
    counts[ServeEfficiency] = percent(of(Serves) - of(ServeErrors), Serves);
    counts[AcePercentage] = percent(of(Aces), Serves);
    counts[AcesPerError] = per(of(Aces), ServeErrors);
    counts[ReceivingEfficiency] = percent(of(Receptions) - of(ReceptionErrors), Receptions);
    // Must precede the block efficiency and the averages, which read it. 3 solo and 4 assisted
    // blocks make 7 with Whole and 5 with Half.
    counts[TotalBlocks] = Single(of(SoloBlocks) + of(AssistedBlocks) * (assisted == AssistedBlock::Half ? 0.5 : 1));
    counts[BlockEfficiency] = percent(of(TotalBlocks) - of(BlockErrors), BlockAttempts);
    for (const Stat rating : {PassingRating, ServeRating})
        counts[rating] = Rating(rating, counts);
    for (const Average& average : Averages)
        counts[average.perGame] = per(of(average.count), Games);
    return counts;
}

StatValues& operator+=(StatValues& sum, const StatValues& values)
{
    for (const Stat stat : AllStats)
        sum[stat] = Single(static_cast<double>(sum[stat]) + values[stat]);
    return sum;
}

StatValues RunningTotals::Add(StatValues match)
{
    match[Matches] = 1;
    totals_ = ComputeDerivedStats(totals_ += match, percentFactor_);

    StatValues row = ComputeDerivedStats(match, percentFactor_);
    // 12 kills in 3 games, then 18 in 3, show 5 kills per game in the second row, not 6.
    for (const Average& average : Averages)
        row[average.perGame] = totals_[average.perGame];
    return row;
}

} // namespace volley
