// Makes a rename in a folder, and a new folder, last a power cut.
#pragma once

#include <QString>

namespace quillon {

/// Stores the names of the folder on the disk, where the system allows it; Windows does that itself. A folder that
/// cannot be synced is let be, as the file in it was saved.
void SyncFolder(const QString& folder);

/// Makes the folder and each missing one above it, and syncs each into the one that holds it. False when it fails.
bool MakeFolders(const QString& folder);

} // namespace quillon
