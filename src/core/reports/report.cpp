#include "core/reports/report.h"

#include "core/text/fields.h"

#include <QRegularExpression>

#include <utility>

namespace volley {

bool IsTotalsRow(const QStringList& row)
{
    const QString name = row.value(0);
    return name.contains(u"total") || name.contains(u"Total");
}

bool IsMarkerLine(const QString& line)
{
    return line.startsWith(marker::NextPage) || line.startsWith(marker::Key) || line.startsWith(marker::EndOfKey) ||
           TrimBlanks(line) == marker::EndOfHeading;
}

namespace {

/// The markers that the reader looks for where a line stands. It looks for a page line everywhere but in the line after
/// a page's title and in the first page's key; within a page, for the marker that ends the part it is in.
struct Watch {
    enum End { EndOfHeading, Key, EndOfKey };

    End end;
    bool nextPage = true;
};

bool ReadsAsMarker(const QString& line, Watch watch)
{
    if (watch.nextPage && line.startsWith(marker::NextPage))
        return true;
    switch (watch.end) {
    case Watch::EndOfHeading: return TrimBlanks(line) == marker::EndOfHeading;
    case Watch::Key: return line.startsWith(marker::Key);
    case Watch::EndOfKey: return line.startsWith(marker::EndOfKey);
    }
    return false;
}

/// `text` with a visible prefix on each of its lines that the reader would take for a marker there, and on no other,
/// so that what was read is written as it was.
QString Disarmed(const QString& text, Watch watch)
{
    if (!text.contains(u':'))
        return text;

    static const QRegularExpression afterBreak("(?<=[\r\n])");
    QString safe;
    for (const QString& line : text.split(afterBreak))
        safe += ReadsAsMarker(ReplaceBreaks(line, {}), watch) ? u'\'' + line : line;
    return safe;
}

QString RowLine(const QStringList& cells, Watch watch)
{
    QString line;
    for (const QString& cell : cells)
        line += ReplaceBreaks(cell, " ").replace(u'\t', u' ') + u'\t';
    return Disarmed(line, watch);
}

QStringList FormatPage(const ReportPage& page, bool isFirst)
{
    QStringList lines;
    if (page.title)
        lines << marker::NextPage + ReplaceBreaks(*page.title, " ");
    lines << Disarmed(ReplaceBreaks(page.subject, " "), {Watch::EndOfHeading, !page.title});
    for (const QString& line : page.heading)
        lines << Disarmed(line, {Watch::EndOfHeading});
    lines << marker::EndOfHeading;
    for (const QStringList& row : page.rows)
        lines << RowLine(row, {Watch::Key});
    if (page.key)
        lines << marker::Key << Disarmed(*page.key, {Watch::EndOfKey, !isFirst}) << marker::EndOfKey;
    return lines;
}

} // namespace

QString RowLine(const QStringList& cells)
{
    return RowLine(cells, {Watch::Key});
}

QStringList FormatPage(const ReportPage& page)
{
    return FormatPage(page, true);
}

QStringList FormatReport(const Report& report)
{
    QStringList lines;
    for (bool isFirst = true; const ReportPage& page : report)
        lines << FormatPage(page, std::exchange(isFirst, false));
    return lines;
}

} // namespace volley
