#include "core/team/team_lock.h"

#include "core/files/files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>

namespace volley {
namespace {

bool IsThisMachine(const QString& host)
{
    return host.isEmpty() || host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

/// Whether a lock that Qt takes for held is held by no program all the same: one whose writing its program's end, or a
/// failing disk, cut short (each line of a lock is ended, the last too), and one that names this very program, which
/// is not the one it holds. A lock that cannot be read is held: nothing shows that its program has ended.
bool IsLeftBehind(const QLockFile& file)
{
    try {
        const std::optional<QByteArray> bytes = ReadBytesIfPresent(file.fileName());
        if (bytes && !bytes->endsWith('\n'))
            return true;
    } catch (const FileError&) {
        return false;
    }
    qint64 pid = 0;
    QString host;
    QString app;
    return file.getLockInfo(&pid, &host, &app) && pid == QCoreApplication::applicationPid() && IsThisMachine(host);
}

} // namespace

bool TeamLock::Keeps(const TeamFiles& files) const
{
    return file_ && SamePath(file_->fileName(), LockPath(files));
}

QString LockPath(const TeamFiles& files)
{
    return files.teamFolder + u'.' + files.TeamBaseName().toLower() + LockEnding;
}

std::variant<TeamLock, TeamInUse> LockTeam(const TeamFiles& files, const TeamLock& held)
{
    if (held.Keeps(files))
        return TeamInUse{.lockPath = LockPath(files), .here = true};
    auto file = std::make_unique<QLockFile>(LockPath(files));
    // A team stays open for hours, and a laptop that sleeps cannot keep its lock fresh: age alone makes no lock stale.
    // A lock from this machine is stale once its program has ended; one from another machine stays until that
    // program drops it, or the coach removes it.
    file->setStaleLockTime(0);
    if (!file->tryLock() && file->error() == QLockFile::LockFailedError && IsLeftBehind(*file)) {
        file->removeStaleLockFile();
        file->tryLock();
    }
    if (file->isLocked()) {
        // The guard of a takeover that a program's end cut short goes now: it is taken over, as a lock is, and dropped.
        if (const QString helper = file->fileName() + ".rmlock"; QFileInfo::exists(helper))
            QLockFile(helper).tryLock(0);
        return TeamLock(std::move(file));
    }
    if (file->error() != QLockFile::LockFailedError) {
        // A folder where no file can be made, or a disk too full to write one; one that is not there leaves the
        // reading to say so. Every write takes the lock first (HoldTeam).
        return TeamLock();
    }
    TeamInUse inUse{.lockPath = LockPath(files)};
    qint64 pid = 0;
    QString app;
    if (file->getLockInfo(&pid, &inUse.host, &app) && IsThisMachine(inUse.host))
        inUse.host.clear();
    return inUse;
}

void HoldTeam(TeamLock& lock, const TeamFiles& files)
{
    if (lock.IsHeld())
        return;
    std::variant<TeamLock, TeamInUse> taken = LockTeam(files);
    if (auto* inUse = std::get_if<TeamInUse>(&taken))
        throw FileError(ErrorNumber::FileAlreadyOpen, inUse->lockPath);
    lock = std::move(std::get<TeamLock>(taken));
}

} // namespace volley
