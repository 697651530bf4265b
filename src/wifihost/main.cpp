// Quillon: turns this computer into a Wi-Fi access point, so that a tablet can show its screen.
#include "wifihost/host_window.h"
#include "wifihost/installation.h"
#include "wifihost/termination.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>

namespace {

/// Fusion, with plain captions on the buttons of its message boxes, as the main program has them.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
};

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QApplication::setApplicationName("Quillon");
    QApplication::setStyle(new Style);
    QApplication::setWindowIcon(QIcon(":/quillon.svg"));

    quillon::HostWindow window(quillon::ReadInstallation(QApplication::applicationDirPath()));
#ifdef Q_OS_UNIX
    quillon::CloseOnTermination(window);
#endif
    window.show();
    return QApplication::exec();
}
