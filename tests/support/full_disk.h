// A disk as good as full, for the tests of what a full disk leaves.
#pragma once

#include <QtGlobal>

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

} // namespace volley
#endif
