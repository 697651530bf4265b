// The team file, <team>.tm.
#pragma once

#include "core/team/team.h"

#include <QStringList>

namespace volley {

/// Throws FileError for lines that are no sound team file.
Team ParseTeam(const QStringList& lines);

QStringList FormatTeam(const Team& team);

} // namespace volley
