#include "wifihost/hosted_network.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace quillon {
namespace {

/// Empty when there is no such program. An empty or relative entry of PATH would lead into the current folder.
QString FindOnPath(const QString& name)
{
    QStringList folders = qEnvironmentVariable("PATH").split(QDir::listSeparator());
    folders.removeIf(QDir::isRelativePath);
    return folders.isEmpty() ? QString() : QStandardPaths::findExecutable(name, folders);
}

bool Launch(const QString& name, const QStringList& arguments)
{
    const QString program = FindOnPath(name);
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

} // namespace

bool HostedNetwork::Start(const Credentials& credentials) const
{
    if (credentials.hostName.contains(u'"') || credentials.password.contains(u'"'))
        return false;
    return RunNetsh({"wlan", "set", "hostednetwork", "mode=allow", "ssid=" + credentials.hostName,
                     "key=" + credentials.password}) &&
           Launch("netsh", {"wlan", "start", "hostednetwork"});
}

bool HostedNetwork::Stop() const
{
    return RunNetsh({"wlan", "stop", "hostednetwork"});
}

bool HostedNetwork::ShowSharingCenter()
{
    return Launch("control.exe", {"/name", "Microsoft.NetworkAndSharingCenter"});
}

bool HostedNetwork::RunNetsh(const QStringList& arguments) const
{
    const QString program = FindOnPath("netsh");
    if (program.isEmpty())
        return false;

    QProcess netsh;
    netsh.start(program, arguments);
    if (netsh.waitForFinished(static_cast<int>(patience_.count())))
        return netsh.exitStatus() == QProcess::NormalExit && netsh.exitCode() == 0;
    netsh.kill();
    netsh.waitForFinished();
    return false;
}

} // namespace quillon
