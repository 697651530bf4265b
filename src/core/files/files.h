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

namespace volley {

QByteArray ReadBytes(const QString& path);
QStringList ReadLines(const QString& path);

/// Hands over each line in turn, and holds only a small piece of the file at a time.
void ReadEachLine(const QString& path, const std::function<void(std::string_view)>& use);

/// For a file that need not exist: nothing when it is missing. One that is there but unreadable still throws.
std::optional<QByteArray> ReadBytesIfPresent(const QString& path);
std::optional<QStringList> ReadLinesIfPresent(const QString& path);

/// Creates or replaces the file in one step: whatever happens, it is wholly old or wholly new. A new file gets the
/// mode that the user's umask gives one, and a rewrite keeps the mode of the file that it replaces.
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
};

FileImage ReadImage(const QString& path);

/// Creates or replaces the file in one step, as a rewrite does, with the mode of the file that it replaces or the
/// usual one: never that of the disk it comes from, which a stick may give as it was mounted.
void WriteCopy(const QString& path, const FileImage& image);

/// The image of the file copied line by line, each line ended by CR LF.
FileImage ReadLineImage(const QString& path);

/// Copies line by line, as WriteCopy writes.
void CopyLines(const QString& from, const QString& to);

/// Removes the file if it is there. A look at it that fails throws, as a removal that fails does.
void RemoveFile(const QString& path);

/// Files of one folder written and removed as one change. Each file is written whole where no one sees it, and
/// flushed. Commit then writes a record of the change, whole, and syncs the folder, before it renames the first file:
/// from there on the change is carried through, by Commit or, after a failure, a kill or a power cut, by the next
/// FinishChanges in the folder. Before that, every file stays as it was, and what is not committed goes with the set.
class FileSet {
public:
    enum class Outcome {
        Unchanged, ///< Every file is as it was.
        Done,      ///< Every file is in place.
        Pending,   ///< Some files are in place; the next FinishChanges in the folder puts the others.
    };

    FileSet();
    ~FileSet();
    Q_DISABLE_COPY_MOVE(FileSet)

    /// The file is to be created or replaced with the image, as WriteCopy does.
    void Write(const QString& path, const FileImage& image);

    /// The file is to go, if it is there. A look at it that fails throws.
    void Remove(const QString& path);

    /// Throws FileError, and then Result() tells what the disk holds.
    void Commit();

    Outcome Result() const { return outcome_; }

private:
    void Begin(const QString& path);

    struct Put {
        QString part;
        QString target;
    };

    QString folder_;
    /// The record's name without its ending, which each part of the change begins with; empty until the first file.
    QString stem_;
    std::vector<Put> puts_;
    QStringList removals_;
    Outcome outcome_ = Outcome::Unchanged;
};

/// What FinishChanges does about a change that a program may still be making.
enum class UnderWay {
    Left,    ///< It is left to that program.
    Refused, ///< It is left, and FileError 55 thrown once the others are carried through: the folder is to be read
             ///< whole.
};

/// Carries through each change of several files in `folder` that a program left halfway and no longer makes: one whose
/// record is whole is finished, one whose record is not is dropped with its parts. Throws FileError.
void FinishChanges(const QString& folder, UnderWay underWay = UnderWay::Left);

void MakeFolder(const QString& path);

/// The ending of the file that keeps a team open in one program (core/team/team_lock), one of the program's work files.
inline constexpr QLatin1StringView LockEnding(".volley-lock");

/// What the lock's file holds while a program takes over one that an ended program left: it guards the removal.
inline constexpr QLatin1StringView LockHelperEnding(".volley-lock.rmlock");

/// Whether `name` is one of the program's own drafts, a part or record of a change of several files, or a team's lock:
/// a leading dot and an ending of the program's own, which no listing of the program shows and no coach's file has.
bool IsWorkFile(const QString& name);

/// The lines of `bytes`, without their ends, as views into it. CR LF, a lone CR and a lone LF each end a line.
std::vector<std::string_view> LineViews(std::string_view bytes);

QStringList DecodeLines(std::string_view bytes);

/// The bytes of a file of these lines, each ended by CR LF.
QByteArray EncodeLines(const QStringList& lines);

} // namespace volley
