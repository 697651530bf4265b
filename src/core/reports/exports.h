// A report page in the forms that other programs read.
#pragma once

#include "core/reports/report.h"

namespace volley {

/// In both text forms, no text comes out as something that a spreadsheet would run as a formula.
QStringList FormatTabText(const ReportPage& page);
QStringList FormatCommaText(const ReportPage& page);

/// The roster file of the scoring program Pointry.
QStringList FormatRoster(const Table& rows, const QString& teamName);

struct HtmlOrigin {
    QString teamName;
    QString year;
    QString webSite;
    /// A page that is added to a file does not describe the file and its maker again.
    bool appended = false;
};

QStringList FormatHtml(const ReportPage& page, const HtmlOrigin& origin);

/// Whether a file of this name would pass for a match file or a player file.
bool IsStatsFileName(const QString& name);

} // namespace volley
