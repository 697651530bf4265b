// The settings that come with an installation of Quillon, kept in Quillon.ini beside the program.
#pragma once

#include <QString>

namespace quillon {

struct Installation {
    QString defaultPassword;
    QString supportHost;
};

/// Reads the Quillon.ini of `folder`. What it lacks is empty.
Installation ReadInstallation(const QString& folder);

} // namespace quillon
