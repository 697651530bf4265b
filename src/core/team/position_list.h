// position.dat: the positions that a player can be given, shared by the teams of a folder.
#pragma once

#include <QStringList>

namespace volley {

QString PositionListPath(const QString& folder);

/// Writes the standard positions into a new file. One that is there, even if a look at it has failed, is kept.
void CreatePositionList(const QString& path);

/// The positions in the order of the file, without blanks around them.
QStringList ReadPositionList(const QString& path);

} // namespace volley
