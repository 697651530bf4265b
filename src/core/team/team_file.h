// The team file, <team>.tm.
#pragma once

#include "core/team/team.h"

#include <QStringList>

namespace volley {

/// Throws FileError for lines that are no sound team file. The file numbers stand as they are written: until
/// GiveFileNumbers has mended them, they are no file name.
Team ParseTeam(const QStringList& lines);

QStringList FormatTeam(const Team& team);

/// The players of a team file's lines, whatever its header and however many: a blank line holds none.
std::vector<Player> ParsePlayers(const QStringList& lines);

} // namespace volley
