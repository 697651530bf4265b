/*
 * Cuts text into lines and fields and makes free text fit into one, with ReplaceBreaks as the base
 * on which SplitLines, EncodeBreaks and FieldText first bring the kinds of line break to one form.
 */
#include "core/text/fields.h"

#include "core/text/numbers.h"

namespace volley {
namespace {

constexpr QLatin1StringView StoredBreak("<CF>");

} // namespace

QString TrimBlanks(const QString& text)
{
    return TrimLeft(TrimRight(text));
}

QString TrimLeft(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    return text.mid(start);
}

QString TrimRight(const QString& text)
{
    qsizetype length = text.size();
    while (length > 0 && text[length - 1] == u' ')
        --length;
    return text.left(length);
}

QString Unquoted(const QString& text)
{
    // The length check keeps a lone quote, which both starts and ends the text, from counting as a
    // pair.
    const bool quoted = text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"');
    return quoted ? text.mid(1, text.size() - 2) : text;
}

bool SameText(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QStringList SplitFields(const QString& line, QChar separator, int count)
{
    QStringList fields = line.split(separator);
    fields.resize(count);
    return fields;
}

QStringList SplitLines(const QString& text)
{
    QStringList lines = ReplaceBreaks(text, "\n").split(u'\n');
    // An empty text splits into one empty piece, so last() has something to return and the result
    // is no lines; "a\n\n" gives "a" and one empty line.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString ReplaceBreaks(QString text, const QString& replacement)
{
    // CR LF goes first, or it would count as two breaks.
    return text.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"))
        .replace(u'\r', u'\n')
        .replace(u'\n', replacement);
}

QString EncodeBreaks(const QString& text)
{
    return ReplaceBreaks(text, StoredBreak);
}

QString DecodeBreaks(QString stored)
{
    return stored.replace(StoredBreak, QLatin1StringView("\n"));
}

QString FieldText(const QString& text, QStringView separators)
{
    return ReplaceBreaks(text, " ").removeIf([separators](QChar c) { return separators.contains(c); });
}

bool ParseFlag(const QString& text)
{
    return SameText(TrimBlanks(text), u"True") || LeadingNumber(text) != 0;
}

QString FlagText(bool on)
{
    return on ? "True" : "False";
}

} // namespace volley
