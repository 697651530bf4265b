// Runs the tests offscreen, on a laptop's screen and in a locale that writes numbers and dates differently.
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);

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
