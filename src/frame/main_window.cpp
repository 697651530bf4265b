/*
 * Ties the toolbar, the child area and the menus into one window and keeps title, toolbar and menu
 * bar in step with the child at work. A change in the child area or in the printer's holding state
 * leads to Refresh, which works out the caption, refreshes the parts and lets ShowMenus choose the
 * titles for the bar. Edit commands go to the working child, and a request to close goes to
 * lifetime_, which decides. The start screen doubles as the about box and is centred again at
 * every resize of the area.
 */
#include "frame/main_window.h"

#include "controls/events.h"
#include "controls/look.h"
#include "controls/twips.h"
#include "frame/errors.h"
#include "frame/progress.h"
#include "frame/start_screen.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QVBoxLayout>

#include <new>

namespace volley {
namespace {

/// To the control that has the focus within `window`.
void SendKeys(const QWidget& window, QKeyCombination keys)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, keys.key(), keys.keyboardModifiers());
        // Looked up afresh for the release, since the press may have moved the focus. With no
        // focus nothing is sent.
        if (QWidget* control = window.focusWidget())
            QCoreApplication::sendEvent(control, &event);
    }
}

} // namespace

MainWindow::MainWindow(Workspace& workspace) : workspace_(workspace), status_(new ProgressWindow(this))
{
    setObjectName("Mainmenu");
    ReserveMenuKeys(*this);
    setWindowIcon(Picture("ball"));
    setCentralWidget(new QWidget);
    auto* column = new QVBoxLayout(centralWidget());
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(toolbar_);
    column->addWidget(area_, 1);

    Register(WindowId::StartScreen, [this] { return new StartScreen(workspace_, *this, teams_); });
    OnEvent(area_->viewport(), QEvent::Resize, [this](QEvent&) {
        PlaceStartScreen();
        return false;
    });
    // Qt rewrites the title for a maximised child, and puts back one that may be long out of date.
    OnEvent(this, QEvent::WindowTitleChange, [this](QEvent&) {
        // This does not go round for ever: Qt ignores a title equal to the present one. It relies
        // on caption_ being current before a title is set, so Refresh fills caption_ first.
        setWindowTitle(caption_);
        return false;
    });
    // Queued: a window cannot be taken away in the middle of another's activation.
    connect(
        area_, &ChildArea::Changed, this,
        [this] {
            // An empty Current() differs from StartScreen too, so the start screen also goes when
            // no child is current.
            if (Current() != WindowId::StartScreen)
                Close(WindowId::StartScreen);
        },
        Qt::QueuedConnection);

    connect(area_, &ChildArea::Changed, this, &MainWindow::Refresh);
    connect(&workspace_.printer, &Printer::HoldingChanged, this, &MainWindow::Refresh);
    connect(area_, &ChildArea::Closed, this, [this](WindowId id) {
        if (id == WindowId::TeamForm)
            Attempt(this, [this] { teams_.FinishClosing(); });
    });
    Refresh();
}

MainWindow::~MainWindow()
{
    // The children go first, while this is still the Shell that they know.
    area_->disconnect(this);
    // A printer signal that came while the children are destroyed would otherwise reach Refresh,
    // which reads area_.
    workspace_.printer.disconnect(this);
    hide();
    // Left to Qt, the area would go only in the base destructor, after teams_, menus_ and
    // lifetime_. Deleting it here also takes it from its parent, so it is not deleted twice.
    delete area_;
}

void MainWindow::Connect(StatisticsService& statistics, PrintService& printing)
{
    statistics_ = &statistics;
    printing_ = &printing;
}

// Cut and Paste always travel as keystrokes to the focused control; Copy does so only when the
// child's own Copy() returns false. No menu bar entry may have one of these keys as its shortcut,
// or the filter from ReserveMenuKeys would swallow the press.
void MainWindow::Run(Edit command)
{
    ChildWindow* window = area_->WorkingChild();
    if (!window)
        return;
    switch (command) {
    case Edit::Print: return window->Print();
    case Edit::Cut: return SendKeys(*window, Qt::SHIFT | Qt::Key_Delete);
    case Edit::Paste: return SendKeys(*window, Qt::SHIFT | Qt::Key_Insert);
    case Edit::Copy:
        if (!window->Copy())
            SendKeys(*window, Qt::CTRL | Qt::Key_Insert);
    }
}

void MainWindow::ShowAboutBox()
{
    try {
        Show(WindowId::StartScreen);
        // Only after Show, because the screen has no frame to move until it has been loaded.
        PlaceStartScreen();
    } catch (const std::bad_alloc&) {
        ShowDialogFailure(this, "About");
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Refused first, so that the window stays open if Exit fails before it gives an answer.
    event->ignore();
    Attempt(this, [&] { event->setAccepted(lifetime_.Exit()); });
}

void MainWindow::Refresh()
{
    caption_ = workspace_.open ? "VexloStats : " + workspace_.open->files.TeamPath() : "VexloStats";
    if (const ChildWindow* working = area_->WorkingChild(); working && working->parentWidget()->isMaximized())
        caption_ += " - [" + working->windowTitle() + u']';
    setWindowTitle(caption_);
    toolbar_->Refresh();
    menus_.Refresh();
    ShowMenus();
}

void MainWindow::ShowMenus()
{
    const ChildWindow* working = area_->WorkingChild();
    const bool own = working && !working->OwnMenus().Titles().isEmpty();
    QList<QAction*> titles;
    for (const QMenu* menu : own ? working->OwnMenus().Titles() : menus_.Titles())
        titles << menu->menuAction();
    // The bar is rebuilt only when its titles differ. What stands on it also decides which keys
    // ReserveMenuKeys claims, so a child with menus of its own brings its own shortcuts.
    if (titles != menuBar()->actions()) {
        menuBar()->clear();
        menuBar()->addActions(titles);
    }
}

void MainWindow::PlaceStartScreen()
{
    if (QMdiSubWindow* frame = area_->FrameOf(WindowId::StartScreen)) {
        // In a width of 800, a frame of 600 leaves 200 and starts at 100; one of 900 leaves -100
        // and is held at 0, so its left edge stays in view.
        const QSize spare = QSize(width(), height() - 2 * Pixels(1000)) - frame->size();
        frame->move(std::max(0, spare.width() / 2), std::max(0, spare.height() / 2));
    }
}

} // namespace volley
