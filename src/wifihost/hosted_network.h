// The system's hosted Wi-Fi network, worked through netsh and the Control Panel.
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

namespace quillon {

struct Credentials {
    QString hostName;
    QString password;
};

/// Programs are looked for on PATH, never in the current folder, and are started without a shell.
/// Each call is false when its program cannot be started or, if it is waited for, fails or takes too long.
class HostedNetwork {
public:
    /// `patience` is the longest wait for one command.
    explicit HostedNetwork(std::chrono::milliseconds patience = std::chrono::seconds(15)) : patience_(patience) {}

    /// Waits until the name and password are set, then starts the network without waiting.
    /// Runs nothing if either holds a double quote, which netsh would take for the end of the value.
    [[nodiscard]] bool Start(const Credentials& credentials) const;

    /// Waits until the network is stopped.
    [[nodiscard]] bool Stop() const;

    /// Opens the Control Panel page on which the network shows.
    [[nodiscard]] static bool ShowSharingCenter();

private:
    bool RunNetsh(const QStringList& arguments) const;

    std::chrono::milliseconds patience_;
};

} // namespace quillon
