// A report, and the page format in which every report and plan is written.
#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace volley {

namespace marker {
constexpr QLatin1StringView NextPage(":next:");
constexpr QLatin1StringView EndOfHeading(":end:");
constexpr QLatin1StringView Key(":KEY:");
constexpr QLatin1StringView EndOfKey(":ENDKEY:");
} // namespace marker

/// Rows of cells. Row 0 holds the column headings, column 0 the names.
using Table = std::vector<QStringList>;

/// Whether the row adds up others, as "Total for Team " or "Totals" do. A name in capitals, such as "TOTAL", is a
/// player's. Only such a row keeps its place at the foot of a sort.
bool IsTotalsRow(const QStringList& row);

struct ReportPage {
    std::optional<QString> title; ///< The caption of the page's tab; a report of one page needs none.
    QString subject;
    QStringList heading;
    Table rows;
    std::optional<QString> key;

    bool operator==(const ReportPage&) const = default;
};

/// One to four pages.
using Report = std::vector<ReportPage>;

/// Whether a reader would take `line` for one of the markers.
bool IsMarkerLine(const QString& line);

/// A grid row's line: each cell, with blanks for its TABs and line breaks, followed by a TAB.
QString RowLine(const QStringList& cells);

/// The lines of a page or a report. No text of theirs can come out as a marker line. A page on its own is a first page.
QStringList FormatPage(const ReportPage& page);
QStringList FormatReport(const Report& report);

} // namespace volley
