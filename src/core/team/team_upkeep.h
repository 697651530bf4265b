// Whole teams on disk: creating one, deleting one, and the files that a backup copies.
#pragma once

#include "core/files/files.h"
#include "core/progress.h"
#include "core/team/team_files.h"

#include <vector>

namespace volley {

/// Throws FileError, also for a name that is empty or that not every system could hold, and for a team that is there.
void CreateTeamFile(const TeamFiles& files, int year);

/// Removes the chosen file and, only when that is <team>.tm, the team's player files, matches and stat names, as one
/// change, through `removals`, whose Result() tells after a failure what is gone.
void DeleteTeamFiles(const TeamFiles& files, const Progress& progress, FileSet& removals);

struct FileCopy {
    QString from;
    QString to;
    int percent;
    /// The file may be missing. These come last, when it is too late to cancel.
    bool optional;

    /// Adds the copy to the set, which puts it in place with the others.
    void Run(FileSet& copies) const;
};

/// What a backup or a restore of the team into `folder` copies, in order. A change of several files that is left
/// halfway in the team's folder is carried through first; one that another program may still be making throws
/// FileError 55.
std::vector<FileCopy> PlanTeamCopy(const TeamFiles& files, const QString& folder);

/// The files in `folder` that the team would read there but lacks: a player file that its roster names, its match file
/// or its stat names. A copy removes them with the same change, so that the team is not read with files of another
/// state of it. Any other file stays, such as a player file that no player of the team names.
QStringList StaleTeamFiles(const TeamFiles& files, const QString& folder);

} // namespace volley
