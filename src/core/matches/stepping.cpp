/*
 * Steps a count, date or time given as text and returns the new text.
 */
#include "core/matches/stepping.h"

#include "core/text/dates.h"
#include "core/text/numbers.h"

#include <algorithm>

namespace volley {

QString StepCount(const QString& text, int step)
{
    return ShortNumber(std::max(0.0, LeadingNumber(text) + step));
}

QString StepDate(const QString& text, int step)
{
    const std::optional<QDate> date = ParseDate(text);
    return date ? DateText(date->addDays(step)) : text;
}

QString StepTime(const QString& text, int step)
{
    constexpr int Quarter = 15;
    const std::optional<QTime> time = ParseTime(text);
    if (!time)
        return text;
    // Counted from the full hour: 10:50 up gives 65, cut to 60, so 11:00; 10:05 down gives -10,
    // made -15, so 9:45.
    const int minute = time->minute() + step * Quarter;
    const int pastTheHour = minute < 0 ? -Quarter : std::min(minute, 60);
    return TimeText(QTime(time->hour(), 0).addSecs(pastTheHour * 60));
}

} // namespace volley
