// volley [team file]
#include "controls/look.h"
#include "volley/program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    volley::ApplyLook();

    volley::Desktop desktop;
    volley::Program program(desktop);
    return program.Start(QApplication::arguments().mid(1).join(u' ')) ? QApplication::exec() : 0;
}
