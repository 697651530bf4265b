#include "core/files/paths.h"

#include "core/text/fields.h"

#include <QDir>
#include <QFileInfo>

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

bool Exists(const QString& path)
{
    return !IsOnAbsentDrive(path) && (QFileInfo::exists(Locate(path)) || IsListed(path, QDir::AllEntries));
}

bool FolderExists(const QString& path)
{
    return !IsOnAbsentDrive(path) && (QFileInfo(Locate(path)).isDir() || IsListed(path, QDir::Dirs));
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
    return QDir(Locate(folder)).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

} // namespace volley
