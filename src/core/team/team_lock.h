// Keeps a team open in one program at a time, be the programs on one machine or on several that share its folder.
#pragma once

#include "core/team/team_files.h"

#include <QLockFile>

#include <memory>
#include <variant>

namespace volley {

/// While it lives, a hidden file beside the team file names this program, and no other program opens the team. The
/// file goes with the lock; one left by a program that ended without dropping it is taken over.
class TeamLock {
public:
    /// Holds nothing: the team lies where no file can be made, and so where no program can save it either.
    TeamLock() = default;
    explicit TeamLock(std::unique_ptr<QLockFile> file) : file_(std::move(file)) {}

private:
    std::unique_ptr<QLockFile> file_;
};

/// Another program has the team open.
struct TeamInUse {
    QString host;     ///< The machine it runs on; empty for this one.
    QString lockPath; ///< The file that keeps the team shut.
};

/// A team and its backup share one lock, since they share the player files and the matches. The name begins with a
/// dot, which the file lists do not show, and ends in no extension that the program lists.
QString LockPath(const TeamFiles& files);

std::variant<TeamLock, TeamInUse> LockTeam(const TeamFiles& files);

} // namespace volley
