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

/// Whether the folder lists something of these kinds under the name, in any case. A look at the file itself says
/// "missing" for whatever the disk fails to tell; the listing is a second opinion.
bool IsListed(const QString& path, QDir::Filters kinds)
{
    const QFileInfo wanted(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (wanted.fileName().isEmpty())
        return false;
    const QStringList names =
        QDir(Locate(wanted.path()))
            .entryList(kinds | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    return std::ranges::any_of(names, [&](const QString& name) { return SameText(name, wanted.fileName()); });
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
    std::optional<Found> found;
    ForEachName(folder->path, [&](const fs::directory_entry&, const QString& name) {
        if (!found && SameText(name, wanted.fileName())) {
            const QString spelt = QDir(folder->path).filePath(name);
            found = Found{spelt, KindAsSpelt(spelt).value_or(fs::file_type::unknown)};
        }
    });
    return found;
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
    if (path.isEmpty() || IsOnAbsentDrive(path) || QFileInfo::exists(path))
        return path;

    const QFileInfo wanted(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (wanted.fileName().isEmpty())
        return path;
    const QDir folder(Locate(wanted.path()));
    const QStringList names = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
    const auto spelt =
        std::ranges::find_if(names, [&](const QString& name) { return SameText(name, wanted.fileName()); });
    const bool keep = spelt == names.end() || names.contains(wanted.fileName());
    return QDir::toNativeSeparators(folder.filePath(keep ? wanted.fileName() : *spelt));
}

bool FolderExists(const QString& path)
{
    return !IsOnAbsentDrive(path) && (QFileInfo(Locate(path)).isDir() || IsListed(path, QDir::Dirs));
}

std::optional<Found> Look(const QString& path)
{
    if (IsOnAbsentDrive(path))
        return std::nullopt;
    return Find(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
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
    QStringList names = QDir(Locate(folder)).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    names.removeIf(IsWorkFile);
    return names;
}

} // namespace volley
