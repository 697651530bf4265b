// Preloaded into an unchanged Qt program, this ends it as soon as it has drawn its window and has nothing more to do.
// It first prints the window's title and the state of the process.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

void EndWhenIdle()
{
    if (QThread::currentThread()->loopLevel() == 0)
        return QTimer::singleShot(0, EndWhenIdle);

    while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
    }
    if (const QWidget* window = QApplication::activeWindow())
        std::cout << window->windowTitle().toStdString() << '\n' << std::ifstream("/proc/self/status").rdbuf();
    std::cout.flush();
    std::_Exit(QApplication::activeWindow() ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(EndWhenIdle)
