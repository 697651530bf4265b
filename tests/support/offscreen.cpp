/*
 * Sets up the surroundings of the test program, a fixed screen, a temporary home and no print
 * server, and then creates the application in them.
 */
#include "support/offscreen.h"

#include <fstream>
#include <iostream>

namespace volley {
namespace {

void Log(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        std::cerr << message.toStdString() << '\n';
}

} // namespace

OffscreenApplication::OffscreenApplication(int& argc, char** argv)
{
    // Installed first, so that messages from the application's own start pass through Log as well.
    qInstallMessageHandler(Log);

    const QByteArray screen = home_.filePath("screen.json").toLocal8Bit();
    std::ofstream(screen.constData()) << R"({"screens": [{"name": "laptop", "width": 1366, "height": 768,
                                             "logicalDpi": 96, "logicalBaseDpi": 96}]})";
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen);
    qputenv("XDG_CONFIG_HOME", home_.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home_.path().toLocal8Bit());
    // No test is to find a real printer.
    qputenv("CUPS_SERVER", home_.filePath("none").toLocal8Bit());

    // Created only now, because the platform and its screen are read from the environment during
    // construction.
    application_.emplace(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace volley
