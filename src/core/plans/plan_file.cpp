/*
 * Turns a plan into the lines of a report and reads such lines back. FormatPlan makes a page of
 * each sheet, and ParsePlan finds the pages by their titles, so their order does not matter. Quote
 * on the way out and Unquote on the way in must stay exact opposites, or apostrophes that the
 * coach typed would change on the way through the file.
 */
#include "core/plans/plan_file.h"

#include "core/reports/report_reader.h"

#include <algorithm>

namespace volley {
namespace {

// The page format puts an apostrophe before a line that would read as a marker. So that it can be taken off again, a
// line that the coach typed with apostrophes before a marker gets one more as well.
bool IsQuotedMarker(const QString& line)
{
    const auto text = std::ranges::find_if(line, [](QChar character) { return character != u'\''; });
    return text != line.begin() && IsMarkerLine(line.mid(text - line.begin()));
}

// If M is a marker line, 'M becomes ''M here, and Unquote makes 'M of it again. A bare M stays as
// it is, since its apostrophe comes from the page format.
void Quote(QString& text, QStringView restOfLine)
{
    if (IsQuotedMarker(text + restOfLine.toString()))
        text.prepend(u'\'');
}

void Unquote(QString& text, QStringView restOfLine)
{
    if (IsQuotedMarker(text + restOfLine.toString()))
        text.remove(0, 1);
}

void ForEachLineStart(ReportPage& page, void (*change)(QString&, QStringView))
{
    for (QString& line : page.heading)
        change(line, {});
    // Only the first cell can open a line. The TAB stands for the rest of the row in the marker
    // test, and a row needs at least one cell.
    for (QStringList& row : page.rows)
        change(row.first(), u"\t");
}

ReportPage PageOf(const Plan& plan, int index)
{
    const Sheet& sheet = plan.sheets[index];
    // Splitting empty notes would give one empty line, so they become an empty heading instead.
    ReportPage page{.title = SheetTitle(plan.type, index),
                    .subject = PlanTypeNames().at(static_cast<int>(plan.type)),
                    .heading = sheet.Notes().isEmpty() ? QStringList() : sheet.Notes().split(u'\n'),
                    .rows = {sheet.AllRows().begin(), sheet.AllRows().end()}};
    ForEachLineStart(page, Quote);
    return page;
}

Sheet SheetOf(ReportPage page)
{
    ForEachLineStart(page, Unquote);
    Sheet sheet(page.rows.front());
    sheet.SetDataRows({page.rows.begin() + 1, page.rows.end()});
    sheet.SetNotes(page.heading.join(u'\n'));
    return sheet;
}

} // namespace

QStringList FormatPlan(const Plan& plan, int first)
{
    // With first = 2 the pages come out as 2, 0, 1.
    Report report{PageOf(plan, first)};
    for (int sheet = 0; sheet < SheetsPerPlan; ++sheet) {
        if (sheet != first)
            report.push_back(PageOf(plan, sheet));
    }
    return FormatReport(report);
}

std::optional<Plan> ParsePlan(const QStringList& lines)
{
    const std::vector<PageText> pages = SplitPages(lines);
    const qsizetype type = PlanTypeNames().indexOf(pages.front().lines.value(0));
    if (pages.size() != SheetsPerPlan || type < 0)
        return std::nullopt;

    // A new plan of this type sets the least width of each sheet: rules look columns up by place,
    // so a page with fewer columns is refused, while one with more keeps them.
    Plan plan = NewPlan(static_cast<PlanType>(type));
    for (int sheet = 0; sheet < SheetsPerPlan; ++sheet) {
        const auto text = std::ranges::find(pages, SheetTitle(plan.type, sheet), &PageText::title);
        if (text == pages.end())
            return std::nullopt;
        const auto [page, failure] = ParsePage(*text);
        if (failure || page.rows.empty() || page.rows.front().size() < plan.sheets[sheet].Cols())
            return std::nullopt;
        plan.sheets[sheet] = SheetOf(page);
    }
    return plan;
}

} // namespace volley
