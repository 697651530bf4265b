/*
 * Fills one sheet of a plan from others and works out ratings. RebuildSheet picks the rebuild by
 * plan type and sheet, then gives both kinds the same finish. Source rows without entries are
 * dropped on the way.
 */
#include "core/plans/derived_sheets.h"

#include "core/plans/sheet_sort.h"
#include "core/text/numbers.h"

namespace volley {
namespace {

QList<QStringList> RowsInUse(const Sheet& sheet)
{
    QList<QStringList> rows = sheet.DataRows();
    rows.removeIf([](const QStringList& row) { return !HasEntries(row); });
    return rows;
}

void RebuildCombined(Plan& plan)
{
    QList<QStringList> events = RowsInUse(plan.sheets[schedule::Games]);
    for (const QStringList& row : RowsInUse(plan.sheets[schedule::Practices])) {
        // Shapes a practice like a game row: the columns before the notes are shared, "Practice"
        // takes the home team's place, and the visitors stay blank.
        QStringList event = row.first(schedule::PracticeNotes);
        event << "Practice" << QString() << row[schedule::PracticeNotes];
        events << event;
    }

    // Sorted under the headings of a new plan, which tell dates and times for what they are.
    Sheet inOrder = NewPlan(plan.type).sheets[schedule::Combined];
    inOrder.SetDataRows(events);
    // The date, sorted last, is the main order; times within a day hold as long as SortSheet keeps
    // rows of equal dates in sequence.
    SortSheet(inOrder, schedule::Time, Qt::AscendingOrder);
    SortSheet(inOrder, schedule::Date, Qt::AscendingOrder);
    plan.sheets[schedule::Combined].SetDataRows(inOrder.DataRows());
}

void RebuildDraft(Plan& plan, Qt::SortOrder order)
{
    Sheet& picks = plan.sheets[draft::Picks];
    picks.SetDataRows(RowsInUse(plan.sheets[draft::Ratings]));
    SortSheet(picks, draft::Name, order);
}

} // namespace

bool RebuildSheet(Plan& plan, int sheet, const PlannerOptions& options)
{
    if (plan.type == PlanType::TeamSchedule && sheet == schedule::Combined)
        RebuildCombined(plan);
    else if (plan.type == PlanType::Draft && sheet == draft::Picks)
        RebuildDraft(plan, options.sortOrder);
    else
        return false;

    Sheet& rebuilt = plan.sheets[sheet];
    if (rebuilt.Rows() == 1)
        rebuilt.AddRow();
    // Numbering comes last, since the rows bring the numbers of their source sheets and sorting
    // shuffles them.
    if (options.autoNumber)
        RenumberRows(rebuilt);
    return true;
}

void CalculateRatings(Sheet& ratings)
{
    for (int row = 1; row < ratings.Rows(); ++row) {
        double sum = 0;
        for (const int col : {draft::Speed, draft::Offense, draft::Defense})
            sum += LeadingNumber(ratings.Text({row, col}));
        // A player with a team keeps the rating as it stands.
        if (sum > 0 && ratings.IsBlank({row, draft::Team}))
            ratings.SetText({row, draft::Rating}, ShortNumber(sum));
    }
}

} // namespace volley
