// What a control does on focus, keys and pointer, said without deriving a class from it.
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <functional>

namespace volley {

/// Runs `handler` before `object` sees an event of this type. A handler that returns true keeps the event from it.
void OnEvent(QObject* object, QEvent::Type type, std::function<bool(QEvent&)> handler);

/// The focus moving from one control to another, right after it has. Lending it to a menu, a drop-down list, a dialog
/// or another program, and getting it back, is no such move.
void OnFocus(QWidget* control, std::function<void()> handler);
void OnFocusLost(QWidget* control, std::function<void()> handler);

/// Either of the two Enter keys.
bool IsEnter(const QKeyEvent& key);

/// A key going down. A handler that returns true has used it up.
void OnKey(QWidget* control, std::function<bool(QKeyEvent&)> handler);
void OnEnter(QWidget* control, std::function<void()> handler);
/// The Up arrow as +1 and the Down arrow as -1, once however long the key is held.
void OnArrows(QWidget* control, std::function<void(int step)> handler);

/// The pointer moving over the control.
void OnHover(QWidget* control, const std::function<void()>& handler);

/// The left button. The second press of a double click comes as OnDoubleClick, not as OnPress.
void OnPress(QWidget* control, const std::function<void()>& handler);
void OnDoubleClick(QWidget* control, const std::function<void()>& handler);

} // namespace volley
