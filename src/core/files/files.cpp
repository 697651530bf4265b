#include "core/files/files.h"

#include "core/files/code_page.h"
#include "core/files/paths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSysInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <set>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <csignal>
#include <cstdio>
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

/// Some disks tell only now that they are full or broken.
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

constexpr QLatin1StringView DraftEnding(".volley-draft");
constexpr QLatin1StringView PartEnding(".volley-part");
constexpr QLatin1StringView RecordEnding(".volley-change");

/// Six letters or digits at random, so that names made at once in one folder do not meet.
QString RandomLetters()
{
    constexpr QStringView Letters = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString letters;
    for (int letter = 0; letter < 6; ++letter)
        letters += Letters[QRandomGenerator::global()->bounded(static_cast<int>(Letters.size()))];
    return letters;
}

/// The changes that this program is making, by their stems: none of its own FinishChanges touches them.
std::set<QString>& ChangesUnderWay()
{
    static std::set<QString> stems;
    return stems;
}

/// The machine's name, as the names of temporaries hold it: without a dot or a dash, which part those names.
QString ThisMachine()
{
    QString host = QSysInfo::machineHostName();
    for (QChar& c : host) {
        if (!c.isLetterOrNumber())
            c = u'_';
    }
    return host.isEmpty() ? "here" : host;
}

/// What the name of each draft, part and record of this program holds after its last dot: `<process>-<machine>-`
/// and six letters, so that another program can tell whether the one that made it may still be at work on it.
QString OwnerToken()
{
    return QString::number(QCoreApplication::applicationPid()) + u'-' + ThisMachine() + u'-' + RandomLetters();
}

/// The name of the program that runs as the process, as the system tells it; empty where it tells none.
QString ProgramOf([[maybe_unused]] qint64 process)
{
#ifdef Q_OS_WIN
    const HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process));
    if (!handle)
        return {};
    std::array<wchar_t, MAX_PATH> path{};
    auto size = static_cast<DWORD>(path.size());
    const bool named = QueryFullProcessImageNameW(handle, 0, path.data(), &size);
    CloseHandle(handle);
    return named ? NameOf(QDir::fromNativeSeparators(QString::fromWCharArray(path.data(), size))) : QString();
#elif defined(Q_OS_LINUX)
    QFile name("/proc/" + (process ? QString::number(process) : "self") + "/comm");
    return name.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(name.readAll()).trimmed() : QString();
#else
    return {};
#endif
}

/// Whether the process runs, and may be this program: a number that a restart of the machine has given to another
/// program is no sign that the one which made a change is at work on it.
bool IsRunning(qint64 process)
{
#ifdef Q_OS_WIN
    const HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process));
    if (!handle)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(handle, &code) && code == STILL_ACTIVE;
    CloseHandle(handle);
#else
    const bool running = process > 0 && (kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM);
#endif
    if (!running)
        return false;
    // A program that the system does not name may be this one.
    const QString program = ProgramOf(process);
    return program.isEmpty() || program == ProgramOf(0);
}

/// How long a temporary made on another machine is left to its program, which this one cannot ask: longer than any
/// change takes, a coach's questions in the middle of a backup included.
constexpr qint64 ForeignSeconds = 60 * 60;

/// Whether the program that made the temporary `path`, whose name ends in its owner's token and then `ending`, may
/// still be at work on it. This program's own are left behind: none of them outlives the call that made it but the
/// changes under way.
bool MakerMayRun(const QString& path, qsizetype ending)
{
    const QString stem = NameOf(path).chopped(ending);
    const QStringList token = stem.mid(stem.lastIndexOf(u'.') + 1).split(u'-');
    bool number = false;
    const qint64 process = token.value(0).toLongLong(&number);
    if (token.size() == 3 && number && token[1] == ThisMachine())
        return process != QCoreApplication::applicationPid() && IsRunning(process);
    return QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTime()) < ForeignSeconds;
}

/// Whether a program is still making the change whose record this is.
bool IsUnderWay(const QString& record)
{
    return ChangesUnderWay().contains(record.chopped(RecordEnding.size())) || MakerMayRun(record, RecordEnding.size());
}

/// A draft of the file: hidden, and of a form that no coach's file has.
QString DraftName(const QString& target)
{
    return FolderOf(target) + u'.' + NameOf(target) + u'.' + OwnerToken() + DraftEnding;
}

/// Whether `name` is a draft that a save left when it was killed before it put the draft in its place, and, given
/// `of`, a draft of that file.
bool IsLeftDraft(const QString& folder, const QString& name, const std::optional<QString>& of = {})
{
    if (!name.startsWith(u'.') || !name.endsWith(DraftEnding))
        return false;
    const QString stem = name.chopped(DraftEnding.size());
    if (of && stem.lastIndexOf(u'.') != of->size() + 1)
        return false;
    return (!of || stem.startsWith(u'.' + *of + u'.')) && !MakerMayRun(folder + name, DraftEnding.size());
}

/// Removes the drafts of this file that saves left when they were killed before they put theirs in its place. One that
/// cannot be removed now is left to the next save.
void RemoveLeftDrafts(const QString& target)
{
    const QDir folder(FolderOf(target));
    for (const QString& left : folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (IsLeftDraft(FolderOf(target), left, NameOf(target)))
            QFile::remove(folder.filePath(left));
    }
}

/// The mode that a file written in the place of `target` gets: that of the file that it replaces, or else the one that
/// the user's umask gives any new file.
std::optional<int> ModeFor([[maybe_unused]] const QString& target, [[maybe_unused]] const QString& reported)
{
#ifdef Q_OS_WIN
    return std::nullopt;
#else
    struct stat status {};
    if (stat(QFile::encodeName(target).constData(), &status) == 0)
        return static_cast<int>(status.st_mode & 0777);
    if (errno != ENOENT)
        Fail(reported);
    // The mask is read by setting it, and set back at once: no other thread of the program makes files.
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<int>(0666 & ~mask);
#endif
}

/// A refusal is let pass: only a file system that keeps no modes of its own (a floppy, a stick) refuses the owner, and
/// it gives every file the one that it was mounted with.
void GiveMode([[maybe_unused]] QFileDevice& file, [[maybe_unused]] std::optional<int> mode)
{
#ifndef Q_OS_WIN
    if (mode)
        fchmod(file.handle(), static_cast<mode_t>(*mode));
#endif
}

/// Makes the file `path` with these bytes, written whole and flushed. False when the name is taken; any other failure
/// removes what was made and throws for `reported`.
bool WriteNew(const QString& path, const QByteArray& bytes, std::optional<int> mode, const QString& reported)
{
    QFile file(path);
    // Unbuffered, so that a failing write shows here and not in a flush that would be overlooked. Open for reading
    // too, as a disk that checks what it stores may need.
    if (!file.open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        if (errno == EEXIST)
            return false;
        Fail(reported);
    }
    // Before the first byte, so that no one whom the file's mode shuts out can read what goes in.
    GiveMode(file, mode);
    if (file.write(bytes) != bytes.size() || !FlushToDisk(file)) {
        const int error = errno;
        file.close();
        QFile::remove(path);
        errno = error;
        Fail(reported);
    }
    file.close();
    return true;
}

/// A draft of the file, written whole and flushed, under a name that nothing bears.
QString WriteDraft(const QString& target, const QByteArray& bytes, std::optional<int> mode, const QString& reported)
{
    for (;;) {
        if (QString draft = DraftName(target); WriteNew(draft, bytes, mode, reported))
            return draft;
    }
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

/// Gives the file another name, replacing whatever file bears it. A failure is told of `reported`.
void Rename(const QString& from, const QString& to, const QString& reported)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                            error);
    if (error) {
        errno = error.default_error_condition().value();
        Fail(reported);
    }
}

/// Gives the file a name that nothing bears, in one step; false, with errno set, when that fails, as it does when the
/// name is taken. Never a copy under the name, as Qt's rename falls back to, which a kill or a power cut leaves half
/// written and which replaces a file that another program has just made.
bool RenameToFreeName(const QString& from, const QString& to)
{
#ifdef Q_OS_WIN
    // Windows refuses a name that is taken.
    return _wrename(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
                    reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16())) == 0;
#else
    const QByteArray source = QFile::encodeName(from);
    const QByteArray name = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, name.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    // A disk that cannot refuse a taken name as it renames still refuses it to a link.
    if (link(source.constData(), name.constData()) == 0) {
        // A draft that stays is a draft left behind, which the next save of the file removes.
        unlink(source.constData());
        return true;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP)
        return false;
    // One that keeps no links either: the name is looked at just before.
    struct stat status {};
    if (lstat(name.constData(), &status) == 0) {
        errno = EEXIST;
        return false;
    }
    return rename(source.constData(), name.constData()) == 0;
#endif
}

/// The file that a write of `path` puts a new one in the place of: a link is written through, to the file that it leads
/// to, which the rename would otherwise put in its place.
QString WrittenFile(const QString& path)
{
    QString target = Reach(path);
    if (const QFileInfo link(target); link.isSymLink() && link.exists())
        target = link.canonicalFilePath();
    return target;
}

/// A change of several files that a program left halfway in the folder is carried through before a file there is
/// written, so that it never comes after, and over, a newer save. One that cannot be carried through now keeps no save
/// from being made.
void FinishBeforeWriting(const QString& target)
{
    try {
        FinishChanges(FolderOf(target));
    } catch (const FileError&) {
        // Told where the change is carried through: at the opening of the team or of the folder, or by the next change.
    }
}

/// Creates or replaces the file in one step: the draft takes its name, and the folder holds the new name on the disk.
void Replace(const QString& path, const QByteArray& bytes)
{
    const QString target = WrittenFile(path);
    FinishBeforeWriting(target);
    const QString draft = WriteDraft(target, bytes, ModeFor(target, path), path);
    try {
        Rename(draft, target, path);
    } catch (const FileError&) {
        QFile::remove(draft);
        throw;
    }
    RemoveLeftDrafts(target);
    FlushFolder(target);
}

/// Removes the file if it is there, without syncing its folder.
void Unlink(const QString& path)
{
    const std::optional<Found> found = Look(path);
    if (!found)
        return;
    // A folder is no file to remove.
    if (found->IsFolder())
        throw FileError(ErrorNumber::PathAccess, path);
    if (!QFile::remove(found->path))
        Fail(path);
}

/// A change of several files in one folder, as its record holds it.
struct Change {
    struct Put {
        QString part;
        QString target;
    };
    std::vector<Put> puts;
    QStringList removals;
};

QByteArray RecordOf(const Change& change)
{
    QStringList lines;
    for (const auto& [part, target] : change.puts)
        lines << "put" << NameOf(part) << NameOf(target);
    for (const QString& removal : change.removals)
        lines << "remove" << NameOf(removal);
    lines << "end";
    return (lines.join(u'\n') + u'\n').toUtf8();
}

/// The change that a whole record holds; nothing for a record cut short, or one that was never more than begun.
std::optional<Change> ChangeIn(const QByteArray& record, const QString& folder)
{
    const QStringList lines = QString::fromUtf8(record).split(u'\n');
    Change change;
    for (qsizetype line = 0; line < lines.size();) {
        const QString& kind = lines[line];
        if (kind == u"end" && line == lines.size() - 2 && lines.back().isEmpty())
            return change;
        if (kind == u"put" && line + 2 < lines.size()) {
            change.puts.push_back({folder + lines[line + 1], folder + lines[line + 2]});
            line += 3;
        } else if (kind == u"remove" && line + 1 < lines.size()) {
            change.removals << folder + lines[line + 1];
            line += 2;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

/// Puts every file of the change in place, and removes those that go. A part that is no longer there was put in place
/// already, so that the change can be carried through again from wherever it stopped.
/// `done` counts the files put in place or removed.
void RollForward(const Change& change, std::size_t& done)
{
    for (const auto& [part, target] : change.puts) {
        if (Look(part))
            Rename(part, target, target);
        ++done;
    }
    // The team file goes last, so that what is left after a failure can still be chosen.
    for (const QString& removal : change.removals) {
        Unlink(removal);
        ++done;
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
    return {ReadOpen(file, path)};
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
    Replace(path, bytes);
}

void WriteLines(const QString& path, const QStringList& lines)
{
    WriteBytes(path, EncodeLines(lines));
}

void CreateLines(const QString& path, const QStringList& lines)
{
    const QString target = Reach(path);
    FinishBeforeWriting(target);
    const QString draft = WriteDraft(target, EncodeLines(lines), ModeFor(target, path), path);
    // The draft takes the name only while the name is free.
    if (!RenameToFreeName(draft, target)) {
        const int error = errno;
        QFile::remove(draft);
        if (Look(target))
            throw FileError(ErrorNumber::FileExists, path);
        errno = error;
        Fail(path);
    }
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
    Replace(path, image.bytes);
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

FileSet::~FileSet()
{
    if (stem_.isEmpty())
        return;
    ChangesUnderWay().erase(stem_);
    // A change that is under way is left to be finished; one that never began leaves nothing.
    if (outcome_ == Outcome::Pending)
        return;
    for (const Put& put : puts_)
        QFile::remove(put.part);
    QFile::remove(stem_ + ".record" + PartEnding);
    if (outcome_ == Outcome::Unchanged && QFile::remove(stem_ + RecordEnding)) {
        try {
            FlushFolder(stem_);
        } catch (const FileError&) {
            // What is left of a record that is not whole is dropped by the next FinishChanges.
        }
    }
}

void FileSet::Begin(const QString& path)
{
    const QString folder = FolderOf(path);
    if (!stem_.isEmpty()) {
        // A file that a link leads to in another folder cannot be renamed with the others.
        if (folder != folder_ && !SamePath(folder, folder_))
            throw FileError(ErrorNumber::PathAccess, path);
        return;
    }
    // The record is made before any part, empty, so that whatever a kill leaves of the change goes with it. Its name
    // tells whose it is.
    QString stem;
    do {
        stem = folder + u'.' + OwnerToken();
    } while (!WriteNew(stem + RecordEnding, {}, ModeFor(stem + RecordEnding, path), path));
    folder_ = folder;
    stem_ = stem;
    ChangesUnderWay().insert(stem_);
}

void FileSet::Write(const QString& path, const FileImage& image)
{
    const QString target = WrittenFile(path);
    // The record holds a name on each line.
    if (NameOf(target).contains(u'\n'))
        throw FileError(ErrorNumber::BadFileName, path);
    Begin(target);
    const QString part = stem_ + u'.' + QString::number(puts_.size() + 1) + PartEnding;
    if (!WriteNew(part, image.bytes, ModeFor(target, path), path))
        throw FileError(ErrorNumber::FileExists, path);
    puts_.push_back({part, target});
}

void FileSet::Remove(const QString& path)
{
    if (const std::optional<Found> found = Look(path)) {
        // A folder is no file to remove, as RemoveFile finds.
        if (found->IsFolder())
            throw FileError(ErrorNumber::PathAccess, path);
        if (NameOf(found->path).contains(u'\n'))
            throw FileError(ErrorNumber::BadFileName, path);
        Begin(found->path);
        removals_ << found->path;
    }
}

void FileSet::Commit()
{
    if (stem_.isEmpty()) {
        outcome_ = Outcome::Done;
        return;
    }
    // What an earlier change left in the folder is carried through first, so that this one comes after it, and what
    // killed saves left of their drafts goes.
    FinishChanges(folder_);
    Change change;
    for (const Put& put : puts_) {
        // A part that another program took for left behind would count as put in place.
        if (!Look(put.part))
            throw FileError(ErrorNumber::FileNotFound, put.target);
        change.puts.push_back({put.part, put.target});
    }
    change.removals = removals_;
    const QString record = stem_ + RecordEnding;
    const QString whole = stem_ + ".record" + PartEnding;
    if (!WriteNew(whole, RecordOf(change), ModeFor(record, record), record))
        throw FileError(ErrorNumber::FileExists, record);
    Rename(whole, record, record);
    FlushFolder(record);

    // From here on the change is carried through, now or by the next FinishChanges in the folder.
    outcome_ = Outcome::Pending;
    std::size_t done = 0;
    try {
        RollForward(change, done);
    } catch (FileError& error) {
        // Before the first file the change is still dropped whole, if the disk lets the record go.
        if (done == 0 && QFile::remove(record)) {
            try {
                FlushFolder(record);
                outcome_ = Outcome::Unchanged;
            } catch (const FileError&) {
                // Gone from the folder, but maybe not from the disk: the parts stay for a record that may come back.
            }
        }
        if (outcome_ == Outcome::Pending)
            error.LeaveUnfinished();
        throw;
    }
    outcome_ = Outcome::Done;
    try {
        FlushFolder(record);
        if (QFile::remove(record))
            FlushFolder(record);
    } catch (const FileError&) {
        // The record, synced whole, carries the change through a power cut; a record that stays is finished again, to
        // no effect.
    }
}

void FinishChanges(const QString& folder, UnderWay underWay)
{
    const std::optional<Found> found = Look(folder);
    if (!found || !found->IsFolder())
        return;
    const QDir dir(found->path);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name);
    std::optional<QString> unfinished;
    for (const QString& name : names) {
        // What saves that were killed left of their drafts goes too.
        if (IsLeftDraft(FolderOf(dir.filePath(name)), name))
            QFile::remove(dir.filePath(name));
        if (!name.startsWith(u'.') || !name.endsWith(RecordEnding))
            continue;
        const QString record = dir.filePath(name);
        if (IsUnderWay(record)) {
            unfinished = unfinished.value_or(record);
            continue;
        }
        if (const std::optional<Change> change = ChangeIn(ReadBytes(record), FolderOf(record))) {
            std::size_t done = 0;
            RollForward(*change, done);
            FlushFolder(record);
        } else {
            const QString parts = name.chopped(RecordEnding.size()) + u'.';
            for (const QString& part : names) {
                if (part.startsWith(parts) && part.endsWith(PartEnding))
                    Unlink(dir.filePath(part));
            }
        }
        Unlink(record);
        FlushFolder(record);
    }
    if (unfinished && underWay == UnderWay::Refused)
        throw FileError(ErrorNumber::FileAlreadyOpen, *unfinished);
}

void MakeFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(Reach(path));
    if (!QDir().mkdir(folder))
        Fail(path);
    FlushFolder(folder);
}

bool IsWorkFile(const QString& name)
{
    return name.startsWith(u'.') &&
           (name.endsWith(DraftEnding) || name.endsWith(PartEnding) || name.endsWith(RecordEnding) ||
            name.endsWith(LockEnding) || name.endsWith(LockHelperEnding));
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
