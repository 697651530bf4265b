/*
 * Converts the stat headings to and from lines, where a line's position is the number of its stat,
 * and finds the first line damaged by a NUL so that the caller can decide what to do with the
 * file.
 */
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

StatHeadings WithUserHeadings(StatHeadings headings, const QStringList& lines, int count)
{
    for (int number = 0; number < std::min(count, StatCount); ++number) {
        const QString line = lines.value(number, ",");
        StatHeading& heading = headings.values[static_cast<std::size_t>(number)];
        heading.brief = TrimBlanks(line.section(u',', 0, 0));
        // Only the first comma parts the two headings, so "K,Kills, all" gives "K" and "Kills,
        // all".
        heading.full = TrimBlanks(line.section(u',', 1));
    }
    return headings;
}

std::optional<int> FirstDamagedHeading(const QStringList& lines)
{
    for (int number = 0; number < std::min<qsizetype>(lines.size(), StatCount); ++number) {
        if (lines[number].contains(QChar::Null))
            return number;
    }
    return std::nullopt;
}

bool AsksBeforeRemaking(int damaged)
{
    constexpr int AskedFrom = 2;
    return damaged >= AskedFrom;
}

} // namespace volley
