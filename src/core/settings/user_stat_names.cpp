/*
 * Looks up a stat's name by its index in UserStats, which is also its line in the file; the
 * sixteenth line, past all the stats, is the official label.
 */
#include "core/settings/user_stat_names.h"

#include <algorithm>

namespace volley {

bool IsUserStat(Stat stat)
{
    return std::ranges::count(UserStats, stat) > 0;
}

UserStatNames::UserStatNames(const QStringList& lines)
    : lines_{"Good Att", "Points", "Good S", "Rating", "3pt",    "2pt",    "Block Att", "1pt",
             "User 2",   "User 3", "User 4", "User 5", "User 6", "User 7", "User 8",    "Official"}
{
    // Takes sixteen lines at most, so a longer file cannot overrun the list.
    std::ranges::copy(lines.mid(0, lines_.size()), lines_.begin());
}

QString UserStatNames::Name(Stat stat) const
{
    const auto* found = std::ranges::find(UserStats, stat);
    return found == UserStats.end() ? QString() : lines_[found - UserStats.begin()];
}

} // namespace volley
