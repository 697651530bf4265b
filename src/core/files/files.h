// Every read and write of the program. Names are found without regard to case; a failure throws FileError.
#pragma once

#include "core/files/file_error.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QSaveFile;

namespace volley {

QByteArray ReadBytes(const QString& path);
QStringList ReadLines(const QString& path);

/// Hands over each line in turn, and holds only a small piece of the file at a time.
void ReadEachLine(const QString& path, const std::function<void(std::string_view)>& use);

/// For a file that need not exist: nothing when it is missing. One that is there but unreadable still throws.
std::optional<QByteArray> ReadBytesIfPresent(const QString& path);
std::optional<QStringList> ReadLinesIfPresent(const QString& path);

/// Creates or replaces the file in one step: whatever happens, it is wholly old or wholly new.
void WriteBytes(const QString& path, const QByteArray& bytes);
void WriteLines(const QString& path, const QStringList& lines);

/// Creates the file in one step, like a rewrite, but throws FileError 58 rather than replace one that is there, even
/// one that merely seemed missing.
void CreateLines(const QString& path, const QStringList& lines);

/// Adds lines, the first on a line of its own, in one step like a rewrite. A missing file is created.
void AppendLines(const QString& path, const QStringList& lines);

/// A file as a copy takes it.
struct FileImage {
    QByteArray bytes;
    std::optional<int> mode; ///< Its permission bits, where the system has them.
};

FileImage ReadImage(const QString& path);

/// Creates or replaces the file in one step, like a rewrite, with the image's mode: a copy is never open to more users
/// than the file that it copies, whatever mode the umask or a file that it replaces would give.
void WriteCopy(const QString& path, const FileImage& image);

/// The image of the file copied line by line, each line ended by CR LF.
FileImage ReadLineImage(const QString& path);

/// Copies line by line, as WriteCopy writes.
void CopyLines(const QString& from, const QString& to);

/// Removes the file if it is there. A look at it that fails throws, as a removal that fails does.
void RemoveFile(const QString& path);

/// Files written and removed as one change. Each file is written whole where no one sees it, and flushed; only Commit
/// puts them all in place, one rename after another, when all are written. A failure or a kill before that leaves
/// every file as it was, and what is not committed goes with the set. No system renames several files at once, so a
/// failure or a kill among the renames themselves, which need no room on the disk, can leave some files new and the
/// others old; each is still wholly one or the other.
class FileSet {
public:
    FileSet();
    ~FileSet();
    Q_DISABLE_COPY_MOVE(FileSet)

    /// The file is to be created or replaced with the image, as WriteCopy does.
    void Write(const QString& path, const FileImage& image);

    /// The file is to go, if it is there. A look at it that fails throws.
    void Remove(const QString& path);

    /// Throws FileError. After a failure the files to go are brought back, so that all stay as they were unless one had
    /// been replaced already.
    void Commit();

    /// Whether Commit, failed or not, has put any file in place.
    bool HasReplaced() const { return replaced_; }

private:
    struct Removal {
        QString path;
        QString hidden;
    };

    std::vector<std::unique_ptr<QSaveFile>> drafts_;
    std::vector<Removal> removals_;
    bool replaced_ = false;
};

void MakeFolder(const QString& path);

/// Whether `name` is a draft that a save of the file `of` left when it was killed before it put the draft in its place:
/// `of`, a dot and six letters of both cases, as Qt names a draft (`herons.GAM.IKgPti`), but for a word in one case or
/// capitalised, which a coach may have chosen. The next save of that file removes it.
bool IsLeftDraft(const QString& name, const QString& of);

/// The lines of `bytes`, without their ends, as views into it. CR LF, a lone CR and a lone LF each end a line.
std::vector<std::string_view> LineViews(std::string_view bytes);

QStringList DecodeLines(std::string_view bytes);

/// The bytes of a file of these lines, each ended by CR LF.
QByteArray EncodeLines(const QStringList& lines);

} // namespace volley
