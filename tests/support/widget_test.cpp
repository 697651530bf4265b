/*
 * Finds controls by object name and works them with mouse and keys as a user would, throwing when
 * one is hidden or lies behind a modal dialog. Dialogs are answered from a queue: an Expect call
 * adds a matcher and an answer, the watcher notices a modal dialog being shown, and Answer uses
 * the front entry if it matches. So the Expect calls come before the action, in the order of the
 * dialogs. Actions let events settle, so that the next line of a test sees their effect.
 */
#include "support/widget_test.h"

#include <QTest>
#include <QtWidgets>

namespace volley {
namespace {

// Several objects may share a name. The root itself wins, then a visible widget, then the first
// one found, which is also how an action is reached, not being a widget; null if there is none.
QObject* Named(QObject& root, const QString& name)
{
    if (root.objectName() == name)
        return &root;
    const QList<QObject*> found = root.findChildren<QObject*>(name);
    const auto shown = std::ranges::find_if(
        found, [](QObject* object) { return object->isWidgetType() && static_cast<QWidget*>(object)->isVisible(); });
    return shown != found.end() ? *shown : found.value(0);
}

/// Where to look for a name, the likeliest place first.
QWidgetList SearchOrder()
{
    QWidgetList roots{QApplication::activeModalWidget()};
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (const auto* area = window->findChild<QMdiArea*>())
            roots << area->currentSubWindow();
    }
    roots << QApplication::activeWindow() << QApplication::topLevelWidgets();
    // The active windows and the current subwindow may be null. A window that is listed twice is
    // merely searched twice.
    roots.removeAll(nullptr);
    return roots;
}

/// With no window manager, nobody else hands the focus back when a dialog goes.
void Activate(QWidget* window)
{
    // A hidden window gives way to the nearest visible window above it; with none, nothing is
    // activated.
    while (window && !window->isVisible())
        window = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (window && QApplication::activeWindow() != window) {
        window->activateWindow();
        QCoreApplication::processEvents();
    }
}

void Reach(QWidget& widget)
{
    const QWidget* modal = QApplication::activeModalWidget();
    // While a modal dialog is open, only its own controls and the open popup, such as a drop-down
    // list, can be reached.
    if (!widget.isVisible() ||
        (modal && widget.window() != modal && widget.window() != QApplication::activePopupWidget()))
        throw std::runtime_error("out of the user's reach: " + widget.objectName().toStdString());
    if (widget.window()->windowType() != Qt::Popup)
        Activate(widget.window());
}

// Keys go to the popup's focused control, then to the popup, the focused widget and the active
// window, in that order.
QWidget& KeyTarget()
{
    QWidget* target = QApplication::activePopupWidget();
    if (target && target->focusWidget())
        return *target->focusWidget();
    // Nor to the window of a list that closed without a key or a click of the user's.
    if (QWidget* active = QApplication::activeWindow(); !target && active && active->windowType() == Qt::Popup)
        Activate(active);
    for (QWidget* candidate : {target, QApplication::focusWidget(), QApplication::activeWindow()}) {
        if (candidate)
            return *candidate;
    }
    throw std::runtime_error("no window takes keys");
}

void ClosePopup()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

/// The pointer goes through the window, as a user's does: what lies on top is what gets clicked.
void Point(QTest::MouseAction action, QWidget& widget, QPoint place, Qt::MouseButton button)
{
    // An open popup takes the mouse, so one that does not hold the widget is closed first, as a
    // click beside it would do.
    if (widget.window() != QApplication::activePopupWidget())
        ClosePopup();
    Reach(widget);
    QWidget* window = widget.window();
    QTest::mouseEvent(action, window->windowHandle(), button, {}, widget.mapTo(window, place));
}

QPoint Middle(const QWidget& widget)
{
    // A check box or radio button may be far wider than its label, and a click in the empty part
    // does nothing, so the indicator at the left is aimed at.
    const bool hasIndicator = widget.inherits("QCheckBox") || widget.inherits("QRadioButton");
    return hasIndicator ? QPoint(6, widget.height() / 2) : widget.rect().center();
}

QPoint PlaceOf(QListWidget& list, const QString& text)
{
    QListWidgetItem* item = list.findItems(text, Qt::MatchExactly).value(0);
    if (!item)
        throw std::runtime_error("no such entry: " + text.toStdString());
    list.scrollToItem(item);
    // Only the part in view counts: a row 300 wide in a viewport 100 wide is clicked at about 50,
    // not at 150, which lies outside.
    return list.visualItemRect(item).intersected(list.viewport()->rect()).center();
}

QString Describe(const QDialog& dialog)
{
    return QString("%1 %2 \"%3\": %4")
        .arg(dialog.metaObject()->className(), dialog.objectName(), dialog.windowTitle(),
             dialog.property("text").toString());
}

} // namespace

// Sees every event of the application, and so notices modal dialogs whoever opens them.
class WidgetTest::DialogWatcher : public QObject {
public:
    explicit DialogWatcher(WidgetTest& test) : test_(test) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(object) : nullptr;
        // Spontaneous show events come from the window system, as when a minimised window returns,
        // and announce no new dialog.
        if (dialog && dialog->isModal() && !event->spontaneous()) {
            // The show event arrives before the dialog's own event loop runs, so the answer waits
            // for that loop. By then the dialog may be closed or destroyed, which the pointer and
            // the check cover.
            QTimer::singleShot(0, this, [this, shown = QPointer(dialog)] {
                if (shown && shown->isVisible())
                    test_.Answer(*shown);
            });
        }
        return false;
    }

private:
    WidgetTest& test_;
};

WidgetTest::WidgetTest() : watcher_(std::make_unique<DialogWatcher>(*this)) {}

WidgetTest::~WidgetTest()
{
    // An expected dialog that never appeared fails the test here.
    for (const Expected& missed : expected_)
        ADD_FAILURE() << "never came: " << qPrintable(missed.what);
}

QObject* WidgetTest::Lookup(const QString& name)
{
    // The part before the last slash is looked up first, and the rest only inside it:
    // "frmSorttype/cmdCancel" is the cmdCancel of frmSorttype, even if other windows have one.
    if (const qsizetype slash = name.lastIndexOf(u'/'); slash >= 0) {
        QObject* window = Lookup(name.left(slash));
        return window ? Named(*window, name.mid(slash + 1)) : nullptr;
    }
    for (QWidget* root : SearchOrder()) {
        if (QObject* found = Named(*root, name))
            return found;
    }
    return nullptr;
}

QString WidgetTest::Text(const QString& name)
{
    const QObject& control = Find<QObject>(name);
    if (const auto* list = qobject_cast<const QListWidget*>(&control))
        return list->selectedItems().isEmpty() ? QString() : list->selectedItems().first()->text();
    // The first property that exists wins, even if it is empty. windowTitle comes last because
    // every widget has one and it would hide the others.
    for (const char* property : {"currentText", "plainText", "text", "title", "windowTitle"}) {
        if (const QVariant text = control.property(property); text.isValid())
            return text.toString();
    }
    throw std::runtime_error("has no text: " + name.toStdString());
}

QStringList WidgetTest::Items(const QString& name)
{
    const auto* combo = qobject_cast<QComboBox*>(&Find(name));
    const QAbstractItemModel* model = combo ? combo->model() : Find<QAbstractItemView>(name).model();
    QStringList items;
    for (int row = 0; row < model->rowCount(); ++row)
        items << model->index(row, 0).data().toString();
    return items;
}

bool WidgetTest::IsShown(const QString& name)
{
    const QObject* control = Lookup(name);
    // A menu widget is visible only while it is pulled down; its action tells whether the entry is
    // there. An unknown name gives false and does not throw, so absence can be tested.
    if (const auto* menu = qobject_cast<const QMenu*>(control))
        control = menu->menuAction();
    return control && control->property("visible").toBool();
}

bool WidgetTest::IsEnabled(const QString& name)
{
    return Find<QObject>(name).property("enabled").toBool();
}

bool WidgetTest::IsChecked(const QString& name)
{
    // A control without this property counts as unchecked.
    return Find<QObject>(name).property("checked").toBool();
}

QString WidgetTest::Focused()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void WidgetTest::Click(const QString& name, Qt::MouseButton button)
{
    QWidget& control = Find(name);
    ClickAt(control, Middle(control), button);
}

void WidgetTest::DoubleClick(const QString& name)
{
    QWidget& control = Find(name);
    DoubleClickAt(control, Middle(control));
}

void WidgetTest::ClickAt(QWidget& widget, QPoint place, Qt::MouseButton button)
{
    Point(QTest::MouseClick, widget, place, button);
    Settle();
}

void WidgetTest::DoubleClickAt(QWidget& widget, QPoint place)
{
    Point(QTest::MouseDClick, widget, place, Qt::LeftButton);
    Settle();
}

void WidgetTest::Step(const QString& name, int steps)
{
    for (int step = 0; step < std::abs(steps); ++step) {
        QWidget& spin = Find(name);
        // The upper quarter steps up and the lower one down: at a height of 24 the clicks fall at
        // 6 and 18.
        ClickAt(spin, {spin.width() / 2, spin.height() * (steps > 0 ? 1 : 3) / 4});
    }
}

void WidgetTest::Hover(const QString& name)
{
    QWidget& control = Find(name);
    // Moves first to one pixel beside the middle, so that there is a real movement even if the
    // pointer already rests there.
    for (const QPoint nudge : {QPoint(1, 0), QPoint()})
        Point(QTest::MouseMove, control, Middle(control) + nudge, Qt::NoButton);
    Settle();
}

void WidgetTest::Focus(const QString& name)
{
    QWidget& control = Find(name);
    ClosePopup();
    Reach(control);
    // Set directly, since a click would also set off whatever the control does when clicked.
    control.setFocus();
    Settle();
}

void WidgetTest::Choose(const QString& name, const QString& text)
{
    if (auto* list = qobject_cast<QListWidget*>(&Find(name)))
        return ClickAt(*list->viewport(), PlaceOf(*list, text));

    auto& combo = Find<QComboBox>(name);
    Focus(name);
    const int row = combo.findText(text);
    if (row < 0 || !combo.isEnabled())
        throw std::runtime_error("cannot choose " + text.toStdString());
    // Goes through the open list, because setting the combo's index directly does not emit its
    // activated signal.
    combo.showPopup();
    combo.view()->setCurrentIndex(combo.model()->index(row, 0));
    // Guarded pointers, as the choice may close and destroy the window that holds the combo.
    const QPointer<QWidget> window(combo.window());
    const QPointer<QWidget> dropDown(combo.view()->window());
    QTest::keyEvent(QTest::Press, combo.view(), Qt::Key_Return);
    Settle();
    // Hands the focus back only if the choice opened no popup and activated no other window.
    if (!QApplication::activePopupWidget() &&
        (!QApplication::activeWindow() || QApplication::activeWindow() == dropDown))
        Activate(window);
}

void WidgetTest::DoubleClickItem(const QString& name, const QString& text)
{
    auto& list = Find<QListWidget>(name);
    DoubleClickAt(*list.viewport(), PlaceOf(list, text));
}

void WidgetTest::Menu(const QString& name)
{
    auto& entry = Find<QAction>(name);
    // Triggering bypasses the menu itself, so what a user could not pick is refused here.
    if (!entry.isVisible() || !entry.isEnabled())
        throw std::runtime_error("cannot choose " + name.toStdString());
    ClosePopup();
    entry.trigger();
    Settle();
}

void WidgetTest::Type(const QString& text)
{
    for (const QChar character : text) {
        const auto key = character == u'\n' ? Qt::Key_Return : static_cast<Qt::Key>(character.toUpper().unicode());
        // The target is looked up for each character, since a key may move the focus or open a
        // window.
        QTest::sendKeyEvent(QTest::Click, &KeyTarget(), key, character == u'\n' ? QChar(u'\r') : character, {});
    }
    Settle();
}

void WidgetTest::Fill(const QString& name, const QString& text)
{
    Focus(name);
    // Taking the focus may have opened a list, which would get the keys instead.
    ClosePopup();
    // Not by Ctrl+A, which a window's menu may have for a command of its own.
    const bool lines = qobject_cast<QPlainTextEdit*>(&Find(name)) != nullptr;
    // In a box of several lines, Home and End alone stay within one line.
    Press(lines ? Qt::CTRL | Qt::Key_Home : QKeyCombination(Qt::Key_Home));
    Press(lines ? Qt::CTRL | Qt::SHIFT | Qt::Key_End : Qt::SHIFT | Qt::Key_End);
    // Typing replaces the selection, but an empty text types nothing, so the old one has to be
    // deleted.
    if (text.isEmpty())
        Press(Qt::Key_Backspace);
    Type(text);
}

void WidgetTest::Press(QKeyCombination key)
{
    // With Ctrl alone, the system gives a letter its control character as text, which no control reads as typing.
    const bool control =
        key.keyboardModifiers() == Qt::ControlModifier && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z;
    // Ctrl+X, for example, gives 88 - 65 + 1 = 24.
    const char text = control ? static_cast<char>(key.key() - Qt::Key_A + 1) : QTest::keyToAscii(key.key());
    // Through the window, so that the key's release goes to whichever control has the focus by then.
    QTest::sendKeyEvent(QTest::Click, KeyTarget().window()->windowHandle(), key.key(), text, key.keyboardModifiers());
    Settle();
}

void WidgetTest::ExpectMessage(const QString& text, QMessageBox::StandardButton answer, const QString& title)
{
    const auto matches = [=](QDialog& dialog) {
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        // A box without the wanted button does not match, and is then reported as unexpected. An
        // empty title matches any.
        return box && box->text().contains(QString(text).replace(u'\r', u'\n')) && box->button(answer) &&
               box->windowTitle().contains(title);
    };
    expected_.push_back(
        {text, matches, [answer](QDialog& dialog) { static_cast<QMessageBox&>(dialog).button(answer)->click(); }});
}

void WidgetTest::ExpectMessageKey(const QString& text, QKeyCombination key)
{
    const auto matches = [text](QDialog& dialog) {
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        return box && box->text().contains(QString(text).replace(u'\r', u'\n'));
    };
    expected_.push_back({text, matches, [key](QDialog&) { Press(key); }});
}

void WidgetTest::ExpectInput(const QString& prompt, const std::optional<QString>& answer)
{
    const auto matches = [prompt](QDialog& dialog) {
        const auto* box = qobject_cast<QInputDialog*>(&dialog);
        return box && box->labelText().contains(prompt);
    };
    const auto enter = [answer](QDialog& dialog) {
        // No answer cancels the dialog, whereas an empty string is entered and accepted.
        static_cast<QInputDialog&>(dialog).setTextValue(answer.value_or(""));
        dialog.done(answer ? QDialog::Accepted : QDialog::Rejected);
    };
    expected_.push_back({prompt, matches, enter});
}

void WidgetTest::ExpectDialog(const QString& name, std::function<void()> use)
{
    const auto matches = [name](QDialog& dialog) {
        // The name may also be a class, which serves for dialogs without an object name.
        return dialog.objectName() == name || dialog.inherits(qPrintable(name));
    };
    expected_.push_back({name, matches, [use = std::move(use)](QDialog&) { use(); }});
}

void WidgetTest::Answer(QDialog& dialog)
{
    // The answer may destroy the dialog, so it is watched, and its owner is noted beforehand.
    const QPointer<QDialog> shown(&dialog);
    const QPointer<QWidget> owner(dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr);
    const auto work = [&dialog](const std::function<void(QDialog&)>& use) {
        Activate(&dialog);
        // Answer is called from the event loop, which exceptions must not pass through, so they
        // end here as failures.
        try {
            use(dialog);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
    };
    // Only the front entry is tried; a dialog that comes out of turn is not matched with a later
    // one.
    if (!expected_.empty() && expected_.front().matches(dialog)) {
        const Expected next = std::move(expected_.front());
        // Removed before the answer runs, because the answer may open another dialog, which needs
        // the next entry at the front.
        expected_.pop_front();
        work(next.answer);
        EXPECT_FALSE(shown && shown->isVisible()) << "left open: " << qPrintable(next.what);
    } else if (others_) {
        work(others_);
    } else {
        ADD_FAILURE() << "unexpected " << qPrintable(Describe(dialog));
    }
    // Whatever is still open is closed, or the code that opened it would wait forever and the test
    // with it.
    if (shown && shown->isVisible())
        shown->done(shown->inherits("QMessageBox") ? int{QMessageBox::Cancel} : int{QDialog::Rejected});
    Activate(owner);
}

void WidgetTest::Settle()
{
    QCoreApplication::processEvents();
    // processEvents leaves objects given to deleteLater alone, so they are deleted here, and the
    // second pass handles the events that this causes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace volley
