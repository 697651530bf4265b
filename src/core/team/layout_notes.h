// The position notes file, <team>.txt: under each header "<1>" to "<10>", the note of that court layout.
#pragma once

#include <QStringList>

namespace volley {

/// The lines of a file without notes.
QStringList EmptyLayoutNotes();

/// The note of layout `number` (1 to 10), without the empty lines it starts with.
QString LayoutNote(const QStringList& lines, int number);

/// The lines with that note replaced where it stands, or appended. Every other line is kept.
QStringList WithLayoutNote(QStringList lines, int number, const QString& note);

} // namespace volley
