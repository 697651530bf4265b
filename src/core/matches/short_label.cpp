#include "core/matches/short_label.h"

#include "core/text/fields.h"
#include "core/text/numbers.h"

namespace volley {

QString ShortLabel(const QString& entry)
{
    const QString text = TrimBlanks(entry);
    if (const double number = LeadingNumber(text); number > 0)
        return SignedNumber(number);
    // The character after the first blank, even when that is a blank too.
    const qsizetype blank = text.indexOf(u' ');
    return text.left(1) + (blank < 0 ? QString() : text.mid(blank + 1, 1));
}

std::optional<int> FindByShortLabel(const QStringList& entries, const QString& label)
{
    for (int place = 0; place < entries.size(); ++place) {
        if (TrimBlanks(ShortLabel(entries[place])) == TrimBlanks(label))
            return place;
    }
    return std::nullopt;
}

} // namespace volley
