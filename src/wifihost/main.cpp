// Quillon: turns this computer into a Wi-Fi access point, so that a tablet can show its screen.
#include "wifihost/host_window.h"
#include "wifihost/installation.h"
#include "wifihost/termination.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QApplication::setApplicationName("Quillon");
    QApplication::setStyle("Fusion");
    QApplication::setWindowIcon(QIcon(":/quillon.svg"));

    quillon::HostWindow window(quillon::ReadInstallation(QApplication::applicationDirPath()));
#ifdef Q_OS_UNIX
    quillon::CloseOnTermination(window);
#endif
    window.show();
    return QApplication::exec();
}
