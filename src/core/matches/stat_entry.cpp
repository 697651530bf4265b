/*
 * Leads Enter through a fixed order of boxes, stopping at the marked ones, and checks typed
 * figures against their totals. The marks are stored with the box's number as the line's place, so
 * the file depends on the order of BoxStats, whereas NextBox follows EntryOrder.
 */
#include "core/matches/stat_entry.h"

#include "core/files/files.h"
#include "core/text/numbers.h"

#include <algorithm>

namespace volley {
namespace {

using enum Stat;

constexpr auto MarksFile = "GAME.INF";

/// The Basic page row by row, and one box of the Game page.
// clang-format off
constexpr std::array EntryOrder{
    Aces, Serves, ServeErrors, GoodServes, ServeRatingPoints,
    ThreePointPasses, Receptions, ReceptionErrors, TwoPointPasses, OnePointPasses,
    Assists, Sets, AssistErrors,
    Kills, Attacks, AttackErrors, GoodAttacks, Points,
    SoloBlocks, AssistedBlocks, BlockErrors, BlockAttempts, Digs,
    User8};
// clang-format on

struct Check {
    Stat total;
    // Empty where the errors alone are held against the total, as for Receptions.
    std::optional<Stat> successes;
    Stat errors;
    const char* complaint;
};

constexpr std::array<Check, 4> Checks{{
    {Attacks, Kills, AttackErrors, "Total Attacks is less than sum of \nKills + Attack Errors"},
    {Sets, Assists, AssistErrors, "Total Assists Attempts ( Sets ) is less than sum of \nAssists + Assist Errors"},
    {Serves, Aces, ServeErrors, "Total Serves is less than sum of \nAces + Serve Errors"},
    {Receptions, {}, ReceptionErrors, "Total Serve Receptions is less than sum of \nServe Reception Errors"},
}};

} // namespace

EntryMarks ReadEntryMarks()
{
    const QStringList lines = ReadLinesIfPresent(MarksFile).value_or(QStringList());
    EntryMarks marks;
    // A line whose leading number is not -1 leaves its box unmarked.
    for (const Stat box : BoxStats)
        marks[box] = LeadingNumber(lines.value(NumberOf(box))) == -1;
    return marks;
}

void WriteEntryMarks(const EntryMarks& marks)
{
    QStringList lines;
    for (const Stat box : BoxStats)
        lines << (marks[box] ? "-1" : "0");
    WriteLines(MarksFile, lines);
}

std::optional<Stat> NextBox(Stat box, const EntryMarks& marks)
{
    auto next = std::ranges::find(EntryOrder, box);
    // The last box is followed by itself.
    if (next != EntryOrder.end() && box != EntryOrder.back())
        ++next;
    // The search does not wrap: from Digs, with Aces alone marked, it finds nothing. A box outside
    // EntryOrder starts at the end and gives nothing either.
    next = std::find_if(next, EntryOrder.end(), [&](Stat stat) { return marks[stat]; });
    return next == EntryOrder.end() ? std::nullopt : std::optional(*next);
}

QStringList CheckStatEntry(const StatValues& boxes)
{
    QStringList complaints;
    for (const Check& check : Checks) {
        // 10 kills and 3 errors against 12 attacks bring a complaint; against 13 they pass, as
        // equality is allowed.
        if ((check.successes ? boxes[*check.successes] : 0) + boxes[check.errors] > boxes[check.total])
            complaints << check.complaint;
    }
    return complaints;
}

} // namespace volley
