// Reads the page format of reports and plans.
#pragma once

#include "core/files/file_error.h"
#include "core/reports/report.h"

#include <optional>
#include <vector>

namespace volley {

constexpr int MaxPages = 4;

/// A page as it stands in the file: its title, and the lines after that.
struct PageText {
    std::optional<QString> title;
    QStringList lines;

    bool EndsAtTitle() const { return title && lines.isEmpty(); }
};

/// One to four pages. The lines of any further page join the fourth.
std::vector<PageText> SplitPages(const QStringList& lines);

struct ParsedPage {
    ReportPage page; ///< As far as it could be read. Every row has as many cells as the first.
    std::optional<ErrorNumber> failure;
};

ParsedPage ParsePage(const PageText& text);

/// All pages. Throws FileError when one of them is damaged.
Report ParseReport(const QStringList& lines);

/// Whether the page's first row under the column headings is its totals row.
bool HasOnlyTotals(const PageText& text);

} // namespace volley
