#include "controls/events.h"

#include "controls/spin.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace volley {
namespace {

class Filter : public QObject {
public:
    Filter(QObject* watched, QEvent::Type type, std::function<bool(QEvent&)> handler)
        : QObject(watched), type_(type), handler_(std::move(handler))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        return event->type() == type_ && handler_(*event);
    }

private:
    QEvent::Type type_;
    std::function<bool(QEvent&)> handler_;
};

/// The widgets that get the pointer's events on behalf of `control`.
QWidgetList Surfaces(QWidget* control)
{
    if (const auto* area = qobject_cast<QAbstractScrollArea*>(control))
        return {area->viewport()};
    if (const auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        return {control, combo->lineEdit()};
    if (qobject_cast<Spin*>(control))
        return control->findChildren<QWidget*>();
    return {control};
}

void OnLeftButton(QWidget* control, QEvent::Type type, const std::function<void()>& handler)
{
    for (QWidget* surface : Surfaces(control)) {
        OnEvent(surface, type, [handler](QEvent& event) {
            if (static_cast<QMouseEvent&>(event).button() == Qt::LeftButton)
                handler();
            return false;
        });
    }
}

/// Tells `handler` whenever `control` becomes, or ceases to be, the focused control of its own window.
void OnFocusMove(QWidget* control, std::function<void(bool gained)> handler)
{
    const auto follow = [control, handler = std::move(handler), holds = false](QWidget*, QWidget* now) mutable {
        // A press on a control that takes no focus sends it to the child window's frame, which hands it straight back.
        if (!now || now->window() != control->window() || now->inherits("QMenuBar") || now->inherits("QMdiSubWindow"))
            return;
        // A handler may have moved the focus on already; and a control that is being destroyed has no more to say.
        const bool focused = control->hasFocus() || control->window()->focusWidget() == control;
        if (std::exchange(holds, focused) != focused && control->window()->isVisible())
            handler(focused);
    };
    QObject::connect(qApp, &QApplication::focusChanged, control, follow);
}

} // namespace

void OnEvent(QObject* object, QEvent::Type type, std::function<bool(QEvent&)> handler)
{
    new Filter(object, type, std::move(handler));
}

void OnFocus(QWidget* control, std::function<void()> handler)
{
    OnFocusMove(control, [handler = std::move(handler)](bool gained) {
        if (gained)
            handler();
    });
}

void OnFocusLost(QWidget* control, std::function<void()> handler)
{
    OnFocusMove(control, [handler = std::move(handler)](bool gained) {
        if (gained)
            return;
        const bool pressed = QApplication::mouseButtons() != Qt::NoButton;
        const QPointer<QAbstractButton> button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        handler();
        // A question has come up under the press and taken its release, which would leave the button down.
        if (button && pressed && QApplication::mouseButtons() == Qt::NoButton)
            QTimer::singleShot(0, button, [button] { button->setDown(false); });
    });
}

bool IsEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

void OnKey(QWidget* control, std::function<bool(QKeyEvent&)> handler)
{
    OnEvent(control, QEvent::KeyPress,
            [handler = std::move(handler)](QEvent& event) { return handler(static_cast<QKeyEvent&>(event)); });
}

void OnEnter(QWidget* control, std::function<void()> handler)
{
    OnKey(control, [handler = std::move(handler)](QKeyEvent& key) {
        const bool enter = IsEnter(key);
        if (enter)
            handler();
        return enter;
    });
}

void OnArrows(QWidget* control, std::function<void(int step)> handler)
{
    OnKey(control, [handler = std::move(handler)](QKeyEvent& key) {
        const bool arrow = key.key() == Qt::Key_Up || key.key() == Qt::Key_Down;
        if (arrow && !key.isAutoRepeat())
            handler(key.key() == Qt::Key_Up ? 1 : -1);
        return arrow;
    });
}

void OnHover(QWidget* control, const std::function<void()>& handler)
{
    for (QWidget* surface : Surfaces(control)) {
        surface->setMouseTracking(true);
        OnEvent(surface, QEvent::MouseMove, [surface, handler](QEvent& event) {
            // A move that a child ignored comes here as well, but the pointer is over the child.
            const QWidget* child = surface->childAt(static_cast<QMouseEvent&>(event).position().toPoint());
            if (!child || !child->hasMouseTracking())
                handler();
            return false;
        });
    }
}

void OnPress(QWidget* control, const std::function<void()>& handler)
{
    OnLeftButton(control, QEvent::MouseButtonPress, handler);
}

void OnDoubleClick(QWidget* control, const std::function<void()>& handler)
{
    OnLeftButton(control, QEvent::MouseButtonDblClick, handler);
}

} // namespace volley
