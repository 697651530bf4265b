#include "core/files/files.h"

#include "core/files/code_page.h"
#include "core/files/paths.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <ranges>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace volley {
namespace {

ErrorNumber NumberOf(int systemError, const QString& path)
{
    try {
        if (!FolderExists(FolderOf(path)))
            return ErrorNumber::PathNotFound;
        if (FolderExists(path))
            return ErrorNumber::PathAccess;
    } catch (const FileError&) {
        // A look that fails too says nothing of where the file is: the failure is told as the system gave it.
    }
    return NumberOfSystemError(systemError);
}

/// Throws for the system call that has just failed.
[[noreturn]] void Fail(const QString& path)
{
    const int systemError = errno;
    throw FileError(NumberOf(systemError, path), path);
}

/// The path to hand to the system, as the file is spelt on disk, with no earlier error left standing. A look that fails
/// throws: a name taken as given could read as missing, or be made a second time beside the file in another case.
QString Reach(const QString& path)
{
    if (IsOnAbsentDrive(path))
        throw FileError(ErrorNumber::DiskNotReady, path);
    // A new file goes into its folder as that is spelt.
    const QString reached = Locate(path);
    errno = 0;
    return reached;
}

/// Some disks tell only now that they are full or broken. QSaveFile flushes too, but replaces the old file regardless.
bool FlushToDisk(QFileDevice& file)
{
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    const bool flushed = fsync(file.handle()) == 0;
    return flushed || errno == EINVAL || errno == ENOTSUP; // Not every file system can flush.
#endif
}

/// A name that a rename, a link or a removal has changed lasts a power cut only once its folder is on the disk too.
/// Windows sees to that itself.
void FlushFolder([[maybe_unused]] const QString& path)
{
#ifndef Q_OS_WIN
    const int folder = open(QFile::encodeName(FolderOf(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that can be written but not read cannot be synced either.
    if (folder < 0 && (errno == EACCES || errno == EPERM))
        return;
    if (folder < 0)
        Fail(path);
    const bool flushed = fsync(folder) == 0 || errno == EINVAL || errno == ENOTSUP;
    const int error = errno;
    close(folder);
    if (!flushed) {
        errno = error;
        Fail(path);
    }
#endif
}

/// Removes the drafts of this file that saves left when they were killed before they put theirs in its place. One that
/// cannot be removed now is left to the next save.
void RemoveLeftDrafts(const QString& path)
{
    const QString name = NameOf(path);
    const QDir folder(FolderOf(path));
    for (const QString& left : folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (IsLeftDraft(left, name))
            QFile::remove(folder.filePath(left));
    }
}

/// A draft is private while it is written. Under its own name it gets the mode that the user's umask gives any new
/// file, as one written through QSaveFile does. Where that cannot be set, a private file is still a sound one.
void GiveUsualMode([[maybe_unused]] QFileDevice& draft)
{
#ifndef Q_OS_WIN
    // The mask is read by setting it, and set back at once: no other thread of the program makes files.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(draft.handle(), 0666 & ~mask);
#endif
}

std::optional<int> ModeOf(QFileDevice& file, const QString& path)
{
#ifdef Q_OS_WIN
    return std::nullopt;
#else
    struct stat status {};
    if (fstat(file.handle(), &status) != 0)
        Fail(path);
    return static_cast<int>(status.st_mode & 0777);
#endif
}

/// A refusal is let pass: only a file system that keeps no modes of its own (a floppy, a stick) refuses the owner, and
/// it gives every file, the copy too, the one that it was mounted with.
void GiveMode([[maybe_unused]] QFileDevice& file, [[maybe_unused]] std::optional<int> mode)
{
#ifndef Q_OS_WIN
    if (mode)
        fchmod(file.handle(), static_cast<mode_t>(*mode));
#endif
}

/// What a reader takes at a time.
constexpr qint64 PieceSize = 64 * 1024;

/// The open file to its end, which is where a read finds nothing more. The size that the disk tells is nought when it
/// fails to tell, and a read that fails halfway through gives Qt what it got before, without a word.
QByteArray ReadOpen(QFile& file, const QString& path)
{
    QByteArray bytes;
    for (qint64 read = -1; read != 0;) {
        const qsizetype kept = bytes.size();
        bytes.resize(kept + PieceSize);
        read = file.read(bytes.data() + kept, PieceSize);
        if (read < 0)
            Fail(path);
        bytes.resize(kept + read);
    }
    return bytes;
}

/// The new version of the file, written whole and flushed, which commit() puts in its place. Without a mode of its
/// own, a new file gets the usual one and a rewrite keeps the one that it had.
std::unique_ptr<QSaveFile> Draft(const QString& path, const QByteArray& bytes, std::optional<int> mode)
{
    // Unbuffered, so that a failing write shows here and not in a flush that commit() would overlook.
    auto file = std::make_unique<QSaveFile>(Reach(path));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Fail(path);
    // Before the first byte, so that no one else can read what goes in.
    GiveMode(*file, mode);
    if (file->write(bytes) != bytes.size() || !FlushToDisk(*file))
        Fail(path);
    return file;
}

/// Puts the draft in its file's place for good: what a killed save of that file left goes, and the folder holds the
/// new name on the disk.
void Commit(QSaveFile& draft)
{
    if (!draft.commit())
        Fail(draft.fileName());
    RemoveLeftDrafts(draft.fileName());
    FlushFolder(draft.fileName());
}

/// Creates or replaces the file in one step.
void Replace(const QString& path, const QByteArray& bytes, std::optional<int> mode)
{
    Commit(*Draft(path, bytes, mode));
}

/// Gives the file another name, replacing whatever bears it.
void Rename(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                            error);
    if (error) {
        errno = error.default_error_condition().value();
        Fail(from);
    }
}

/// A name beside the file's own that nothing bears, in the form that the drafts of a rewrite take.
QString HiddenName(const QString& path)
{
    constexpr QStringView Letters = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (;;) {
        QString name = path + u'.';
        for (int letter = 0; letter < 6; ++letter)
            name += Letters[QRandomGenerator::global()->bounded(static_cast<int>(Letters.size()))];
        // Of the draft's form, so that whatever a kill leaves of it goes with the next save of the file.
        if (IsLeftDraft(NameOf(name), NameOf(path)) && !Look(name))
            return name;
    }
}

} // namespace

ErrorNumber NumberOfSystemError(int systemError)
{
    switch (systemError) {
    case ENOENT: return ErrorNumber::FileNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return ErrorNumber::PermissionDenied;
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
    case ENOSPC: return ErrorNumber::DiskFull;
    case EEXIST: return ErrorNumber::FileExists;
    case EBUSY: return ErrorNumber::FileAlreadyOpen;
    case EIO: return ErrorNumber::DeviceIo;
    case ENODEV:
    case ENXIO: return ErrorNumber::DiskNotReady;
    case ENOMEM: return ErrorNumber::OutOfMemory;
    case ETIMEDOUT: return ErrorNumber::DeviceTimeout;
    default: return ErrorNumber::PathAccess;
    }
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(Reach(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        Fail(path);
    return ReadOpen(file, path);
}

FileImage ReadImage(const QString& path)
{
    QFile file(Reach(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        Fail(path);
    // The mode of the very file that is read, even if another takes its name meanwhile.
    const std::optional<int> mode = ModeOf(file, path);
    return {ReadOpen(file, path), mode};
}

QStringList ReadLines(const QString& path)
{
    return DecodeLines(View(ReadBytes(path)));
}

void ReadEachLine(const QString& path, const std::function<void(std::string_view)>& use)
{
    QFile file(Reach(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        Fail(path);

    // Up to the end, which is where a read finds nothing more: the size that the disk tells is nought when it fails.
    QByteArray held;
    for (bool more = true; more;) {
        // Each piece is read behind what is held, so that no byte is copied on the way.
        const qsizetype kept = held.size();
        held.resize(kept + PieceSize);
        const qint64 read = file.read(held.data() + kept, PieceSize);
        if (read < 0)
            Fail(path);
        held.resize(kept + read);
        more = read > 0;
        // A piece may end anywhere, even between CR and LF; only what is followed by LF is sure to be whole.
        const qsizetype whole = more ? held.lastIndexOf('\n') + 1 : held.size();
        for (const std::string_view line : LineViews(View(held).substr(0, whole)))
            use(line);
        held.remove(0, whole);
    }
}

std::optional<QByteArray> ReadBytesIfPresent(const QString& path)
{
    try {
        return ReadBytes(path);
    } catch (const FileError& error) {
        if (error.Number() != ErrorNumber::FileNotFound)
            throw;
        return std::nullopt;
    }
}

std::optional<QStringList> ReadLinesIfPresent(const QString& path)
{
    if (const std::optional<QByteArray> bytes = ReadBytesIfPresent(path))
        return DecodeLines(View(*bytes));
    return std::nullopt;
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    Replace(path, bytes, std::nullopt);
}

void WriteLines(const QString& path, const QStringList& lines)
{
    WriteBytes(path, EncodeLines(lines));
}

void CreateLines(const QString& path, const QStringList& lines)
{
    const QByteArray bytes = EncodeLines(lines);
    const QString target = Reach(path);
    // The draft takes the name only while the name is free.
    QTemporaryFile draft(target + ".XXXXXX");
    if (!draft.open() || draft.write(bytes) != bytes.size() || !draft.flush() || !FlushToDisk(draft))
        Fail(path);
    GiveUsualMode(draft);
    if (!draft.rename(target)) {
        if (Look(target))
            throw FileError(ErrorNumber::FileExists, path);
        Fail(path);
    }
    // Under its name it is no draft any more, and stays.
    draft.setAutoRemove(false);
    RemoveLeftDrafts(target);
    try {
        FlushFolder(target);
    } catch (const FileError&) {
        // A file that is not sure to last is not made, so that another try can make it.
        QFile::remove(target);
        throw;
    }
}

void AppendLines(const QString& path, const QStringList& lines)
{
    WriteLines(path, ReadLinesIfPresent(path).value_or(QStringList()) + lines);
}

void WriteCopy(const QString& path, const FileImage& image)
{
    Replace(path, image.bytes, image.mode);
}

FileImage ReadLineImage(const QString& path)
{
    FileImage image = ReadImage(path);
    image.bytes = EncodeLines(DecodeLines(View(image.bytes)));
    return image;
}

void CopyLines(const QString& from, const QString& to)
{
    WriteCopy(to, ReadLineImage(from));
}

void RemoveFile(const QString& path)
{
    // Only a file that is not there needs no removing: a look at it that fails is a failure like any other.
    const std::optional<Found> found = Look(path);
    if (!found)
        return;
    if (!QFile::remove(found->path))
        Fail(path);
    FlushFolder(found->path);
}

FileSet::FileSet() = default;

FileSet::~FileSet() = default;

void FileSet::Write(const QString& path, const FileImage& image)
{
    drafts_.push_back(Draft(path, image.bytes, image.mode));
}

void FileSet::Remove(const QString& path)
{
    if (const std::optional<Found> found = Look(path)) {
        // A folder is no file to remove, as RemoveFile finds.
        if (found->IsFolder())
            throw FileError(ErrorNumber::PathAccess, path);
        removals_.push_back({found->path, HiddenName(found->path)});
    }
}

void FileSet::Commit()
{
    // The files to go are first put out of sight, where they can still be brought back.
    std::size_t hidden = 0;
    try {
        for (; hidden < removals_.size(); ++hidden)
            Rename(removals_[hidden].path, removals_[hidden].hidden);
        for (const std::unique_ptr<QSaveFile>& draft : drafts_) {
            if (!draft->commit())
                Fail(draft->fileName());
            replaced_ = true;
        }
    } catch (const FileError&) {
        for (const Removal& removal : removals_ | std::views::take(hidden)) {
            try {
                Rename(removal.hidden, removal.path);
            } catch (const FileError&) {
                // It stays out of sight, whole: no further step of the disk can bring it back either.
            }
        }
        throw;
    }
    // Out of sight a file is gone for whoever looks for it, so one that will not go takes nothing from the change.
    for (const Removal& removal : removals_)
        QFile::remove(removal.hidden);
    // The change counts as done once every folder that it touched holds its names on the disk.
    std::map<QString, QString> folders;
    for (const std::unique_ptr<QSaveFile>& draft : drafts_) {
        RemoveLeftDrafts(draft->fileName());
        folders.emplace(FolderOf(draft->fileName()), draft->fileName());
    }
    for (const Removal& removal : removals_)
        folders.emplace(FolderOf(removal.path), removal.path);
    for (const auto& [folder, path] : folders)
        FlushFolder(path);
}

void MakeFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(Reach(path));
    if (!QDir().mkdir(folder))
        Fail(path);
    FlushFolder(folder);
}

bool IsLeftDraft(const QString& name, const QString& of)
{
    // The letters that Qt puts in place of the XXXXXX of its template "<name>.XXXXXX", at random. A word such as
    // "backup", "BACKUP" or "Backup" is a coach's own name for a file and stays, though a draft may come out so too.
    const auto isLower = [](QChar c) { return c >= u'a' && c <= u'z'; };
    const auto isUpper = [](QChar c) { return c >= u'A' && c <= u'Z'; };
    if (name.size() != of.size() + 7 || !name.startsWith(of) || name[of.size()] != u'.')
        return false;
    const QStringView letters = QStringView(name).last(6);
    const bool word = std::ranges::all_of(letters.sliced(1), isLower) || std::ranges::all_of(letters, isUpper);
    return std::ranges::all_of(letters, [&](QChar c) { return isLower(c) || isUpper(c); }) && !word;
}

std::vector<std::string_view> LineViews(std::string_view bytes)
{
    // The next CR and the next LF are each looked for once, so that a file without one of them is still read in one go.
    std::vector<std::string_view> lines;
    std::size_t cr = bytes.find('\r');
    std::size_t lf = bytes.find('\n');
    for (std::size_t start = 0; start < bytes.size();) {
        if (cr < start)
            cr = bytes.find('\r', start);
        if (lf < start)
            lf = bytes.find('\n', start);
        const std::size_t end = std::min({cr, lf, bytes.size()});
        lines.push_back(bytes.substr(start, end - start));
        start = end + (end == cr && lf == cr + 1 ? 2 : 1);
    }
    return lines;
}

QStringList DecodeLines(std::string_view bytes)
{
    QStringList lines;
    for (const std::string_view line : LineViews(bytes))
        lines << Decode(line);
    return lines;
}

QByteArray EncodeLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += Encode(line) + "\r\n";
    return bytes;
}

} // namespace volley
