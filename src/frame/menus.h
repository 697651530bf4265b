// A window's menus, written as a table.
#pragma once

#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>

#include <functional>
#include <vector>

namespace volley {

/// An entry {name, caption, command, shortcut}, a Submenu, or a Separator.
struct MenuItem {
    QString name;
    QString caption;
    std::function<void()> command;
    QKeySequence shortcut;
    std::vector<MenuItem> items;
};

inline MenuItem Submenu(const QString& name, const QString& caption, std::vector<MenuItem> items)
{
    return {.name = name, .caption = caption, .items = std::move(items)};
}

inline MenuItem Separator()
{
    return {};
}

class Menus {
public:
    explicit Menus(QWidget* window) : window_(window) {}

    /// Adds a menu to those of the menu bar. Every command runs guarded.
    QMenu* Add(const MenuItem& menu);

    /// Makes a menu that is in no menu bar, to be popped up.
    QMenu* AddPopup(const MenuItem& menu);

    /// The entry, or the title of the menu, of this name.
    QAction& operator[](const QString& name) const;

    /// Sets an entry's check mark. Choosing the entry never moves the mark by itself: its command does.
    void Check(const QString& name, bool on) const;

    const QList<QMenu*>& Titles() const { return titles_; }

private:
    QWidget* window_;
    QList<QMenu*> titles_;
    QHash<QString, QAction*> actions_;
};

/// Makes each key that an entry on the window's menu bar has as its shortcut that entry's alone, in every control of
/// the window and in the list that a box of it drops: no box, list or grid takes it for itself, and while the entry is
/// hidden or disabled the key does nothing. The entries on the menu bar when the key comes are the ones that count.
void ReserveMenuKeys(QMainWindow& window);

} // namespace volley
