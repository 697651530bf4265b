/*
 * Offers the stats that a match can be charted by and computes the points of one chart.
 * ChartedStats builds the list, CanChart tells whether a breakdown fits a stat, and
 * MatchChartPoints gathers the counts of each part and runs them through ComputeDerivedStats.
 * Percentages are thus worked out anew from the summed counts of a part, not averaged over games.
 * The Percentages table serves both the list and CanChart, which needs its divisors.
 */
#include "core/stats/match_chart.h"

#include "core/matches/box_values.h"
#include "core/stats/derived_stats.h"
#include "core/text/numbers.h"

#include <algorithm>

namespace volley {
namespace {

using enum Stat;

// A box stat that is no user stat needs an entry here, or its name in the list stays empty.
constexpr std::pair<Stat, const char*> BoxNames[] = {
    {Kills, "Kills"},
    {Attacks, "Attacks"},
    {AttackErrors, "Attack Errors"},
    {Assists, "Assists"},
    {Sets, "Sets"},
    {AssistErrors, "Assist Errors"},
    {Aces, "Aces"},
    {Serves, "Serve Attempts"},
    {ServeErrors, "Serve Errors"},
    {Receptions, "Serve Recept"},
    {ReceptionErrors, "Recept Errors"},
    {SoloBlocks, "Block Solo"},
    {AssistedBlocks, "Block Assisted"},
    {BlockErrors, "Block Errors"},
    {Digs, "Digs"},
    {Games, "Games Played"},
    {CenterlineViolations, "Centerline Vio"},
    {BallHandlingErrors, "Ball Handling Error"},
    {PassingRating, "Passing Rating"},
    {ServeRating, "Serve Rating"},
};

struct Percentage {
    Stat stat;
    Stat divisor;
    const char* name;
};

constexpr Percentage Percentages[] = {
    {KillEfficiency, Attacks, "Kill%"},           {AssistEfficiency, Sets, "Assist%"},
    {ServeEfficiency, Serves, "Serve%"},          {AcePercentage, Serves, "Ace%"},
    {ReceivingEfficiency, Receptions, "Recept%"}, {BlockEfficiency, BlockAttempts, "Block%"},
};

int PartCount(const MatchStats& stats, Breakdown breakdown)
{
    // Attack types vary in number, so the match itself is asked.
    if (breakdown == Breakdown::Attack)
        return stats[MatchSlot].AttackTypeCount();
    return breakdown == Breakdown::Game ? GameCount : RotationCount;
}

/// The counts of one game, rotation or attack type; part 0 is all of them.
StatValues CountsOf(const MatchStats& stats, Breakdown breakdown, int part)
{
    StatValues counts;
    if (breakdown == Breakdown::Game) {
        for (const Stat stat : BoxStats)
            counts[stat] = stats[part].Total(stat);
        return counts;
    }
    // A 0 in the cell leaves that side open: part 2 by rotation is rotation 2 with all attack
    // types.
    const auto cell = breakdown == Breakdown::Rotation ? BreakdownCell{part, 0} : BreakdownCell{0, part};
    for (int game = 1; game <= GameCount; ++game)
        counts += BoxValues(stats[game], cell);
    return counts;
}

} // namespace

std::vector<ChartedStat> ChartedStats(const UserStatNames& names)
{
    std::vector<ChartedStat> stats;
    stats.reserve(BoxStats.size() + std::size(Percentages));
    for (const Stat stat : BoxStats)
        stats.push_back({stat, names.Name(stat)});
    // The stat's number serves as its index, which works because the boxes come first and in the
    // order of their numbers.
    for (const auto& [stat, name] : BoxNames)
        stats[NumberOf(stat)].name = name;
    for (const Percentage& percentage : Percentages)
        stats.push_back({percentage.stat, percentage.name});
    return stats;
}

bool CanChart(Stat stat, Breakdown breakdown)
{
    // A percentage is judged by its divisor: Kill% can be charted by attack type only if Attacks
    // are recorded that way.
    if (const auto* percentage = std::ranges::find(Percentages, stat, &Percentage::stat);
        percentage != std::end(Percentages))
        stat = percentage->divisor;
    return breakdown == Breakdown::Game ||
           (breakdown == Breakdown::Rotation ? HasRotations(stat) : HasAttackTypes(stat));
}

std::vector<ChartPoint> MatchChartPoints(const MatchStats& stats, Stat stat, Breakdown breakdown)
{
    std::vector<ChartPoint> points;
    // Runs up to and including the count, so three attack types give four points.
    for (int part = 0; part <= PartCount(stats, breakdown); ++part) {
        points.push_back({part == 0 ? QString("  All") : QString("    " + SignedNumber(part)),
                          ComputeDerivedStats(CountsOf(stats, breakdown, part), 1)[stat]});
    }
    return points;
}

} // namespace volley
