/*
 * Changes cells of one sheet and lets the rest of the plan follow. Write stores a text and then
 * updates what depends on it: the times of a practice, or the Ratings row of a player in the
 * draft. Step works out a new text and passes it to Write, while Enter, Exchange and DeleteRows
 * change the sheet directly. Row moves and deletions in a practice hand FollowPracticeReorder a
 * copy of the sheet from before the change.
 */
#include "core/plans/editing.h"

#include "core/plans/practice_times.h"
#include "core/text/dates.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

namespace volley {
namespace {

QString Plus(const QString& number, int step)
{
    return ShortNumber(LeadingNumber(number) + step);
}

/// `text`, or for a blank one the cell above, or else `fallback`.
QString FilledIn(const QString& text, const Sheet& sheet, Cell cell, const QString& fallback)
{
    if (!IsBlank(text))
        return text;
    const Cell above = Moved(cell, SheetMove::RowUp);
    return above.row >= 1 && !sheet.IsBlank(above) ? sheet.Text(above) : fallback;
}

void FillWithBlanks(Sheet& sheet)
{
    for (int row = 0; row < sheet.Rows(); ++row) {
        for (int col = 0; col < sheet.Cols(); ++col) {
            if (sheet.Text({row, col}).isEmpty())
                sheet.SetText({row, col}, " ");
        }
    }
}

} // namespace

Cell Moved(Cell cell, SheetMove move)
{
    switch (move) {
    case SheetMove::RowUp: --cell.row; break;
    case SheetMove::RowDown: ++cell.row; break;
    case SheetMove::ColumnLeft: --cell.col; break;
    case SheetMove::ColumnRight: ++cell.col; break;
    }
    return cell;
}

void SheetEdit::Write(Cell cell, const QString& text)
{
    if (sheet_.Text(cell) == text)
        return;
    sheet_.SetText(cell, text);
    if (IsPractice())
        FollowPracticeEdit(sheet_, cell);
    CarryToRatings(cell);
}

void SheetEdit::Clear(Block block)
{
    // Goes column by column, which matters in the draft: clearing a team alone also clears it in
    // Ratings, but in a block that includes the name, the name goes first and CarryToRatings then
    // finds no player to update.
    for (int col = block.left; col <= block.right; ++col) {
        for (int row = block.top; row <= block.bottom; ++row) {
            const bool heldText = !sheet_.IsBlank({row, col});
            sheet_.SetText({row, col}, {});
            if (heldText)
                CarryToRatings({row, col});
        }
    }
}

Cell SheetEdit::Enter(Cell cell)
{
    if (const std::optional<QDate> date = ParseDate(sheet_.Text(cell)); date && sheet_.IsHeaded(cell.col, u"DATE"))
        WriteWeekday(cell.row, *date);
    if (cell.col + 1 < sheet_.Cols())
        return Moved(cell, SheetMove::ColumnRight);

    const int next = cell.row + 1;
    if (next == sheet_.Rows())
        sheet_.AddRow();
    if (sheet_.IsHeaded(0, u"#") && sheet_.IsBlank({next, 0}))
        sheet_.SetText({next, 0}, Plus(sheet_.Text({cell.row, 0}), 1));
    // From the heading row no date is copied down, since the cell above would be the heading
    // itself.
    if (sheet_.IsHeaded(1, u"DATE") && sheet_.IsBlank({next, 1}) && cell.row > 0)
        sheet_.SetText({next, 1}, sheet_.Text({cell.row, 1}));
    return {next, 0};
}

bool SheetEdit::Step(Cell cell, QString text, int step, QDate today)
{
    const bool isStart = IsPractice() && cell.col == practice::StartTime;
    // Fewer than four characters, a blank text included, count as no time yet, so a step up from
    // there gives 11:46 PM.
    if (isStart && cell.row == 1 && TrimBlanks(text).size() < 4)
        text = "11:45 PM";

    if (sheet_.HeadingHolds(cell.col, u"TIME")) {
        // Later start times follow from the activities above, so they are just worked out again
        // and the given text is dropped.
        if (isStart && cell.row > 1) {
            FollowPracticeEdit(sheet_, cell);
            return false;
        }
        StepTime(cell, FilledIn(text, sheet_, cell, "6:00 PM"), step);
    } else if (sheet_.HeadingHolds(cell.col, u"DATE")) {
        StepDate(cell, FilledIn(text, sheet_, cell, DateText(today)), step);
    } else {
        Write(cell, Plus(text, step));
    }
    return true;
}

bool SheetEdit::Exchange(Cell cell, SheetMove move)
{
    // Runs before the edge checks, so cells are filled even when the exchange is refused, and
    // before the copy is taken, so that the copy and the sheet differ by the swap alone.
    FillWithBlanks(sheet_);
    const Cell to = Moved(cell, move);
    if (to.col != cell.col) {
        if (to.col < 1 || to.col >= sheet_.Cols())
            return false;
        sheet_.SwapColumns(cell.col, to.col);
        return true;
    }

    const Sheet before = sheet_;
    const bool possible = to.row >= 1 && to.row < sheet_.Rows();
    if (possible)
        sheet_.SwapRows(cell.row, to.row);
    if (IsPractice())
        FollowPracticeReorder(sheet_, before);
    return possible;
}

void SheetEdit::DeleteRows(int first, int last)
{
    const Sheet before = sheet_;
    sheet_.RemoveRows(first, last);
    if (IsPractice())
        FollowPracticeReorder(sheet_, before);
}

void SheetEdit::StepTime(Cell cell, const QString& text, int step)
{
    // A practice's start and end times step by a minute, times in other plans by a quarter of an
    // hour. addSecs wraps at midnight, so 11:59 PM up gives 12:00 AM.
    const int minutes = IsPractice() && cell.col != practice::Minutes ? 1 : 15;
    const std::optional<QTime> time = ParseTime(text);
    Write(cell, time ? TimeText(time->addSecs(step * minutes * 60)) : text);
}

void SheetEdit::StepDate(Cell cell, const QString& text, int step)
{
    const std::optional<QDate> date = ParseDate(text);
    Write(cell, date ? DateText(date->addDays(step)) : text);
    if (date)
        WriteWeekday(cell.row, date->addDays(step));
}

void SheetEdit::WriteWeekday(int row, QDate date)
{
    for (int col = 1; col < sheet_.Cols(); ++col) {
        if (sheet_.IsHeaded(col, u"DAY"))
            return sheet_.SetText({row, col}, WeekdayName(date));
    }
}

void SheetEdit::CarryToRatings(Cell cell)
{
    if (plan_.type != PlanType::Draft || index_ != draft::Picks || cell.row == 0)
        return;
    Sheet& ratings = plan_.sheets[draft::Ratings];
    const QString name = TrimBlanks(sheet_.Text({cell.row, draft::Name}));
    if (name.isEmpty() || cell.col >= ratings.Cols())
        return;
    // One column number serves both sheets because the Draft columns are the first four of
    // Ratings. Names are compared trimmed but with case, and all rows of that name are updated.
    for (int row = 1; row < ratings.Rows(); ++row) {
        if (TrimBlanks(ratings.Text({row, draft::Name})) == name)
            ratings.SetText({row, cell.col}, TrimBlanks(sheet_.Text(cell)));
    }
}

} // namespace volley
