// The names that the coach gives the fifteen user stats and the third match field: <team>.def.
#pragma once

#include "core/matches/stat.h"

#include <QStringList>

namespace volley {

/// The user stats, in the order of their lines in the file.
inline constexpr std::array UserStats{Stat::GoodAttacks,
                                      Stat::Points,
                                      Stat::GoodServes,
                                      Stat::ServeRatingPoints,
                                      Stat::ThreePointPasses,
                                      Stat::TwoPointPasses,
                                      Stat::BlockAttempts,
                                      Stat::OnePointPasses,
                                      Stat::User2,
                                      Stat::User3,
                                      Stat::User4,
                                      Stat::User5,
                                      Stat::User6,
                                      Stat::User7,
                                      Stat::User8};

bool IsUserStat(Stat stat);

class UserStatNames {
public:
    /// From the lines of the file. Those that it lacks have their factory names.
    explicit UserStatNames(const QStringList& lines = {});

    /// Empty for a stat that is no user stat.
    QString Name(Stat stat) const;
    const QString& OfficialLabel() const { return lines_.last(); }

    /// All sixteen.
    const QStringList& Lines() const { return lines_; }

    bool operator==(const UserStatNames&) const = default;

private:
    QStringList lines_;
};

} // namespace volley
