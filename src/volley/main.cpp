// volley [team file]
#include "controls/look.h"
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
        volley::ShowStartUpProblem(volley::ReadInstallation(volley::InstallationFile));
        return 1;
    }
    return program->Start(QApplication::arguments().mid(1).join(u' ')) ? QApplication::exec() : 0;
}
