// Follows the pointer from a press on a control to its release, and tells a click from a drag.
#pragma once

#include "controls/basics.h"

#include <QMouseEvent>
#include <QObject>

#include <functional>

namespace volley {

/// What is dragged never leaves the window, so the desktop's drag and drop, with its own event loop, is not needed.
class DragGesture : public QObject {
    Q_OBJECT

public:
    /// What is carried is shown on `canvas`, beside the pointer.
    explicit DragGesture(QWidget& canvas);

    /// A press on `source` begins a gesture when `pressed` agrees.
    void Watch(QWidget* source, std::function<bool()> pressed);

    /// Shows `text` at the pointer until the drag ends; nothing for an empty one.
    void Carry(const QString& text);

signals:
    /// Places are on the screen.
    void Started();
    void Moved(QPoint place);
    void Dropped(QPoint place);
    void Clicked();

    /// Comes before Dropped and Clicked; and alone when the release went elsewhere, as to a question that came up.
    void Ended();

private:
    enum class State { Idle, Pressed, Dragging };

    void Follow(const QMouseEvent& move);
    State Finish();

    Label* ghost_;
    State state_ = State::Idle;
    QPoint origin_;
};

} // namespace volley
