#include "controls/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

#include <thread>

namespace volley {

QDate Desktop::Today() const
{
    return QDate::currentDate();
}

void Desktop::Pause(std::chrono::milliseconds length)
{
    std::this_thread::sleep_for(length);
}

void Desktop::Beep()
{
    QApplication::beep();
}

bool Desktop::Start(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool Desktop::Open(const QUrl& address)
{
    // The desktop takes the request, and reports success, even for a file that is not there.
    if (address.isLocalFile() && !QFileInfo::exists(address.toLocalFile()))
        return false;
    return QDesktopServices::openUrl(address);
}

} // namespace volley
