/*
 * Reads the installation's settings from an INI file over the defaults that a new Installation
 * already holds.
 */
#include "core/settings/installation.h"

#include "core/files/paths.h"

#include <QSettings>

namespace volley {

Installation ReadInstallation(const QString& path)
{
    // Pairs each key with the member it fills, so a further setting needs just a field and an
    // entry here.
    constexpr std::pair<const char*, QString Installation::*> Keys[] = {
        {"webHost", &Installation::webHost},
        {"supportAddress", &Installation::supportAddress},
        {"supportTelephone", &Installation::supportTelephone},
        {"instructionsFile", &Installation::instructionsFile},
        {"videoAddress", &Installation::videoAddress},
    };
    const QSettings file(Locate(path), QSettings::IniFormat);
    Installation installation;
    // Joining the list again turns "a,b" into "a, b".
    for (const auto& [key, value] : Keys) {
        // A value with commas comes back as a list.
        if (file.contains(key))
            installation.*value = file.value(key).toStringList().join(", ");
    }
    return installation;
}

} // namespace volley
