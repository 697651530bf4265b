// Runs the tests offscreen, on a laptop's screen and in a locale that writes numbers and dates differently.
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>

namespace {

void Log(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        std::cerr << message.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);

    qInstallMessageHandler(Log);

    const QTemporaryDir home;
    const QByteArray screen = home.filePath("screen.json").toLocal8Bit();
    std::ofstream(screen.constData()) << R"({"screens": [{"name": "laptop", "width": 1366, "height": 768,
                                             "logicalDpi": 96, "logicalBaseDpi": 96}]})";
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen);
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());

    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    return RUN_ALL_TESTS();
}
