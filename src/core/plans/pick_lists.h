// The files that hold the values offered for a column of a plan, one on each line.
#pragma once

#include <QStringList>

namespace volley {

/// The items of the file. A missing one is created, some with a few items to start from.
QStringList LoadPickList(const QString& fileName);

/// The items of a file that was found missing, which is created with them.
QStringList CreatePickList(const QString& fileName);

} // namespace volley
