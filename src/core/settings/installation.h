// What differs from one installation to the next: the optional file volley.ini.
#pragma once

#include <QString>
#include <QUrl>

namespace volley {

struct Installation {
    QString webHost = "www.example.com";
    QString supportAddress = "www.example.com/support";
    QString supportTelephone = "555-0100";
    QString instructionsFile = "instructions.txt";
    QString videoAddress = "https://www.example.com/video";

    /// The page at `path` on the web host.
    QUrl WebPage(const QString& path) const { return {"http://" + webHost + path}; }
};

/// A missing file, and each missing key, leaves the values above. A look at the file that fails throws FileError.
Installation ReadInstallation(const QString& path);

} // namespace volley
