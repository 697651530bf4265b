#include "frame/menus.h"

#include "controls/basics.h"
#include "frame/errors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace volley {
namespace {

/// The entry whose shortcut `keys` is, if any.
QAction* Claimant(const QList<QAction*>& entries, const QKeySequence& keys)
{
    for (QAction* entry : entries) {
        if (QAction* found = entry->menu() ? Claimant(entry->menu()->actions(), keys)
                                           : (entry->shortcut() == keys ? entry : nullptr))
            return found;
    }
    return nullptr;
}

/// The window in which the user works at a control. The list that a box drops is a window of its own, yet it belongs
/// to the box's window; a menu is a window of its own.
const QWidget* OwnerOf(const QWidget& control)
{
    const QWidget* window = control.window();
    while (window->windowType() == Qt::Popup && !qobject_cast<const QMenu*>(window) && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

/// Sees every key before the control that has the focus does.
class MenuKeys : public QObject {
public:
    explicit MenuKeys(QMainWindow& window) : QObject(&window), window_(window) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt asks the control whether it wants the key before it tries the shortcuts; a key press follows only when
        // no shortcut took the key.
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto* control = qobject_cast<QWidget*>(watched);
        if (!control || OwnerOf(*control) != &window_)
            return false;
        QAction* entry = Claimant(window_.menuBar()->actions(), static_cast<QKeyEvent*>(event)->keyCombination());
        if (!entry)
            return false;
        // Qt tries no window's shortcuts while a list is open, nor always at once after it has closed, while the
        // window system has yet to hand the window its activation back. So the entry takes the key here, as from the
        // closed box, once the list has closed as at a click beside it; the override, accepted, keeps Qt from trying
        // the key as well. A key that does nothing leaves the list open.
        if (QWidget* list = control->window(); list != &window_ && event->type() == QEvent::ShortcutOverride) {
            event->accept();
            if (entry->isEnabled() && entry->isVisible()) {
                list->close();
                entry->trigger();
            }
        }
        return true;
    }

private:
    QMainWindow& window_;
};

} // namespace

QMenu* Menus::Add(const MenuItem& menu)
{
    return titles_.emplace_back(AddPopup(menu));
}

QMenu* Menus::AddPopup(const MenuItem& menu)
{
    auto* made = Make<QMenu>(menu.name, menu.caption, window_);
    actions_[menu.name] = made->menuAction();
    for (const MenuItem& item : menu.items) {
        if (item.name.isEmpty()) {
            made->addSeparator();
        } else if (!item.items.empty()) {
            made->addMenu(AddPopup(item));
        } else {
            auto* entry = actions_[item.name] = Make<QAction>(item.name, item.caption, made);
            entry->setShortcut(item.shortcut);
            made->addAction(entry);
            QObject::connect(entry, &QAction::triggered, window_, [entry, window = window_, command = item.command] {
                // Qt has just flipped the mark.
                if (entry->isCheckable())
                    entry->setChecked(!entry->isChecked());
                if (command)
                    Attempt(window, command);
            });
        }
    }
    return made;
}

QAction& Menus::operator[](const QString& name) const
{
    Q_ASSERT_X(actions_.contains(name), "Menus", qPrintable(name));
    return *actions_[name];
}

void ReserveMenuKeys(QMainWindow& window)
{
    new MenuKeys(window);
}

void Menus::Check(const QString& name, bool on) const
{
    QAction& entry = (*this)[name];
    entry.setCheckable(true);
    entry.setChecked(on);
}

} // namespace volley
