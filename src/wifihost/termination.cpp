#include "wifihost/termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>

namespace quillon {

void CloseOnTermination(QWidget& window)
{
    // A signal handler may not touch Qt, so it only wakes the event loop through a pair of sockets.
    static int sockets[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
        return;

    auto* notifier = new QSocketNotifier(sockets[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [notifier, &window] {
        notifier->setEnabled(false);
        window.close();
        QCoreApplication::exit();
    });
    for (const int number : {SIGTERM, SIGHUP})
        std::signal(number, [](int) { shutdown(sockets[1], SHUT_WR); });
}

} // namespace quillon
