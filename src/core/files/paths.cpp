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
    return !IsOnAbsentDrive(path) && QFileInfo::exists(Locate(path));
}

bool FolderExists(const QString& path)
{
    return !IsOnAbsentDrive(path) && QFileInfo(Locate(path)).isDir();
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
