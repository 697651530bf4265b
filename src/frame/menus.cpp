#include "frame/menus.h"

#include "controls/basics.h"
#include "frame/errors.h"

namespace volley {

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

void Menus::Check(const QString& name, bool on) const
{
    QAction& entry = (*this)[name];
    entry.setCheckable(true);
    entry.setChecked(on);
}

} // namespace volley
