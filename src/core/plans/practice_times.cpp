#include "core/plans/practice_times.h"

#include "core/plans/plan.h"
#include "core/text/dates.h"
#include "core/text/numbers.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace volley {
namespace {

using namespace practice;

constexpr int MinutesPerDay = 24 * 60;

std::optional<int> MinuteOfDay(const QString& text)
{
    const std::optional<QTime> time = ParseTime(text);
    return time ? std::optional(time->hour() * 60 + time->minute()) : std::nullopt;
}

QString ClockText(int minutes)
{
    return TimeText(QTime(0, 0).addSecs(minutes * 60));
}

bool IsInTimetable(Cell cell)
{
    return cell.row > 0 && cell.col >= Minutes && cell.col <= EndTime;
}

bool IsReasonable(int minutes)
{
    return std::in_range<std::int16_t>(minutes);
}

/// An end a little before the start is a slip and counts back. One more than half a day before it is after midnight.
int Duration(int start, int end)
{
    return end - start < -MinutesPerDay / 2 ? end - start + MinutesPerDay : end - start;
}

} // namespace

void RecalcPracticeTimes(Sheet& sheet)
{
    std::optional<int> start = sheet.Rows() > 1 ? MinuteOfDay(sheet.Text({1, StartTime})) : std::nullopt;
    if (!start)
        return;

    QString startText = ClockText(*start);
    for (int row = 1; row < sheet.Rows(); ++row) {
        const int minutes = WholeNumber(sheet.Text({row, Minutes}));
        if (!IsReasonable(minutes) || !IsReasonable(*start + minutes))
            return;
        start = (*start + minutes) % MinutesPerDay;
        sheet.SetText({row, StartTime}, std::exchange(startText, ClockText(*start)));
        sheet.SetText({row, EndTime}, startText);
    }
}

bool LacksTimes(const Sheet& sheet, Cell cell)
{
    return IsInTimetable(cell) && (sheet.IsBlank({cell.row, StartTime}) || sheet.IsBlank({cell.row, EndTime}));
}

void FollowPracticeEdit(Sheet& sheet, Cell cell)
{
    const int row = cell.row;
    if (!IsInTimetable(cell))
        return;

    const std::optional<int> end = MinuteOfDay(sheet.Text({row, EndTime}));
    if (row > 1) {
        // The rows above may be new ones, still without their times.
        RecalcPracticeTimes(sheet);
        sheet.SetText({row, StartTime}, sheet.Text({row - 1, EndTime}));
    }

    const int start = MinuteOfDay(sheet.Text({row, StartTime})).value_or(0);
    if (cell.col == EndTime) {
        sheet.SetText({row, Minutes}, QString::number(Duration(start, end.value_or(start))));
    } else {
        const int minutes = WholeNumber(sheet.Text({row, Minutes}));
        sheet.SetText({row, EndTime}, ClockText(start + (IsReasonable(minutes) ? minutes : 0)));
    }
    RecalcPracticeTimes(sheet);
}

void FollowPracticeReorder(Sheet& sheet, const Sheet& before)
{
    // If the headings have changed places with an activity, row 1 holds no start time to keep or to replace.
    if (sheet.Rows() < 2 || sheet.Heading(StartTime) != before.Heading(StartTime))
        return;
    if (const QString& start = before.Text({1, StartTime}); ParseTime(start))
        sheet.SetText({1, StartTime}, start);
    RecalcPracticeTimes(sheet);
}

} // namespace volley
