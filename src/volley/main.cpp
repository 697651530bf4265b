// volley [team file]
#include "controls/look.h"
#include "core/files/file_error.h"
#include "core/settings/installation.h"
#include "volley/program.h"

#include <QApplication>

#include <optional>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    volley::ApplyLook();

    volley::Desktop desktop;
    std::optional<volley::Program> program;
    try {
        program.emplace(desktop);
    } catch (const std::exception&) {
        volley::Installation installation;
        try {
            installation = volley::ReadInstallation(volley::InstallationFile);
        } catch (const volley::FileError&) {
            // A look at the file that fails again leaves the built-in values to say where help is.
        }
        volley::ShowStartUpProblem(installation);
        return 1;
    }
    return program->Start(QApplication::arguments().mid(1).join(u' ')) ? QApplication::exec() : 0;
}
