/*
 * Keeps the order of the stat columns as a file of stat numbers and rearranges it in memory.
 * LoadStatOrder takes the file whole or not at all, while StatOrdering::Load applies the sound
 * stats at its start to the factory layout. In a StatOrdering the places always number
 * LastPosition + 1 and hold each stat once, since Move takes a stat out before putting it back;
 * PositionOf relies on that.
 */
#include "core/settings/stat_order.h"

#include "core/files/files.h"
#include "core/text/numbers.h"

#include <algorithm>

namespace volley {
namespace {

constexpr auto FileName = "STATORD.INF";

constexpr std::array<int, StatCount> FactoryOrder{
    23, 51, 0,  1,  2,  6,  35, 36, 39, 3,  4,  5,  37, 38, 7,  45, 17, 18, 19, 20, 43, 47, 44, 21, 40, 8,
    9,  10, 11, 41, 49, 46, 48, 50, 12, 28, 14, 15, 16, 13, 22, 42, 27, 24, 25, 26, 29, 30, 31, 32, 33, 34};

/// The stats that `lines` name, up to the first line that names none or repeats one.
std::vector<Stat> SoundStats(const QStringList& lines)
{
    std::vector<Stat> stats;
    for (const QString& line : lines) {
        const int number = WholeNumber(line);
        // The range is tested first, since the number then serves as an index.
        if (number < 0 || number >= StatCount || std::ranges::count(stats, AllStats[number]) > 0)
            break;
        stats.push_back(AllStats[number]);
    }
    return stats;
}

} // namespace

LoadedStatOrder LoadStatOrder()
{
    QStringList lines = ReadLinesIfPresent(FileName).value_or(QStringList());
    const bool isOlder = lines.size() == StatCount - 1;
    if (isOlder)
        lines << ShortNumber(NumberOf(Stat::Matches));

    LoadedStatOrder loaded;
    if (const std::vector<Stat> stats = SoundStats(lines); stats.size() == StatCount) {
        std::ranges::copy(stats, loaded.order.begin());
        loaded.wasCompleted = isOlder;
    }
    return loaded;
}

void SaveStatOrder(const StatColumnOrder& order)
{
    QStringList lines;
    for (const Stat stat : order)
        lines << ShortNumber(NumberOf(stat));
    WriteLines(FileName, lines);
}

void ResetStatOrder()
{
    RemoveFile(FileName);
}

StatOrdering::StatOrdering() : places_(LastPosition + 1)
{
    std::ranges::transform(FactoryOrder, places_.begin() + 1, [](int number) { return AllStats[number]; });
}

StatOrdering StatOrdering::Load()
{
    StatOrdering ordering;
    // Positions run from 0 here, so each stat lands right behind those already placed. The gap at
    // 0 and the stats that the file does not name move back behind them.
    for (int position = 0; const Stat stat : SoundStats(ReadLinesIfPresent(FileName).value_or(QStringList())))
        ordering.Move(stat, position++);
    return ordering;
}

int StatOrdering::PositionOf(Stat stat) const
{
    return static_cast<int>(std::ranges::find(places_, std::optional(stat)) - places_.begin());
}

StatColumnOrder StatOrdering::Order() const
{
    StatColumnOrder order = AllStats;
    // Only the relative positions count, so gaps vanish.
    std::ranges::sort(order, {}, [this](Stat stat) { return PositionOf(stat); });
    return order;
}

// With the counter at 5, a stat from place 9 goes to 6. One from place 3 goes to 5, as its removal
// has moved the counter's stat down to 4. At LastPosition the upper limit keeps the insertion
// within the list.
void StatOrdering::Pick(Stat stat)
{
    // Taking a stat from before the counter closes a gap, so that the counter's own position is the next one.
    if (counter_)
        Move(stat, *counter_ > PositionOf(stat) ? *counter_ : std::min(*counter_ + 1, LastPosition));
    counter_ = PositionOf(stat);
}

void StatOrdering::PutFirst(Stat stat)
{
    Move(stat, 1);
    counter_ = 1;
}

void StatOrdering::Move(Stat stat, int position)
{
    places_.erase(places_.begin() + PositionOf(stat));
    places_.insert(places_.begin() + position, stat);
}

} // namespace volley
