#include "core/settings/headings_file.h"

#include "core/text/fields.h"

namespace volley {

QStringList FormatHeadings(const StatHeadings& headings)
{
    QStringList lines;
    for (const StatHeading& heading : headings.values)
        lines << heading.brief + u',' + heading.full;
    return lines;
}

StatHeadings WithUserHeadings(StatHeadings headings, const QStringList& lines)
{
    for (std::size_t number = 0; const QString& line : lines.mid(0, StatCount)) {
        StatHeading& heading = headings.values[number++];
        heading.brief = TrimBlanks(line.section(u',', 0, 0));
        heading.full = TrimBlanks(line.section(u',', 1));
    }
    return headings;
}

} // namespace volley
