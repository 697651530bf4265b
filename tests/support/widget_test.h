// Drives real windows with real clicks and keys, finding controls by name, and answers their dialogs.
#pragma once

#include "support/folder_test.h"

#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>
#include <stdexcept>

namespace volley {

/// A name is a control's objectName, or "window/control" where several windows have one of that name. Without a window,
/// the dialog on top is searched first, then the window that has the focus, then all others.
///
/// Dialogs are announced before the action that brings them up, in the order in which they will appear. One that was
/// not announced, and one that never came, fail the test.
class WidgetTest : public FolderTest {
protected:
    WidgetTest();
    ~WidgetTest() override;

    template <typename T = QWidget>
    static T& Find(const QString& name)
    {
        if (T* found = qobject_cast<T*>(Lookup(name)))
            return *found;
        throw std::runtime_error("no such control: " + name.toStdString());
    }

    /// The text of a box, label, combo box, button or menu entry, or of a list's selected entry.
    static QString Text(const QString& name);
    static QStringList Items(const QString& name);
    /// False as well for a control that does not exist.
    static bool IsShown(const QString& name);
    static bool IsEnabled(const QString& name);
    static bool IsChecked(const QString& name);
    /// The name of the control that has the focus.
    static QString Focused();

    static void Click(const QString& name, Qt::MouseButton button = Qt::LeftButton);
    static void DoubleClick(const QString& name);
    static void ClickAt(QWidget& widget, QPoint place, Qt::MouseButton button = Qt::LeftButton);
    static void DoubleClickAt(QWidget& widget, QPoint place);
    /// Clicks the upper arrow of a spin button `steps` times, or the lower one for a negative number.
    static void Step(const QString& name, int steps);
    static void Hover(const QString& name);
    static void Focus(const QString& name);

    /// Picks the entry of a list or a combo box that reads `text`.
    static void Choose(const QString& name, const QString& text);
    static void DoubleClickItem(const QString& name, const QString& text);
    /// Chooses a menu entry, which must be shown and enabled.
    static void Menu(const QString& name);

    /// Types into the control that has the focus.
    static void Type(const QString& text);
    /// Replaces the text of a box by typing.
    static void Fill(const QString& name, const QString& text);
    /// Presses a key or a shortcut: Press(Qt::Key_Return), Press(Qt::CTRL | Qt::Key_S).
    static void Press(QKeyCombination key);

    /// A message box whose text holds `text` will come, and is answered with `answer`.
    void ExpectMessage(const QString& text, QMessageBox::StandardButton answer = QMessageBox::Ok,
                       const QString& title = {});
    /// A message box whose text holds `text` will come, and `key` is pressed in it, as a user answers with Enter or
    /// Esc.
    void ExpectMessageKey(const QString& text, QKeyCombination key);
    /// An input box whose prompt holds `prompt` will come. No answer is Cancel.
    void ExpectInput(const QString& prompt, const std::optional<QString>& answer);
    /// The modal dialog of this name or class will come. `use` works it and must close it.
    void ExpectDialog(const QString& name, std::function<void()> use);
    /// From now on a dialog that was not announced is no failure: `use` works it, and what it leaves open is cancelled.
    void AnswerOthers(std::function<void(QDialog&)> use) { others_ = std::move(use); }

    /// Lets everything happen that is waiting to.
    static void Settle();

private:
    class DialogWatcher;

    static QObject* Lookup(const QString& name);
    void Answer(QDialog& dialog);

    struct Expected {
        QString what;
        std::function<bool(QDialog&)> matches;
        std::function<void(QDialog&)> answer;
    };
    std::deque<Expected> expected_;
    std::function<void(QDialog&)> others_;
    std::unique_ptr<DialogWatcher> watcher_;
};

} // namespace volley
