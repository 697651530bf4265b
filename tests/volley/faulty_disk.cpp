#include "faulty_disk.h"

#include <QDir>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace volley {
namespace {

struct Watch {
    std::string folder;
    std::optional<std::size_t> victim;
    FaultyDisk::Fault fault;
    std::size_t run;
    std::vector<FaultyDisk::Operation> operations;
    int unflushed = -1; ///< The file written last, until it is flushed.
    int halfRead = -1;  ///< The file whose last read failed halfway, so that the next read of it fails outright.
};

/// A plain pointer, because the calls below arrive before any constructor has run and after every destructor.
thread_local Watch* watch = nullptr;

bool IsWatched(std::string_view path)
{
    return watch && !path.empty() && (!path.starts_with('/') || path.starts_with(watch->folder));
}

/// Empty for a pipe, a socket and the like, and while nothing is watched.
std::string PathOf(int file)
{
    if (!watch)
        return {};
    std::array<char, PATH_MAX> path{};
    const bool known = readlink(("/proc/self/fd/" + std::to_string(file)).c_str(), path.data(), path.size() - 1) > 0;
    return known && path[0] == '/' ? path.data() : "";
}

/// Notes an operation. True when it is the one to go wrong.
bool IsDue(const char* call, std::string_view path)
{
    if (!IsWatched(path))
        return false;
    watch->operations.push_back({call, std::string(path)});
    const std::size_t place = watch->operations.size() - 1;
    return watch->victim && place >= *watch->victim && place - *watch->victim < watch->run;
}

long Strike(int error)
{
    if (watch->fault == FaultyDisk::Fault::Kill)
        raise(SIGKILL);
    errno = error;
    return -1;
}

/// The path that `path` names from the folder open as `folder`, as the calls of the *at family take it.
std::string PathFrom(int folder, const char* path)
{
    if (folder == AT_FDCWD || (path && path[0] == '/'))
        return path ? path : "";
    const std::string start = PathOf(folder);
    return start.empty() || !path || !*path ? start : start + '/' + path;
}

template <typename... Arguments>
long Pass(const char* call, std::string_view path, long number, Arguments... arguments)
{
    return IsDue(call, path) ? Strike(EIO) : syscall(number, arguments...);
}

} // namespace

FaultyDisk::FaultyDisk(const QString& folder, std::optional<std::size_t> victim, Fault fault, std::size_t run)
{
    watch = new Watch{QDir(folder).canonicalPath().toStdString(), victim, fault, run};
}

FaultyDisk::~FaultyDisk()
{
    delete std::exchange(watch, nullptr);
}

std::vector<FaultyDisk::Operation> FaultyDisk::Operations() const
{
    return watch->operations;
}

// The linker knows each of these by the C library's name, and the program's own symbol wins over a library's.
int Open(const char* path, int flags, mode_t mode) asm("open64");
DIR* OpenFolder(const char* path) asm("opendir");
// How the C++ library lists a folder that it has opened.
DIR* OpenFolderOf(int folder) asm("fdopendir");
ssize_t Read(int file, void* bytes, size_t count) asm("read");
ssize_t Write(int file, const void* bytes, size_t count) asm("write");
int Flush(int file) asm("fsync");
int FlushData(int file) asm("fdatasync");
int Link(int fromFolder, const char* from, int toFolder, const char* to, int flags) asm("linkat");
int Rename(const char* from, const char* to) asm("rename");
int RenameAt(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) asm("renameat2");
int Unlink(const char* path) asm("unlink");
// Looking at a file: what Qt and the C++ library call to learn whether it is there, and what it is.
int Status(const char* path, struct stat* status) asm("stat");
int Status64(const char* path, struct stat* status) asm("stat64");
int LinkStatus(const char* path, struct stat* status) asm("lstat");
int LinkStatus64(const char* path, struct stat* status) asm("lstat64");
int OpenStatus(int file, struct stat* status) asm("fstat");
int OpenStatus64(int file, struct stat* status) asm("fstat64");
int StatusAt(int folder, const char* path, struct stat* status, int flags) asm("fstatat");
int StatusAt64(int folder, const char* path, struct stat* status, int flags) asm("fstatat64");
int ExtendedStatus(int folder, const char* path, int flags, unsigned mask, struct statx* status) asm("statx");
int Access(const char* path, int mode) asm("access");
int AccessAt(int folder, const char* path, int mode, int flags) asm("faccessat");

int Open(const char* path, int flags, mode_t mode)
{
    const char* call = (flags & O_ACCMODE) == O_RDONLY ? "open" : "create";
    return static_cast<int>(Pass(call, path, SYS_openat, AT_FDCWD, path, flags, mode));
}

DIR* OpenFolder(const char* path)
{
    static const auto real = reinterpret_cast<DIR* (*)(const char*)>(dlsym(RTLD_NEXT, "opendir"));
    return IsDue("opendir", path) && Strike(EIO) < 0 ? nullptr : real(path);
}

DIR* OpenFolderOf(int folder)
{
    static const auto real = reinterpret_cast<DIR* (*)(int)>(dlsym(RTLD_NEXT, "fdopendir"));
    return IsDue("opendir", PathOf(folder)) && Strike(EIO) < 0 ? nullptr : real(folder);
}

ssize_t Read(int file, void* bytes, size_t count)
{
    const bool due = IsDue("read", PathOf(file));
    if (watch && std::exchange(watch->halfRead, -1) == file)
        return Strike(EIO);
    if (!due)
        return syscall(SYS_read, file, bytes, count);
    if (watch->fault != FaultyDisk::Fault::Failure || watch->operations.size() - 1 != watch->victim)
        return Strike(EIO);
    // As a disk does before a sector that it cannot read: half of what there is, then a failure.
    const long read = syscall(SYS_read, file, bytes, count);
    if (read < 2)
        return Strike(EIO);
    syscall(SYS_lseek, file, read / 2 - read, SEEK_CUR);
    watch->halfRead = file;
    return read / 2;
}

ssize_t Write(int file, const void* bytes, size_t count)
{
    const std::string path = PathOf(file);
    if (IsWatched(path))
        watch->unflushed = file;
    if (!IsDue("write", path))
        return syscall(SYS_write, file, bytes, count);
    syscall(SYS_write, file, bytes, count / 2);
    return Strike(ENOSPC);
}

int Flush(int file)
{
    // No power is cut here, so nothing need wait for the disk. With nothing new to store, a flush cannot fail.
    if (!watch || std::exchange(watch->unflushed, -1) != file || !IsDue("fsync", PathOf(file)))
        return 0;
    if (watch->fault == FaultyDisk::Fault::Failure)
        syscall(SYS_ftruncate, file, 0L);
    return static_cast<int>(Strike(EIO));
}

int FlushData(int file)
{
    return Flush(file);
}

int Link(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    return static_cast<int>(Pass("link", to, SYS_linkat, fromFolder, from, toFolder, to, flags));
}

int Rename(const char* from, const char* to)
{
    return RenameAt(AT_FDCWD, from, AT_FDCWD, to, 0);
}

int RenameAt(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    return static_cast<int>(Pass("rename", to, SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

int Unlink(const char* path)
{
    return static_cast<int>(Pass("unlink", path, SYS_unlinkat, AT_FDCWD, path, 0));
}

int Status(const char* path, struct stat* status)
{
    return StatusAt(AT_FDCWD, path, status, 0);
}

int Status64(const char* path, struct stat* status)
{
    return StatusAt(AT_FDCWD, path, status, 0);
}

int LinkStatus(const char* path, struct stat* status)
{
    return StatusAt(AT_FDCWD, path, status, AT_SYMLINK_NOFOLLOW);
}

int LinkStatus64(const char* path, struct stat* status)
{
    return StatusAt(AT_FDCWD, path, status, AT_SYMLINK_NOFOLLOW);
}

int OpenStatus(int file, struct stat* status)
{
    return static_cast<int>(Pass("stat", PathOf(file), SYS_fstat, file, status));
}

int OpenStatus64(int file, struct stat* status)
{
    return OpenStatus(file, status);
}

int StatusAt(int folder, const char* path, struct stat* status, int flags)
{
    return static_cast<int>(Pass("stat", PathFrom(folder, path), SYS_newfstatat, folder, path, status, flags));
}

int StatusAt64(int folder, const char* path, struct stat* status, int flags)
{
    return StatusAt(folder, path, status, flags);
}

int ExtendedStatus(int folder, const char* path, int flags, unsigned mask, struct statx* status)
{
    return static_cast<int>(Pass("stat", PathFrom(folder, path), SYS_statx, folder, path, flags, mask, status));
}

int Access(const char* path, int mode)
{
    return AccessAt(AT_FDCWD, path, mode, 0);
}

int AccessAt(int folder, const char* path, int mode, int flags)
{
    // The system call of that name takes no flags.
    if (flags != 0) {
        static const auto real = reinterpret_cast<int (*)(int, const char*, int, int)>(dlsym(RTLD_NEXT, "faccessat"));
        return IsDue("access", PathFrom(folder, path)) ? static_cast<int>(Strike(EIO))
                                                       : real(folder, path, mode, flags);
    }
    return static_cast<int>(Pass("access", PathFrom(folder, path), SYS_faccessat, folder, path, mode));
}

} // namespace volley
