/*
 * Turns text into dates and times by fixed patterns, with nullopt for what does not fit, and
 * writes them back through the C locale, so that the user's language plays no part.
 */
#include "core/text/dates.h"

#include <QLocale>
#include <QRegularExpression>

namespace volley {

std::optional<QDate> ParseDate(const QString& text)
{
    static const QRegularExpression form(R"(^ *(\d{1,2}) *[-/.] *(\d{1,2}) *[-/.] *(\d{1,2}|\d{4}) *$)");
    const QRegularExpressionMatch parts = form.match(text);
    if (!parts.hasMatch())
        return std::nullopt;

    int year = parts.capturedView(3).toInt();
    // Only a year of one or two digits gets a century: 49 becomes 2049 and 50 becomes 1950.
    if (parts.capturedLength(3) <= 2)
        year += year < 50 ? 2000 : 1900;
    const QDate date(year, parts.capturedView(1).toInt(), parts.capturedView(2).toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

QString DateText(QDate date)
{
    return QLocale::c().toString(date, u"MM/dd/yy");
}

QString DateStamp(QDate date)
{
    return QLocale::c().toString(date, u"MM-dd-yyyy");
}

QString WeekdayName(QDate date)
{
    return QLocale::c().dayName(date.dayOfWeek());
}

std::optional<QTime> ParseTime(const QString& text)
{
    static const QRegularExpression form(
        R"(^ *(?:\d+[-/]\d+[-/]\d+ +)?(\d{1,2})(?::(\d{1,2})(?::\d{1,2})?)? *(?:([AaPp])[Mm]?)? *$)");
    const QRegularExpressionMatch parts = form.match(text);
    const bool hasMinutes = parts.capturedLength(2) > 0;
    const QString half = parts.captured(3).toUpper();
    // A text that does not match also ends here, since all its captures are empty. A bare "6" is
    // refused.
    if (!hasMinutes && half.isEmpty())
        return std::nullopt;

    int hour = parts.capturedView(1).toInt();
    // 12 AM becomes 0, 12 PM stays 12 and 6 PM becomes 18; an hour over 12 ignores the letter.
    if (!half.isEmpty() && hour <= 12)
        hour = hour % 12 + (half == u"P" ? 12 : 0);
    const QTime time(hour, parts.capturedView(2).toInt());
    return time.isValid() ? std::optional(time) : std::nullopt;
}

QString TimeText(QTime time)
{
    return QLocale::c().toString(time, u"h:mm AP");
}

} // namespace volley
