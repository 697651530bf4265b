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
    /// Holds nothing: no lock could be made there, be it a folder without rights or a disk too full to write one.
    TeamLock() = default;
    explicit TeamLock(std::unique_ptr<QLockFile> file) : file_(std::move(file)) {}

    bool IsHeld() const { return file_ != nullptr; }
    /// Whether it is the lock of this team.
    bool Keeps(const TeamFiles& files) const;

private:
    std::unique_ptr<QLockFile> file_;
};

/// The team is open elsewhere.
struct TeamInUse {
    QString host;      ///< The machine of the program that has it; empty for this one.
    QString lockPath;  ///< The file that keeps the team shut.
    bool here = false; ///< This very program has it.
};

/// A team and its backup share one lock, since they share the player files and the matches. Its name is that of one of
/// the program's work files (IsWorkFile), which no listing of the program shows: `.<team>.volley-lock`.
QString LockPath(const TeamFiles& files);

/// `held` is the lock that this program holds, if any. A lock that names this program and is not that one is left
/// behind: its removal failed, or a program before a restart had the same process number.
std::variant<TeamLock, TeamInUse> LockTeam(const TeamFiles& files, const TeamLock& held = {});

/// Before a file of the open team is written. A program that opened the team where no lock could be made takes it now,
/// so that a team is written by one program at a time whatever the disk was when it opened; where still none can be
/// made, the write goes on and fares as the disk lets it. Throws FileError 55 when another program has the team, so
/// that the write is told and not made.
void HoldTeam(TeamLock& lock, const TeamFiles& files);

} // namespace volley
