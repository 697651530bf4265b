// Where a team's files lie and what they are called.
#pragma once

#include "core/files/paths.h"

namespace volley {

struct TeamFiles {
    QString teamFolder;   ///< Absolute, ending in a separator.
    QString teamFileName; ///< With its extension: "tigers.tm", or "tigers.bak" when the backup was opened.

    static TeamFiles At(const QString& path) { return {FolderOf(path), NameOf(path)}; }

    /// The file name up to its first ".".
    QString TeamBaseName() const { return teamFileName.section(u'.', 0, 0); }
    QString MatchFileName() const { return TeamBaseName() + ".GAM"; }
    bool IsBackup() const { return teamFileName.endsWith(".bak", Qt::CaseInsensitive); }

    QString TeamPath() const { return teamFolder + teamFileName; }
    QString MatchPath() const { return teamFolder + MatchFileName(); }
    QString PlayerPath(const QString& id) const { return Path(u'.' + id); }

    /// The team's own file with this extension, such as ".sts".
    QString Path(const QString& extension) const { return teamFolder + TeamBaseName() + extension; }
};

} // namespace volley
