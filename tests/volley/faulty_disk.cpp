#include "faulty_disk.h"

#include <QDir>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace volley {
namespace {

namespace fs = std::filesystem;

/// What a power cut leaves: the contents of each file as it was last synced, and the names in each folder as they
/// were when the folder was last synced. What was there when the watch began counts as synced.
struct SyncedDisk {
    /// The contents of each file, known by its place here.
    std::vector<std::string> contents;
    /// The file that each inode is now. A file that is made anew is another, whatever inode the system gives it.
    std::map<ino_t, std::size_t> files;
    /// Each name in each folder, and the file that it names; nothing for a folder.
    std::map<std::string, std::map<std::string, std::optional<std::size_t>>> folders;

    std::size_t NewFile(ino_t inode, std::string synced = {})
    {
        contents.push_back(std::move(synced));
        return files[inode] = contents.size() - 1;
    }

    std::size_t FileOf(ino_t inode)
    {
        const auto known = files.find(inode);
        return known != files.end() ? known->second : NewFile(inode);
    }

    /// The names that the folder holds now.
    void Sync(const std::string& folder)
    {
        auto& names = folders[folder];
        names.clear();
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            struct stat status {};
            if (lstat(entry.path().c_str(), &status) != 0)
                continue;
            if (S_ISDIR(status.st_mode))
                names[entry.path().filename()] = std::nullopt;
            else if (S_ISREG(status.st_mode))
                names[entry.path().filename()] = FileOf(status.st_ino);
        }
    }

    /// The folder and all in it, as they are now.
    void SyncAll(const std::string& folder)
    {
        Sync(folder);
        for (const auto& [name, file] : folders[folder]) {
            const std::string path = folder + '/' + name;
            if (!file) {
                SyncAll(path);
            } else {
                std::ostringstream bytes;
                bytes << std::ifstream(path, std::ios::binary).rdbuf();
                contents[*file] = bytes.str();
            }
        }
    }

    /// Puts the folder back as it was synced. A folder that was never synced holds nothing.
    void Restore(const std::string& folder) const
    {
        static const std::map<std::string, std::optional<std::size_t>> nothing;
        const auto synced = folders.find(folder);
        const auto& names = synced != folders.end() ? synced->second : nothing;
        std::error_code error;
        std::vector<fs::path> unsynced;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            const fs::file_type kind = entry.symlink_status(error).type();
            const bool kept = kind == fs::file_type::regular || kind == fs::file_type::directory;
            if (kept && !names.contains(entry.path().filename()))
                unsynced.push_back(entry.path());
        }
        for (const fs::path& path : unsynced)
            fs::remove_all(path, error);
        for (const auto& [name, file] : names) {
            const std::string path = folder + '/' + name;
            if (!file) {
                fs::create_directory(path, error);
                Restore(path);
            } else {
                fs::remove_all(path, error);
                std::ofstream(path, std::ios::binary) << contents[*file];
            }
        }
    }
};

struct Watch {
    std::string folder;
    std::optional<std::size_t> victim;
    FaultyDisk::Fault fault;
    std::size_t run;
    std::vector<FaultyDisk::Operation> operations;
    int unflushed = -1; ///< The file written last, until it is flushed.
    int halfRead = -1;  ///< The file whose last read failed halfway, so that the next read of it fails outright.
    SyncedDisk synced;
};

/// A plain pointer, because the calls below arrive before any constructor has run and after every destructor.
thread_local Watch* watch = nullptr;

/// While it lives, the calls of the disk's own upkeep pass unwatched.
class Unwatched {
public:
    Unwatched() : held_(std::exchange(watch, nullptr)) {}
    ~Unwatched() { watch = held_; }
    Q_DISABLE_COPY_MOVE(Unwatched)

    SyncedDisk& Synced() const { return held_->synced; }
    const std::string& Folder() const { return held_->folder; }

private:
    Watch* held_;
};

bool IsFolder(int file)
{
    struct stat status {};
    return syscall(SYS_fstat, file, &status) == 0 && S_ISDIR(status.st_mode);
}

/// Marks what a flush or a sync has stored.
void Synced(int file)
{
    struct stat status {};
    if (syscall(SYS_fstat, file, &status) != 0)
        return;
    const Unwatched aside;
    std::array<char, PATH_MAX> path{};
    if (S_ISDIR(status.st_mode) &&
        readlink(("/proc/self/fd/" + std::to_string(file)).c_str(), path.data(), path.size() - 1) > 0) {
        aside.Synced().Sync(path.data());
    } else if (S_ISREG(status.st_mode)) {
        std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
        const ssize_t read = pread(file, bytes.data(), bytes.size(), 0);
        bytes.resize(static_cast<std::size_t>(std::max<ssize_t>(read, 0)));
        aside.Synced().contents[aside.Synced().FileOf(status.st_ino)] = std::move(bytes);
    }
}

/// What was not synced is lost, and so is the process.
[[noreturn]] void CutPower()
{
    {
        const Unwatched aside;
        aside.Synced().Restore(aside.Folder());
    }
    raise(SIGKILL);
    std::abort();
}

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
    if (watch->fault == FaultyDisk::Fault::PowerCut)
        CutPower();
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
    auto* started = new Watch{QDir(folder).canonicalPath().toStdString(), victim, fault, run};
    started->synced.SyncAll(started->folder);
    watch = started;
}

FaultyDisk::~FaultyDisk()
{
    delete std::exchange(watch, nullptr);
}

std::vector<FaultyDisk::Operation> FaultyDisk::Operations() const
{
    return watch->operations;
}

void FaultyDisk::CutPowerNow() const
{
    CutPower();
}

// The linker knows each of these by the C library's name, and the program's own symbol wins over a library's.
int Open(const char* path, int flags, mode_t mode) asm("open64");
int OpenAnyOffset(const char* path, int flags, mode_t mode) asm("open");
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
    const bool unnamed = (flags & O_TMPFILE) == O_TMPFILE;
    struct stat status {};
    const bool made = IsWatched(path) &&
                      (unnamed || ((flags & O_CREAT) != 0 && syscall(SYS_newfstatat, AT_FDCWD, path, &status, 0) != 0));
    const auto file = static_cast<int>(Pass(call, path, SYS_openat, AT_FDCWD, path, flags, mode));
    if (made && file >= 0 && syscall(SYS_fstat, file, &status) == 0)
        watch->synced.NewFile(status.st_ino);
    return file;
}

int OpenAnyOffset(const char* path, int flags, mode_t mode)
{
    return Open(path, flags, mode);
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
    // The power is only ever cut here, so nothing need wait for the disk.
    const std::string path = PathOf(file);
    if (!IsWatched(path))
        return 0;
    // With nothing new to store, a flush of a file cannot fail.
    const bool folder = IsFolder(file);
    if ((folder || std::exchange(watch->unflushed, -1) == file) && IsDue("fsync", path)) {
        if (watch->fault == FaultyDisk::Fault::Failure && !folder)
            syscall(SYS_ftruncate, file, 0L);
        return static_cast<int>(Strike(EIO));
    }
    Synced(file);
    return 0;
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
