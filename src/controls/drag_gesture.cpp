/*
 * Turns the mouse events of watched controls into click and drag signals, with a label that
 * follows the pointer. A press arms the state, Follow makes it a drag once the pointer has gone
 * far enough, and Finish returns the state that decides between Dropped and Clicked. All sources
 * share one state, so one gesture runs at a time.
 */
#include "controls/drag_gesture.h"

#include "controls/events.h"
#include "controls/look.h"

#include <QAbstractScrollArea>
#include <QApplication>

#include <utility>

namespace volley {
namespace {

constexpr QPoint GhostOffset(12, 10);

/// Where the carried name goes: beside the pointer, and to its other side where the canvas would cut it off.
QPoint GhostPlace(QPoint pointer, QSize ghost, QSize canvas)
{
    // On a canvas 200 wide, a name 60 wide with the pointer at 150 would end at 222, so it goes to
    // 150 - 12 - 60 = 78.
    QPoint place = pointer + GhostOffset;
    if (place.x() + ghost.width() > canvas.width())
        place.setX(pointer.x() - GhostOffset.x() - ghost.width());
    if (place.y() + ghost.height() > canvas.height())
        place.setY(pointer.y() - GhostOffset.y() - ghost.height());
    return place;
}

QPoint PlaceOf(const QEvent& event)
{
    return static_cast<const QMouseEvent&>(event).globalPosition().toPoint();
}

} // namespace

DragGesture::DragGesture(QWidget& canvas) : QObject(&canvas), ghost_(new Label("lblDragged", {}, &canvas))
{
    // Otherwise the label would take pointer events meant for what lies under it.
    ghost_->setAttribute(Qt::WA_TransparentForMouseEvents);
    ghost_->setContentsMargins(8, 3, 8, 3);
    SetColours(*ghost_, Qt::white, colours::Accent);
    SetBold(*ghost_);
    ghost_->hide();
}

void DragGesture::Watch(QWidget* source, std::function<bool()> pressed)
{
    OnEvent(source, QEvent::MouseButtonPress, [this, source, pressed = std::move(pressed)](QEvent& event) {
        // Ends a gesture whose release never arrived. Ended therefore goes out on a press too,
        // even with no drag before it.
        Finish();
        origin_ = PlaceOf(event);
        state_ = pressed() ? State::Pressed : State::Idle;
        event.accept();
        // A list selects on the press; any other control would only pass it up, and lose the rest of the gesture.
        return !qobject_cast<QAbstractScrollArea*>(source->parentWidget());
    });
    OnEvent(source, QEvent::MouseMove, [this](QEvent& event) {
        if (state_ != State::Idle)
            Follow(static_cast<QMouseEvent&>(event));
        return state_ == State::Dragging;
    });
    OnEvent(source, QEvent::MouseButtonRelease, [this](QEvent& event) {
        const State ended = Finish();
        if (ended == State::Dragging)
            emit Dropped(PlaceOf(event));
        else if (ended == State::Pressed)
            emit Clicked();
        return false;
    });
}

void DragGesture::Carry(const QString& text)
{
    ghost_->setText(text);
    ghost_->adjustSize();
    ghost_->setVisible(!text.isEmpty());
    ghost_->raise();
}

void DragGesture::Follow(const QMouseEvent& move)
{
    if (move.buttons() == Qt::NoButton) {
        Finish();
        return;
    }
    const QPoint place = PlaceOf(move);
    if (state_ == State::Pressed) {
        // The distance adds both directions: with a threshold of 10, a move of 6 across and 3 down
        // is still a click.
        if ((place - origin_).manhattanLength() < QApplication::startDragDistance())
            return;
        state_ = State::Dragging;
        emit Started();
    }
    // Placed after Started, so a name that a handler sets through Carry is measured before it is
    // moved.
    const QWidget& canvas = *ghost_->parentWidget();
    ghost_->move(GhostPlace(canvas.mapFromGlobal(place), ghost_->size(), canvas.size()));
    emit Moved(place);
}

DragGesture::State DragGesture::Finish()
{
    ghost_->hide();
    emit Ended();
    return std::exchange(state_, State::Idle);
}

} // namespace volley
