// Dates and clock times as the program reads and writes them, the same in every locale.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

namespace volley {

/// Reads month, day and year, parted by "/", "-" or ".". The years 00 to 49 are 20YY, and 50 to 99 are 19YY.
std::optional<QDate> ParseDate(const QString& text);

/// "10/14/03"
QString DateText(QDate date);

/// "10-14-2003": how a file or a printout is stamped.
QString DateStamp(QDate date);

/// "Sunday" to "Saturday".
QString WeekdayName(QDate date);

/// Reads "6:00 PM", "6 pm", "6:00p" or "18:00". Seconds and a date in front are dropped.
std::optional<QTime> ParseTime(const QString& text);

/// "6:00 PM"
QString TimeText(QTime time);

} // namespace volley
