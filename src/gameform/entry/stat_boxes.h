// The 35 stat boxes as the form presents them: their places, captions and hints.
#pragma once

#include "core/settings/user_stat_names.h"

#include <span>

namespace volley {

struct StatBoxDesign {
    Stat stat;
    int row;
    int column;
    const char* caption; ///< Null for a user stat.
    const char* hint;
    const char* hintName = nullptr; ///< The name under which a user stat has its hint.

    QString Caption(const UserStatNames& names) const;
    QString Hint(const UserStatNames& names) const;
};

/// The Basic page row by row, then the Game page.
std::span<const StatBoxDesign> StatBoxDesigns();

} // namespace volley
