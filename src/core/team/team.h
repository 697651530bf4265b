// A team as its file holds it: header, court line-ups and roster.
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace volley {

constexpr int MaxPlayers = 100;
constexpr int MaxAttackTypes = 25;
constexpr int LayoutCount = 10;
constexpr int LayoutSlots = 17;

struct Player {
    QString name;
    QString id; ///< The player file number, as text: the stats live in <team>.<id>.
    QString email;
    QString cell;
    QString other;
    QString vertical;
    QString grade;
    QString age;
    QString height;
    QString phone;
    QString notes; ///< With real line breaks.
    QString position;
    QString number; ///< The jersey number.

    /// The entry "Opponents" or "Opponent", under which the other side's stats are kept. It never counts for the team.
    bool IsOpponents() const;

    bool operator==(const Player&) const = default;
};

/// The player file number in each slot of each court layout, as the player's line writes it; empty is an empty slot.
using LineupTable = std::array<std::array<QString, LayoutSlots>, LayoutCount>;

struct Team {
    QString name;
    QString year;
    QString attackTypes; ///< As typed; empty in a new team.
    LineupTable lineups{};
    std::vector<Player> players;

    /// The number of attack types that the stat vectors are laid out for: 1 to 25.
    int AttackTypeCount() const;

    /// The highest player file number on the roster, or 0.
    int MaxPlayerId() const;

    const Player* FindById(const QString& id) const;

    bool operator==(const Team&) const = default;
};

/// The number of a player's file: digits alone, and neither 0, which is an empty place on the court, nor beyond an int.
/// Two players share a file only when their numbers are the same text: "007" and "7" name two files.
std::optional<int> FileNumber(const QString& id);

/// The jersey number, a blank and the name; the name alone when there is no number.
QString GetPlayerLabel(const Player& player);

} // namespace volley
