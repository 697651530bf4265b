// Paths: built, split, compared, and found on disk without regard to case.
#pragma once

#include <QStringList>

#include <filesystem>
#include <optional>

namespace volley {

/// `folder` made absolute and native, ending in one separator. An empty folder is the current directory.
QString FolderPath(const QString& folder);

/// The file or folder `name` in `folder`.
QString JoinPath(const QString& folder, const QString& name);

/// The two halves of `path` around its last separator; the folder as FolderPath gives it.
QString FolderOf(const QString& path);
QString NameOf(const QString& path);

/// `path` as it is spelt on disk, as far as it exists, each name found as Look finds it; the rest as given. A look that
/// fails throws, as Look does.
QString Locate(const QString& path);

/// Whether a folder bears this name, as Look finds it. A look that fails throws, as Look does.
bool FolderExists(const QString& path);

struct Found {
    QString path;                    ///< Absolute, as it is spelt on disk.
    std::filesystem::file_type kind; ///< Through links.

    bool IsFolder() const { return kind == std::filesystem::file_type::directory; }
};

/// What bears the name, be it unreadable or a folder, found without regard to case; nothing when its folder, read
/// whole, holds no such name. A look that fails throws FileError with its number: it is no answer. Where several
/// names differ only in case, the one spelt as asked is taken, else the first in the order of their UTF-16 code units
/// (`HERONS.GAM` before `Herons.GAM`), whatever order the disk lists them in. This is the one lookup: every read,
/// write, listing and comparison of paths finds its names through it.
std::optional<Found> Look(const QString& path);

/// Whether the name may be there: false only when a look finds it missing, since a look that fails is no answer. It
/// serves a choice made once a failure has been told, where what is not known to be missing is taken as there.
bool MayBeThere(const QString& path);

/// The names of all that `folder` holds, files and folders alike, in no order, but for the program's own drafts and
/// records of a change (IsWorkFile), which no listing shows. It is read whole: a folder that cannot
/// be read throws FileError. Here, in Look and in ReadFolder, as in the file dialog, a name whose bytes spell no text
/// (a file named under another code page) is left out: it is none that the program can look for or open.
QStringList ListNames(const QString& folder);

/// The names of the files in `folder` that match `pattern` without regard to case, sorted. A folder that is missing or
/// cannot be read throws FileError rather than seem empty.
QStringList ReadFolder(const QString& folder, const QString& pattern);

/// Whether two paths lead to the same file or folder, through links and whatever their case.
bool SamePath(const QString& a, const QString& b);

/// Whether `path` starts with a drive letter on a system that has no drives.
bool IsOnAbsentDrive(const QString& path);

/// The names of the files in `folder` that match `pattern` without regard to case, sorted, as ReadFolder gives them
/// but for hidden ones; a folder that is missing or cannot be read throws FileError likewise.
QStringList ListFiles(const QString& folder, const QString& pattern = "*");

} // namespace volley
