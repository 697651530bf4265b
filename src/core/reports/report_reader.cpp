/*
 * Turns the lines of a report back into pages in two stages: SplitPages cuts them at the page
 * markers, then ParsePage reads one page's heading, grid and key. ParseReport chains the two and
 * throws at the first damaged page, while ParsePage itself hands back what it could read together
 * with the failure. KeyBlockWatch serves the first stage, where a marker inside the first page's
 * key block must not start a new page.
 */
#include "core/reports/report_reader.h"

#include "core/text/fields.h"

#include <algorithm>

namespace volley {
namespace {

bool EndsHeading(const QString& line)
{
    return TrimBlanks(line) == marker::EndOfHeading;
}

/// Follows the lines of a page, to know whether a key block is open.
class KeyBlockWatch {
public:
    bool InKey() const { return inKey_; }

    void Pass(const QString& line)
    {
        // A key can open only after the heading has ended, so a key marker within the heading
        // counts as plain text.
        if (!pastHeading_)
            pastHeading_ = EndsHeading(line);
        else
            inKey_ = inKey_ ? !line.startsWith(marker::EndOfKey) : line.startsWith(marker::Key);
    }

private:
    bool pastHeading_ = false;
    bool inKey_ = false;
};

} // namespace

std::vector<PageText> SplitPages(const QStringList& lines)
{
    std::vector<PageText> pages(1);
    KeyBlockWatch firstPage;
    for (const QString& line : lines) {
        const bool onFirstPage = pages.size() == 1;
        // Right after a titled marker the next line is taken as text even if it looks like a
        // marker, because that page has no lines yet.
        if (!firstPage.InKey() && !pages.back().EndsAtTitle() && line.startsWith(marker::NextPage)) {
            const QString title = TrimLeft(line.mid(marker::NextPage.size()));
            // A marker ahead of all other lines names the first page instead of starting a second.
            if (onFirstPage && pages.front().lines.isEmpty())
                pages.front().title = title;
            else if (pages.size() < MaxPages)
                pages.push_back({title, {}});
            continue;
        }
        const bool wasInKey = firstPage.InKey();
        if (onFirstPage)
            firstPage.Pass(line);
        // The line that closes the first page's key is cut down to the bare marker, so text behind
        // it is dropped.
        pages.back().lines << (wasInKey && !firstPage.InKey() ? QString(marker::EndOfKey) : line);
    }
    return pages;
}

ParsedPage ParsePage(const PageText& text)
{
    ReportPage page{.title = text.title};
    // Without an end marker the whole page becomes heading, and the loop below finds no rows.
    const auto headingEnd = std::ranges::find_if(text.lines, EndsHeading);
    page.heading = QStringList(text.lines.begin(), headingEnd);
    if (!page.heading.isEmpty())
        page.subject = page.heading.takeFirst();

    bool inKey = false;
    for (const QString& line : text.lines.mid(headingEnd - text.lines.begin() + 1)) {
        if (inKey) {
            inKey = !line.startsWith(marker::EndOfKey);
            if (inKey)
                *page.key += line;
        } else if (line.startsWith(marker::Key)) {
            inKey = true;
            page.key.emplace();
        } else {
            // The first row fixes the width by its TABs, one after each cell: "A", TAB, "B", TAB
            // makes two columns. A first row without a TAB ends the reading.
            const auto columns = static_cast<int>(page.rows.empty() ? line.count(u'\t') : page.rows.front().size());
            if (columns == 0)
                return {std::move(page), ErrorNumber::IllegalCall};
            page.rows.push_back(SplitFields(line, u'\t', columns));
        }
    }
    if (inKey || text.EndsAtTitle())
        return {std::move(page), ErrorNumber::PastEndOfFile};
    return {std::move(page), std::nullopt};
}

Report ParseReport(const QStringList& lines)
{
    Report report;
    for (const PageText& text : SplitPages(lines)) {
        ParsedPage parsed = ParsePage(text);
        if (parsed.failure)
            throw FileError(*parsed.failure);
        report.push_back(std::move(parsed.page));
    }
    return report;
}

bool HasOnlyTotals(const PageText& text)
{
    // One line past the end marker stand the column headings, two past it the first row.
    const qsizetype headingEnd = std::ranges::find_if(text.lines, EndsHeading) - text.lines.begin();
    return text.lines.value(headingEnd + 2).startsWith("Totals");
}

} // namespace volley
