#include "core/reports/report.h"

#include "core/text/fields.h"

#include <QRegularExpression>

namespace volley {

bool IsMarkerLine(const QString& line)
{
    return line.startsWith(marker::NextPage) || line.startsWith(marker::Key) || line.startsWith(marker::EndOfKey) ||
           TrimBlanks(line) == marker::EndOfHeading;
}

QString Disarmed(const QString& text)
{
    if (!text.contains(u':'))
        return text;

    static const QRegularExpression afterBreak("(?<=[\r\n])");
    QString safe;
    for (const QString& line : text.split(afterBreak))
        safe += IsMarkerLine(ReplaceBreaks(line, {})) ? u'\'' + line : line;
    return safe;
}

QString RowLine(const QStringList& cells)
{
    QString line;
    for (const QString& cell : cells)
        line += ReplaceBreaks(cell, " ").replace(u'\t', u' ') + u'\t';
    return Disarmed(line);
}

QStringList FormatPage(const ReportPage& page)
{
    QStringList lines;
    if (page.title)
        lines << marker::NextPage + ReplaceBreaks(*page.title, " ");
    lines << Disarmed(ReplaceBreaks(page.subject, " "));
    for (const QString& line : page.heading)
        lines << Disarmed(line);
    lines << marker::EndOfHeading;
    for (const QStringList& row : page.rows)
        lines << RowLine(row);
    if (page.key)
        lines << marker::Key << Disarmed(*page.key) << marker::EndOfKey;
    return lines;
}

QStringList FormatReport(const Report& report)
{
    QStringList lines;
    for (const ReportPage& page : report)
        lines << FormatPage(page);
    return lines;
}

} // namespace volley
