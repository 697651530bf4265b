#include "core/files/paths.h"

#include "core/files/file_error.h"
#include "core/files/files.h"
#include "core/text/fields.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace volley {
namespace {

qsizetype NameStart(const QString& path)
{
    return QDir::fromNativeSeparators(path).lastIndexOf(u'/') + 1;
}

QString Canonical(const QString& path)
{
    const QFileInfo found(Locate(path));
    return found.exists() ? found.canonicalFilePath() : QDir::cleanPath(found.absoluteFilePath());
}

namespace fs = std::filesystem;

fs::path NativePath(const QString& path)
{
    return fs::path(path.toStdU16String());
}

[[noreturn]] void Throw(std::error_code error, const QString& path, bool folder)
{
    const ErrorNumber number = NumberOfSystemError(error.value());
    throw FileError(folder && number == ErrorNumber::FileNotFound ? ErrorNumber::PathNotFound : number, path);
}

/// The name as text; nothing when its bytes spell none, as a file named under another code page can leave them.
std::optional<QString> TextOf(const fs::path& name)
{
    try {
        return QString::fromStdU16String(name.u16string());
    } catch (const fs::filesystem_error&) {
        return std::nullopt;
    }
}

/// Each name in the folder, read whole, with its kind as the listing tells it. A folder that is missing throws too. A
/// name that spells no text is passed over, as the file dialog passes it over: it is none that the program looks for,
/// and none that it could hand back to the system.
void ForEachName(const QString& folder, const std::function<void(const fs::directory_entry&, const QString&)>& use)
{
    std::error_code error;
    for (fs::directory_iterator entry(NativePath(folder), error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        if (const std::optional<QString> name = TextOf(entry->path().filename()))
            use(*entry, *name);
    }
    if (error)
        Throw(error, folder, true);
}

/// The kind of what `path` names as it is spelt, through a link; nothing when the system finds no such name.
std::optional<fs::file_type> KindAsSpelt(const QString& path)
{
    std::error_code error;
    fs::file_status status = fs::symlink_status(NativePath(path), error);
    if (!error && fs::is_symlink(status)) {
        status = fs::status(NativePath(path), error);
        // A link bears the name, whether or not it leads anywhere.
        return error ? fs::file_type::symlink : status.type();
    }
    if (status.type() == fs::file_type::not_found)
        return std::nullopt;
    if (error)
        Throw(error, path, false);
    return status.type();
}

/// `path`, clean and absolute, found without regard to case.
std::optional<Found> Find(const QString& path)
{
    if (const std::optional<fs::file_type> kind = KindAsSpelt(path))
        return Found{path, *kind};
    const QFileInfo wanted(path);
    if (wanted.fileName().isEmpty())
        return std::nullopt;
    // Spelt otherwise on disk, here or in a folder above.
    const std::optional<Found> folder = Find(wanted.path());
    if (!folder || folder->kind != fs::file_type::directory)
        return std::nullopt;
    std::optional<QString> first;
    ForEachName(folder->path, [&](const fs::directory_entry&, const QString& name) {
        if (SameText(name, wanted.fileName()) && (!first || name < *first))
            first = name;
    });
    if (!first)
        return std::nullopt;
    const QString spelt = QDir(folder->path).filePath(*first);
    return Found{spelt, KindAsSpelt(spelt).value_or(fs::file_type::unknown)};
}

} // namespace

QString FolderPath(const QString& folder)
{
    QString path = IsOnAbsentDrive(folder) ? folder : QDir::cleanPath(QDir(folder).absolutePath());
    if (!path.endsWith(u'/') && !path.endsWith(u'\\'))
        path += u'/';
    return QDir::toNativeSeparators(path);
}

QString JoinPath(const QString& folder, const QString& name)
{
    return FolderPath(folder) + name;
}

QString FolderOf(const QString& path)
{
    return FolderPath(path.left(NameStart(path)));
}

QString NameOf(const QString& path)
{
    return path.mid(NameStart(path));
}

QString Locate(const QString& path)
{
    if (path.isEmpty() || IsOnAbsentDrive(path))
        return path;
    if (const std::optional<Found> found = Look(path))
        return QDir::toNativeSeparators(found->path);
    const QFileInfo wanted(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (wanted.fileName().isEmpty())
        return path;
    return QDir::toNativeSeparators(QDir(Locate(wanted.path())).filePath(wanted.fileName()));
}

bool FolderExists(const QString& path)
{
    const std::optional<Found> found = Look(path);
    return found && found->IsFolder();
}

std::optional<Found> Look(const QString& path)
{
    if (IsOnAbsentDrive(path))
        return std::nullopt;
    return Find(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

bool MayBeThere(const QString& path)
{
    try {
        return Look(path).has_value();
    } catch (const FileError&) {
        return true;
    }
}

namespace {

/// The names in `folder`, read whole, that `keep` takes.
QStringList NamesIn(const QString& folder, const std::function<bool(const fs::directory_entry&, const QString&)>& keep)
{
    const std::optional<Found> found = Look(folder);
    if (!found)
        throw FileError(ErrorNumber::PathNotFound, folder);
    QStringList names;
    ForEachName(found->path, [&](const fs::directory_entry& entry, const QString& name) {
        if (keep(entry, name))
            names << name;
    });
    return names;
}

} // namespace

QStringList ListNames(const QString& folder)
{
    return NamesIn(folder, [](const fs::directory_entry&, const QString& name) { return !IsWorkFile(name); });
}

QStringList ReadFolder(const QString& folder, const QString& pattern)
{
    QStringList names = NamesIn(folder, [&pattern](const fs::directory_entry& entry, const QString& name) {
        std::error_code error;
        return !entry.is_directory(error) && QDir::match(pattern, name) && !IsWorkFile(name);
    });
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool SamePath(const QString& a, const QString& b)
{
    return Canonical(a) == Canonical(b);
}

bool IsOnAbsentDrive([[maybe_unused]] const QString& path)
{
#ifdef Q_OS_WIN
    return false;
#else
    return path.size() >= 2 && path[0].isLetter() && path[1] == u':';
#endif
}

QStringList ListFiles(const QString& folder, const QString& pattern)
{
    if (IsOnAbsentDrive(folder))
        return {};
    QStringList names = ReadFolder(folder, pattern);
    names.removeIf([&folder](const QString& name) { return QFileInfo(JoinPath(folder, name)).isHidden(); });
    return names;
}

} // namespace volley
