// What may be entered for a team and its players.
#pragma once

#include "core/team/team.h"

#include <optional>

namespace volley {

enum class Capitals { AsTyped, First, All };

/// Binds typed keys only: text that is loaded, imported or pasted is never cut.
struct KeyRule {
    int limit = 0; ///< The length beyond which typing does not go; 0 for none.
    Capitals capitals = Capitals::AsTyped;
};

/// The character that `key` types into a box of `length` characters, `selected` of which it replaces; or nothing.
std::optional<QChar> FilterFieldKey(QChar key, KeyRule rule, qsizetype length, qsizetype selected);

/// The player as the team file will hold it: no separators, no blanks around name and number.
Player Tidied(Player player);

/// Whether `name` may not be given to the player in `row` (none for a new player) because a teammate bears it.
/// A name that stays as it is, is never refused.
bool IsDuplicateName(const Team& team, const QString& name, std::optional<int> row);

/// Whether matches can be entered and reported with this text as the number of attack types.
bool IsUsableAttackCount(const QString& text);

} // namespace volley
