// Every read and write of the program. Names are found without regard to case; a failure throws FileError.
#pragma once

#include "core/files/file_error.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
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

/// Copies line by line, each line ended by CR LF, as WriteCopy writes.
void CopyLines(const QString& from, const QString& to);

/// Removes the file if it is there. A look at it that fails throws, as a removal that fails does.
void RemoveFile(const QString& path);

void MakeFolder(const QString& path);

/// Whether `name` is a draft that a save of the file `of` left when it was killed before it put the draft in its place:
/// `of`, a dot and six letters, as Qt names a draft (`herons.GAM.IKgPti`). The next save of that file removes it.
bool IsLeftDraft(const QString& name, const QString& of);

/// The lines of `bytes`, without their ends, as views into it. CR LF, a lone CR and a lone LF each end a line.
std::vector<std::string_view> LineViews(std::string_view bytes);

QStringList DecodeLines(std::string_view bytes);

/// The bytes of a file of these lines, each ended by CR LF.
QByteArray EncodeLines(const QStringList& lines);

} // namespace volley
