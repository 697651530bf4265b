// host.dat in the current folder: the network's name and password, and the window's place and size.
#pragma once

#include "wifihost/hosted_network.h"
#include "wifihost/placement.h"

#include <QRect>
#include <QString>

#include <optional>

namespace quillon {

struct HostFile {
    /// Absent unless the whole file could be read.
    std::optional<Credentials> credentials;
    /// As much as was read before the file ended or failed.
    StoredPlace place;
    /// Why a file that is there, or the key to its password, could not be read. What it holds may be sound, and
    /// nothing is to be written over it.
    std::optional<QString> failure;
};

HostFile ReadHostFile();

/// Replaces the file in one step; `window` is the outer rectangle in pixels. A failure leaves the file as it was.
void WriteHostFile(const Credentials& credentials, const QRect& window);

/// Whether one line of the file, which is in Windows-1252, can hold `text`.
bool FitsHostFile(const QString& text);

} // namespace quillon
