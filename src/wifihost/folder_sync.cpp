#include "wifihost/folder_sync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace quillon {

void SyncFolder([[maybe_unused]] const QString& folder)
{
#ifndef Q_OS_WIN
    const int handle = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        fsync(handle);
        close(handle);
    }
#endif
}

bool MakeFolders(const QString& folder)
{
    QStringList missing;
    for (QString each = QDir::cleanPath(folder); !QFileInfo::exists(each) && !missing.contains(each);
         each = QFileInfo(each).path())
        missing << each;
    if (!QDir().mkpath(folder))
        return false;
    for (const QString& made : missing)
        SyncFolder(QFileInfo(made).path());
    return true;
}

} // namespace quillon
