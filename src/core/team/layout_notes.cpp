/*
 * Reads and replaces one layout's note in a list of lines that holds the notes of several layouts,
 * each under its header. Both directions locate the note through FindSection. Writing pads a line
 * that looks like a header with a blank and reading takes it off again, so the two must change
 * together.
 */
#include "core/team/layout_notes.h"

#include "core/team/team.h"
#include "core/text/fields.h"

#include <algorithm>

namespace volley {
namespace {

QString Header(int number)
{
    return QString("<%1>").arg(number);
}

bool IsHeader(const QString& line)
{
    static const QStringList headers = EmptyLayoutNotes();
    return headers.contains(line);
}

/// A note's line that could be taken for a header is stored with one more blank at its end.
bool ResemblesHeader(const QString& line)
{
    return IsHeader(TrimRight(line));
}

struct Section {
    qsizetype first = 0; ///< The line after the header; 0 when there is no such header.
    qsizetype count = 0;
};

Section FindSection(const QStringList& lines, int number)
{
    const QString header = Header(number);
    // indexOf gives -1 for a missing header, so 0 means not found, while a header on the very
    // first line gives 1.
    const qsizetype first = lines.indexOf(header) + 1;
    if (first == 0)
        return {};
    const auto begin = lines.begin() + first;
    // A repeat of the same header does not end the section; only a different one does.
    const auto end =
        std::find_if(begin, lines.end(), [&](const QString& line) { return line != header && IsHeader(line); });
    return {first, end - begin};
}

} // namespace

QStringList EmptyLayoutNotes()
{
    QStringList lines;
    for (int number = 1; number <= LayoutCount; ++number)
        lines << Header(number);
    return lines;
}

QString LayoutNote(const QStringList& lines, int number)
{
    const Section section = FindSection(lines, number);
    QString note;
    for (const QString& line : lines.mid(section.first, section.count)) {
        if (!note.isEmpty())
            note += u'\n';
        note += ResemblesHeader(line) && !IsHeader(line) ? line.chopped(1) : line;
    }
    return note;
}

QStringList WithLayoutNote(QStringList lines, int number, const QString& note)
{
    // Without the header, FindSection would return zeros and the note would land before all other
    // lines.
    if (!lines.contains(Header(number)))
        lines << Header(number);

    const Section section = FindSection(lines, number);
    QStringList result = lines.first(section.first);
    // The note line "<3>" is stored as "<3> ", which no longer equals a header.
    for (const QString& line : ReplaceBreaks(note, "\n").split(u'\n'))
        result << (ResemblesHeader(line) ? line + u' ' : line);
    return result << lines.mid(section.first + section.count);
}

} // namespace volley
