// Reading players from another team's file, or from comma- or tab-separated text.
#pragma once

#include "core/team/team.h"

#include <QByteArray>

#include <array>
#include <vector>

namespace volley {

enum class ImportKind { Comma, Tab, TeamFile };

/// The fields that an import brings. All but the notes are also the columns of a text file, in this order.
inline constexpr std::array ImportedFields{&Player::name,  &Player::number,   &Player::email,
                                           &Player::cell,  &Player::other,    &Player::vertical,
                                           &Player::phone, &Player::position, &Player::notes};

/// One player for each line that is not blank, free of the team file's separators. Text may be Windows-1252, UTF-8, or
/// any Unicode encoding with a byte-order mark. Of a team file only the player lines count, and of them only the fields
/// that are imported.
std::vector<Player> ParseImport(const QByteArray& bytes, ImportKind kind);

/// Takes the characters that a team file cannot hold out of `player`, and returns them.
QString TakeUnstorable(Player& player);

} // namespace volley
