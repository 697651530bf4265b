// A disk as good as full, for the tests of what a full disk leaves.
#pragma once

#include <QByteArray>

#include <functional>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>

namespace volley {

/// While it lives, no file can grow beyond `size` bytes: the disk is as good as full.
class FullDisk {
public:
    explicit FullDisk(rlim_t size)
    {
        getrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{size, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit usual_{};
};

/// Opens the team with `open` on a disk too full for the lines of its lock, so that it opens without one.
inline void OpenWhereNoLockCanBeMade(const std::function<void()>& open)
{
    const FullDisk full(5);
    open();
}

/// The lock of the team tigers that a program on another machine holds.
inline const QByteArray LockFromElsewhere = "4242\nvolley\nlaptop2\n";

} // namespace volley
#endif
