#include "wifihost/installation.h"

#include <QDir>
#include <QSettings>

namespace quillon {

Installation ReadInstallation(const QString& folder)
{
    const QSettings file(QDir(folder).filePath("Quillon.ini"), QSettings::IniFormat);
    return {.defaultPassword = file.value("DefaultPassword").toString(),
            .supportHost = file.value("SupportHost").toString()};
}

} // namespace quillon
