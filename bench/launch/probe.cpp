// Preloaded into an unchanged Qt program, this ends it as soon as it has drawn its window and has nothing more to do.
// It first prints the window's title and the state of the process.
#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

void EndWhenIdle()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    const auto shown = std::ranges::find_if(windows, &QWindow::isExposed);
    if (QThread::currentThread()->loopLevel() == 0 || shown == windows.end())
        return QTimer::singleShot(0, EndWhenIdle);

    do {
        QGuiApplication::sync();
    } while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents));
    std::cout << (*shown)->title().toStdString() << '\n' << std::ifstream("/proc/self/status").rdbuf() << std::flush;
    std::_Exit(EXIT_SUCCESS);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(EndWhenIdle)
