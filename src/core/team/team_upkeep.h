// Whole teams on disk: creating one, deleting one, and the files that a backup copies.
#pragma once

#include "core/progress.h"
#include "core/team/team_files.h"

#include <vector>

namespace volley {

/// Throws FileError, also for a name that is empty or that not every system could hold, and for a team that is there.
void CreateTeamFile(const TeamFiles& files, int year);

/// Removes the chosen file and, only when that is <team>.tm, the team's player files, matches and stat names. One of
/// these that will not go does not save the others, but is thrown for at the end, and the team file then stays.
void DeleteTeamFiles(const TeamFiles& files, const Progress& progress);

struct FileCopy {
    QString from;
    QString to;
    int percent;
    /// The file may be missing. These come last, when it is too late to cancel.
    bool optional;

    void Run() const;
};

/// What a backup or a restore of the team into `folder` copies, in order.
std::vector<FileCopy> PlanTeamCopy(const TeamFiles& files, const QString& folder);

} // namespace volley
