#include "frame/menus.h"

#include "controls/basics.h"
#include "frame/errors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include <algorithm>

namespace volley {
namespace {

bool Claims(const QList<QAction*>& entries, const QKeySequence& keys)
{
    return std::ranges::any_of(entries, [&keys](const QAction* entry) {
        return entry->menu() ? Claims(entry->menu()->actions(), keys) : entry->shortcut() == keys;
    });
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
        const auto* control = qobject_cast<QWidget*>(watched);
        return control && control->window() == &window_ &&
               Claims(window_.menuBar()->actions(), static_cast<QKeyEvent*>(event)->keyCombination());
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
