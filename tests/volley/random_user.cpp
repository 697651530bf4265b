/*
 * Drives a Qt program with random input, one event at a time, each time its event loop is about to
 * wait. Step sends the next closure from a queue, and when the queue is empty, Act picks the front
 * window and queues a decision about it: answer a dialog, close the window or do some random
 * action. Those actions mostly queue further mouse and key closures, which later Steps send. All
 * choices draw from one seeded generator, so a draw added or removed anywhere changes the rest of
 * a run with the same seed. An alarm aborts the process if the next Step is too long in coming.
 */
#include "random_user.h"

#include "frame/toolbar.h"
#include "support/printing.h"

#include <QPrintDialog>
#include <QTest>
#include <QtWidgets>

#include <csignal>
#include <unistd.h>

namespace volley {
namespace {

/// A program that takes no input for this long hangs.
constexpr int PatienceSeconds = 120;
/// One that is still running after this many attempts to exit has trapped its user.
constexpr int ExitAttempts = 1000;

// clang-format off
constexpr const char* Texts[] = {
    "0", "1", "2", "3", "7", "15", "25", "26", "101", "-3", ".5", "32768", "99999999999", "1e39", "10/14/26", "2/30/99",
    "12/31/9999", "4:30 PM", "23:59", "Ann", "Owls", "Opponents", "TEAM", "ALL", "Deleted", "Forfeit", "traded", "#",
    "Games Back", "a|b~c", "<CF>", "<1>", ":end:", ":next:", "Zoë & Ωmega", "\"a,b\"", " ", "*",
    "A text that runs on for very much longer than any box or any column has room for"};

/// None of these has a folder part.
constexpr const char* Answers[] = {"", "1", "3", "99", "-1", "copy", "copy", "Owls", "a|b~c", " Zoë ", ":end:"};
constexpr const char* FileNames[] = {"", "one", "two", "copy", "new team", "x.5", "a|b", "none/x", "*.st*", "*.bak"};

// AnyOf draws evenly over the entries, so a repeated one weighs more: Return is 3 of these 29.
constexpr QKeyCombination Keys[] = {
    Qt::Key_Return, Qt::Key_Return, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Tab, Qt::SHIFT | Qt::Key_Backtab,
    Qt::Key_Escape, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_Up, Qt::Key_Down,
    Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown,
    Qt::SHIFT | Qt::Key_Down, Qt::SHIFT | Qt::Key_Right, Qt::CTRL | Qt::Key_End, Qt::CTRL | Qt::Key_Tab,
    Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_V, Qt::CTRL | Qt::Key_X, Qt::CTRL | Qt::Key_Z};
// clang-format on

/// The controls that can be seen, each as often as it deserves the user's attention.
void CollectControls(QWidget& widget, QWidgetList& controls)
{
    // A disabled widget drops out with all that it holds.
    if (!widget.isEnabled())
        return;
    // Marks where this widget's own part of the list begins. If the list has grown past it after
    // the children, the widget is a mere container and is left out; if no child was taken, the
    // widget itself stands in for them.
    const qsizetype before = controls.size();
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->isWindow())
            CollectControls(*child, controls);
    }
    if (controls.size() > before || widget.visibleRegion().isEmpty())
        return;
    const bool holdsItems = qobject_cast<QAbstractItemView*>(widget.parent()) != nullptr;
    // The copies are weights for AnyOf. An item view's direct child, such as its viewport, beside
    // one button and one label gives 24 + 4 + 1 = 29 entries, so the list is hit 24 times in 29.
    controls.insert(before, holdsItems ? 24 : qobject_cast<QLabel*>(&widget) ? 1 : 4, &widget);
}

void CollectCommands(const QWidget& menu, QList<QAction*>& commands)
{
    for (QAction* entry : menu.actions()) {
        if (!entry->isVisible() || !entry->isEnabled() || entry->isSeparator())
            continue;
        if (QMenu* submenu = entry->menu()) {
            // Runs whatever handlers prepare the menu for opening, as it is never really opened
            // here. This has to come before the recursion, which looks at which entries are
            // visible and enabled.
            emit submenu->aboutToShow();
            CollectCommands(*submenu, commands);
        } else {
            commands << entry;
        }
    }
}

// Climbs from nameless parts, and from Qt's own such as "qt_scrollarea_viewport", to the nearest
// parent with a name of its own. A topmost object without a name gives its class name, and null
// gives an empty text.
QString NameOf(const QObject* object)
{
    while (object && object->parent() && (object->objectName().isEmpty() || object->objectName().startsWith("qt_")))
        object = object->parent();
    return !object ? "" : object->objectName().isEmpty() ? object->metaObject()->className() : object->objectName();
}

} // namespace

RandomUser::RandomUser(unsigned seed, const QString& diary) : random_(seed), diary_(diary)
{
    // Unbuffered, so that a note is already in the file when the action after it aborts the
    // process.
    diary_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    std::signal(SIGALRM, [](int) { std::abort(); });
    qApp->installEventFilter(this);
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // Dialogs run nested loops on this same dispatcher, so the one connection serves them too. The
    // flag keeps at most one Step waiting in Qt's queue, however often the loop gets ready to
    // block before that Step is delivered.
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (!std::exchange(stepPosted_, true))
            QMetaObject::invokeMethod(this, &RandomUser::Step, Qt::QueuedConnection);
    });
}

RandomUser::~RandomUser()
{
    // Cancels the pending alarm, which would otherwise abort the process after the user is gone.
    alarm(0);
}

void RandomUser::Begin(QWidget& mainWindow, int actions)
{
    mainWindow_ = &mainWindow;
    // The count runs on from one Begin to the next, so the limit is set from where it stands:
    // after 500 actions, another 500 end at 1000.
    leavesAt_ = count_ + actions;
    // The Game Form, which has most to offer; the Team Form, the Stat Viewer and the planner.
    errand_ = "GroupPushForm_" + AnyOf(QStringList{"2", "2", "2", "1", "3", "0"});
    // Events left over from an earlier program must not reach this one.
    events_.clear();
}

bool RandomUser::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // True swallows the event. Only Look lifts this, for the length of one repaint.
    return !looking_ && (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest);
}

void RandomUser::Step()
{
    // Cleared before anything is sent: an event may open a dialog whose loop runs inside send(),
    // and that loop can only post its own Step if the flag is down.
    stepPosted_ = false;
    // Each Step replaces the alarm of the one before, so the time limit holds for the gap between
    // two Steps and not for the whole run.
    alarm(PatienceSeconds);
    if (!mainWindow_ || !mainWindow_->isVisible())
        return QCoreApplication::exit();
    if (events_.empty())
        return Act();
    // Taken off the queue before it is called, since a nested Step may pop and push events while
    // this call is still running.
    const std::function<void()> send = std::move(events_.front());
    events_.pop_front();
    send();
}

void RandomUser::Act()
{
    QWidget& window = FrontWindow();
    // With no window manager, nobody else hands the focus on.
    if (window.windowType() != Qt::Popup && QApplication::activeWindow() != &window) {
        window.activateWindow();
        // An empty event costs one more turn of the loop, in which the activation can take effect
        // before the window is used.
        events_.push_back([] {});
    }
    if (OneIn(20))
        Look(window);
    // With leavesAt_ at 500, attempts to leave begin at action 501, and action 1501 is fatal.
    if (++count_ > leavesAt_ + ExitAttempts)
        qFatal("There is no way out of the program.");

    // Decided in a later Step, when the window may have been closed or deleted; the action then
    // counts but does nothing. Dialogs are tested for before leaving is, so they are still
    // answered once the user wants out. Even then one turn in three goes on working.
    events_.push_back([this, front = QPointer(&window)] {
        if (!front || !front->isVisible())
            return;
        if (auto* message = qobject_cast<QMessageBox*>(front))
            AnswerMessage(*message);
        else if (auto* input = qobject_cast<QInputDialog*>(front))
            AnswerInput(*input);
        else if (auto* print = qobject_cast<QPrintDialog*>(front))
            AnswerPrintDialog(*print);
        else if (front->objectName() == "frmCmnDlg")
            AnswerFileDialog(static_cast<QDialog&>(*front));
        else if (count_ > leavesAt_ && !OneIn(3))
            Leave(*front);
        else
            Work(*front);
    });
}

void RandomUser::Look(QWidget& window)
{
    const QScopedValueRollback looking(looking_, true);
    // repaint() paints before it returns, so the painting is over when the flag falls back.
    // update() would only ask for a paint that the filter then swallows.
    window.repaint();
}

void RandomUser::Note(const QString& action, const QObject* object)
{
    // The action and the name are filled in by a single arg call, so a "%3" within a typed text is
    // not taken for a place to fill. simplified() turns line breaks into spaces, which keeps a
    // note to one line.
    diary_.write(QString("%1 %2 %3").arg(count_).arg(action, NameOf(object)).simplified().toUtf8() + '\n');
}

QWidget& RandomUser::FrontWindow()
{
    // A popup comes before a modal dialog, as it may have been opened from one, and both come
    // before windows that they keep from getting input.
    for (QWidget* window : {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
        if (window)
            return *window;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Each other window is passed over one time in four, so that the main window gets its
        // turns: with one other window open, a quarter of them.
        if (window != mainWindow_ && window->isVisible() && window->windowType() != Qt::ToolTip && !OneIn(4))
            return *window;
    }
    return *mainWindow_;
}

void RandomUser::Work(QWidget& window)
{
    using Action = void (RandomUser::*)(QWidget&);
    // These must add up to 100, or some rolls would do nothing. A roll of 50 becomes 5 after
    // Click's 45 and -2 after DoubleClick's 7, so it double-clicks.
    static constexpr std::pair<int, Action> Percentages[] = {
        {45, &RandomUser::Click},    {7, &RandomUser::DoubleClick},   {5, &RandomUser::Drag},
        {18, &RandomUser::PressKey}, {12, &RandomUser::TypeText},     {6, &RandomUser::ChooseCommand},
        {2, &RandomUser::Arrange},   {5, &RandomUser::GoBackToErrand}};
    for (int roll = Below(100); const auto& [percent, action] : Percentages) {
        if ((roll -= percent) < 0)
            return (this->*action)(window);
    }
}

void RandomUser::Leave(QWidget& window)
{
    // A window that will not close puts the focus on the button that lets it.
    if (qobject_cast<QPushButton*>(window.focusWidget()) && OneIn(3)) {
        Note("press Space on", window.focusWidget());
        return QueueKey(window, Qt::Key_Space, " ");
    }
    Note("close", &window);
    window.close();
}

void RandomUser::AnswerMessage(QMessageBox& box)
{
    // AnyOf needs at least one choice, because Below divides by their number. QMessageBox adds an
    // OK button itself when it is shown without any.
    QAbstractButton* button = AnyOf(box.buttons());
    Note("answer " + button->text() + " to " + box.windowTitle() + ": " + box.text().left(100));
    button->click();
}

void RandomUser::AnswerInput(QInputDialog& box)
{
    box.setTextValue(AnyOf(Answers));
    // Reads the value back from the box, so the diary holds what the box took.
    Note("answer '" + box.textValue() + "' to " + box.labelText());
    box.done(OneIn(5) ? QDialog::Rejected : QDialog::Accepted);
}

void RandomUser::AnswerFileDialog(QDialog& dialog)
{
    const QString folder = dialog.findChild<QLabel*>("lblOpenPath")->text() + u'/';
    // The closing slash matters: without it, "/tmp/run2" would pass as lying within "/tmp/run".
    if (!folder.startsWith(QDir::currentPath() + u'/'))
        qFatal("The file dialog has strayed to %s.", qPrintable(folder));

    // Mostly a listed file is taken. Otherwise, from a subfolder, a full path may lead back to the
    // current directory. A name already in the box may stay, but not if it holds a wildcard or
    // slash or starts with a dot, as one left from an earlier answer can.
    auto* name = dialog.findChild<QLineEdit*>("txtOpenFile");
    if (const auto* files = dialog.findChild<QListWidget*>("filOpenList"); files->count() > 0 && !OneIn(3))
        name->setText(files->item(Below(files->count()))->text());
    else if (folder != QDir::currentPath() + u'/' && OneIn(2))
        name->setText(QDir::currentPath() + u'/' + AnyOf(FileNames));
    else if (name->text().contains(QRegularExpression(R"([*/\\]|^\.)")) || OneIn(2))
        name->setText(AnyOf(FileNames));

    // Each test is reached only if those before it failed: Cancel gets 1/5, cmdSubDir 4/5 × 1/15,
    // about 5 in 100, cmdMergeAll about 25 and OK about 50. A button that this dialog hides gives
    // way to OK.
    const char* command = OneIn(5) ? "cmdOpenCancel" : OneIn(15) ? "cmdSubDir" : OneIn(3) ? "cmdMergeAll" : "cmdOpenOK";
    auto* button = dialog.findChild<QAbstractButton*>(command);
    if (button->isHidden())
        button = dialog.findChild<QAbstractButton*>("cmdOpenOK");
    Note(dialog.windowTitle() + " '" + name->text() + "'", button);
    button->click();
}

void RandomUser::AnswerPrintDialog(QDialog& dialog)
{
    Note("print", &dialog);
    if (OneIn(3))
        return dialog.reject();
    // SaveAsPdf returns something callable, and the last pair of parentheses runs it at once.
    SaveAsPdf("printed.pdf", Sheet(OneIn(4) ? QPageSize::A7 : QPageSize::Letter,
                                   OneIn(3) ? QPageLayout::Landscape : QPageLayout::Portrait))();
}

void RandomUser::Click(QWidget& window)
{
    const Qt::MouseButton button = OneIn(10) ? Qt::RightButton : Qt::LeftButton;
    const QPoint place = Aim(window, button == Qt::LeftButton ? "click" : "right-click");
    // The pointer arrives with no button down before the press, as a real one would, so that
    // hovering is handled first.
    QueueMouse(window, QEvent::MouseMove, place, Qt::NoButton);
    QueueMouse(window, QEvent::MouseButtonPress, place, button);
    QueueMouse(window, QEvent::MouseButtonRelease, place, button);
}

void RandomUser::DoubleClick(QWidget& window)
{
    const QPoint place = Aim(window, "double-click");
    // Qt makes a double click of two presses that are close in time. The first comes 1000 ms after
    // the last mouse event, which keeps it apart from an earlier click, and the second only 2 ms
    // after the first.
    for (const int delay : {1000, 1}) {
        QueueMouse(window, QEvent::MouseButtonPress, place, Qt::LeftButton, delay);
        QueueMouse(window, QEvent::MouseButtonRelease, place, Qt::LeftButton, 1);
    }
}

void RandomUser::Drag(QWidget& window)
{
    const QPoint from = Aim(window, "drag");
    const QPoint to = Aim(window, "onto");
    QueueMouse(window, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // Two moves with the button held, so that the control sees the pointer travel: from 10,10 to
    // 50,30 it passes 30,20.
    for (const QPoint place : {(from + to) / 2, to})
        QueueMouse(window, QEvent::MouseMove, place, Qt::LeftButton);
    QueueMouse(window, QEvent::MouseButtonRelease, to, Qt::LeftButton);
}

void RandomUser::PressKey(QWidget& window)
{
    QKeyCombination key = AnyOf(Keys);
    if (OneIn(6)) {
        const Qt::Modifier modifier = OneIn(2) ? Qt::CTRL : Qt::ALT;
        key = modifier | Qt::Key(Qt::Key_A + Below(26));
    } else if (OneIn(12)) {
        key = Qt::Key(Qt::Key_F1 + Below(12));
    }
    Note("press " + QKeySequence(key).toString() + " in", QApplication::focusWidget());
    // Looked up by key and modifiers together, so a shortcut such as Ctrl+A finds nothing and is
    // sent with an empty text.
    static const QMap<int, QString> Characters{{Qt::Key_Return, "\r"},
                                               {Qt::Key_Tab, "\t"},
                                               {Qt::Key_Space, " "},
                                               {Qt::Key_Backspace, "\b"},
                                               {Qt::Key_Escape, "\x1b"}};
    QueueKey(window, key, Characters.value(key.toCombined()));
}

void RandomUser::TypeText(QWidget& window)
{
    const QString text = AnyOf(Texts);
    Note("type '" + text + "' in", QApplication::focusWidget());
    // Selecting everything first makes the text replace what is there; otherwise it goes in at the
    // cursor.
    if (OneIn(2))
        QueueKey(window, Qt::CTRL | Qt::Key_A);
    // The key code is that of the capital, as Qt's codes for letters are, while the text keeps the
    // case. "Owls" queues eight events, a press and a release for each letter, and other things
    // can happen in the program between them.
    for (const QChar character : text)
        QueueKey(window, Qt::Key(character.toUpper().unicode()), character);
    if (OneIn(2))
        QueueKey(window, Qt::Key_Return, "\r");
}

void RandomUser::ChooseCommand(QWidget& window)
{
    QList<QAction*> commands;
    if (const auto* bar = window.findChild<QMenuBar*>({}, Qt::FindDirectChildrenOnly))
        CollectCommands(*bar, commands);
    if (commands.isEmpty())
        return Click(window);
    QAction* command = AnyOf(commands);
    Note("choose " + command->text(), command);
    // Runs within this Step, not from the queue. If the command opens a dialog, nested Steps work
    // it before trigger() returns.
    command->trigger();
}

void RandomUser::GoBackToErrand(QWidget& window)
{
    const auto* ribbon = window.findChild<QAbstractButton*>(errand_);
    // A checked ribbon needs no click, and another window may not have it at all; the turn then
    // becomes an ordinary click.
    if (!ribbon || ribbon->isChecked())
        return Click(window);
    Note("click", ribbon);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QueueMouse(window, type, ribbon->mapTo(&window, ribbon->rect().center()), Qt::LeftButton);
}

void RandomUser::Arrange(QWidget& window)
{
    static constexpr const char* Changes[] = {"close",         "close",      "showMinimized",
                                              "showMaximized", "showNormal", "setFocus"};
    if (&window != mainWindow_)
        return Leave(window);
    QList<QMdiSubWindow*> frames = window.findChild<QMdiArea*>()->subWindowList();
    frames.removeIf([](const QWidget* frame) { return frame->isHidden(); });
    if (frames.isEmpty() || OneIn(6)) {
        Note("resize", &window);
        // Ends a maximized or minimized state first, so that the new size applies to the window as
        // it is shown.
        window.showNormal();
        return window.resize(OneIn(3) ? QSize{Below(1366), Below(768)} : QSize{1366, 740});
    }
    QMdiSubWindow* frame = AnyOf(frames);
    const char* change = AnyOf(Changes);
    Note(change, frame->widget());
    // Called by name, so each entry of Changes must be a slot of QMdiSubWindow or its bases. A
    // misspelt one would still compile and fail only when run.
    QMetaObject::invokeMethod(frame, change);
}

QPoint RandomUser::Aim(QWidget& window, const QString& action)
{
    // With a current subwindow, nine aims in ten go to its controls and two thirds of the rest to
    // the toolbar. What remains, and any case that yields no control, takes in the whole window.
    const auto* desk = &window == mainWindow_ ? window.findChild<QMdiArea*>() : nullptr;
    QWidget* current = desk ? desk->currentSubWindow() : nullptr;
    QWidgetList controls;
    if (current && !OneIn(10))
        CollectControls(*current, controls);
    else if (current && !OneIn(3))
        CollectControls(*window.findChild<Toolbar*>(), controls);
    if (controls.isEmpty())
        CollectControls(window, controls);

    const QWidget* control = controls.isEmpty() ? &window : AnyOf(controls);
    // The 1 by 1 square keeps the area from being empty, since Below cannot take a limit of 0.
    const QRect area = control->visibleRegion().boundingRect() | QRect(0, 0, 1, 1);
    // Lists and tables fill from the top.
    const int depth = Below(area.height()) / (OneIn(2) && area.height() > 60 ? 3 : 1);
    // In a table 90 high the depth is 0 to 89, or in half the cases a third of that, 0 to 29.
    const QPoint place = area.topLeft() + QPoint(Below(area.width()), depth);
    Note(QString("%1 at %2,%3 of").arg(action).arg(place.x()).arg(place.y()), control);
    return control->mapTo(&window, place);
}

void RandomUser::QueueMouse(QWidget& window, QEvent::Type type, QPoint place, Qt::MouseButton button, int delay)
{
    events_.push_back([=, target = QPointer(window.windowHandle())] {
        // A release is sent even to a hidden window, or Qt would go on taking the button for
        // pressed.
        if (!target || (!target->isVisible() && type != QEvent::MouseButtonRelease))
            return;
        // The buttons down after the event, so none on a release. A move is caused by no button
        // and only tells which one is held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        qt_handleMouseEvent(target, place, target->mapToGlobal(place), held,
                            type == QEvent::MouseMove ? Qt::NoButton : button, type, {},
                            QTest::lastMouseTimestamp += delay);
    });
}

void RandomUser::QueueKey(QWidget& window, QKeyCombination key, const QString& text)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        events_.push_back([=, target = QPointer(&window)] {
            // What is left of a text goes nowhere once a dialog has come up.
            const QWidget* modal = QApplication::activeModalWidget();
            // Checked when the event is sent, not when it is queued. A popup passes although a
            // modal dialog is up, since it may belong to that dialog.
            if (target && target->isVisible() && (!modal || modal == target || target->windowType() == Qt::Popup))
                qt_handleKeyEvent(target->windowHandle(), type, key.key(), key.keyboardModifiers(), text);
        });
    }
}

} // namespace volley
