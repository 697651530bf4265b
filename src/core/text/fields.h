// The small rules of text that every stored line shares: blanks, separators, line breaks and on/off words.
#pragma once

#include <QStringList>

namespace volley {

/// `text` without blanks at both ends, or at one. Unlike QString::trimmed, these keep TABs and line breaks.
QString TrimBlanks(const QString& text);
QString TrimLeft(const QString& text);
QString TrimRight(const QString& text);

/// `text` without the double quotes around it, if it has them.
QString Unquoted(const QString& text);

/// Equal without regard to case.
bool SameText(QStringView a, QStringView b);

/// Exactly `count` fields of `line`: missing ones are empty, surplus ones are dropped.
QStringList SplitFields(const QString& line, QChar separator, int count);

/// The lines of `text`, which CR LF, a lone CR or a lone LF each end. A break at the very end starts no further line.
QStringList SplitLines(const QString& text);

/// `text` with each line break of any kind replaced by `replacement`.
QString ReplaceBreaks(QString text, const QString& replacement);

/// Free text as one stored line, its breaks written "<CF>"; and back again, with "\n" as the break.
QString EncodeBreaks(const QString& text);
QString DecodeBreaks(QString stored);

/// What parts the fields of a team's and a match's records.
constexpr QStringView FieldSeparators = u"|~";

/// `text` made safe as a field: without any of `separators`, and with a blank for each line break.
QString FieldText(const QString& text, QStringView separators = FieldSeparators);

/// "True" in any case and every number but 0 are on; everything else is off.
bool ParseFlag(const QString& text);

/// "True" or "False".
QString FlagText(bool on);

} // namespace volley
