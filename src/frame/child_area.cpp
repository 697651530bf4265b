/*
 * Keeps the child windows of the desk, at most one for each WindowId, each in a Frame. Load makes
 * the child with the factory given to Register, Show loads, places and activates it, and Close
 * asks the child, unloads it and lets the frame go. frames_ records what is open. Which window is
 * in front is not stored but read from Qt's activation history by Stack, on which Current,
 * Working, Cascade and RestoreThoseBehind rest.
 */
#include "frame/child_area.h"

#include "controls/look.h"
#include "frame/errors.h"
#include "frame/placement.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QScopedValueRollback>

namespace volley {

class ChildArea::Frame : public QMdiSubWindow {
public:
    Frame(ChildArea& area, WindowId id, ChildWindow* child) : child(child), area_(area), id_(id)
    {
        setWidget(child);
        setWindowIcon(child->testAttribute(Qt::WA_SetWindowIcon) ? child->windowIcon() : Picture("ball"));
    }

    ChildWindow* const child;
    // Set by the first Show, so that Place and Appeared run once for each frame.
    bool appeared = false;
    // True while Close is at work on this frame, so that a second close during the child's
    // question is turned down.
    bool closing = false;

protected:
    /// Qt hides the frame for a moment while it changes its state, which would hand the focus to the next control.
    void changeEvent(QEvent* event) override
    {
        const QScopedValueRollback changing(changingState_, event->type() == QEvent::WindowStateChange);
        QMdiSubWindow::changeEvent(event);
    }

    // The answer true tells Qt that the focus has been dealt with, so it stays where it is.
    bool focusNextPrevChild(bool next) override { return changingState_ || QMdiSubWindow::focusNextPrevChild(next); }

    /// The close box takes the same way as a close from code.
    void closeEvent(QCloseEvent* event) override
    {
        // Refused in every case: Close removes the frame itself, or leaves it open when the child
        // says no.
        event->ignore();
        area_.Close(id_);
    }

private:
    ChildArea& area_;
    WindowId id_;
    bool changingState_ = false;
};

ChildArea::ChildArea(QWidget* parent) : QMdiArea(parent)
{
    setBackground(colours::Desk);
    setActivationOrder(ActivationHistoryOrder);
    // Without this option Qt would itself maximise a window that is activated after a maximised
    // one; here Show decides that.
    setOption(DontMaximizeSubWindowOnActivation);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QMdiArea::subWindowActivated, this, &ChildArea::Changed);
}

void ChildArea::Register(WindowId id, Factory make)
{
    factories_[id] = std::move(make);
}

ChildWindow* ChildArea::Child(WindowId id) const
{
    return frames_.contains(id) ? frames_.at(id)->child : nullptr;
}

QMdiSubWindow* ChildArea::FrameOf(WindowId id) const
{
    return frames_.contains(id) ? frames_.at(id) : nullptr;
}

ChildWindow& ChildArea::Load(WindowId id)
{
    if (ChildWindow* open = Child(id))
        return *open;

    ChildWindow* child = factories_.at(id)();
    // Entered before the child loads, so that code run by its Load finds the window through Child.
    auto* frame = frames_[id] = new Frame(*this, id, child);
    connect(frame, &Frame::windowStateChanged, this, [this, id](Qt::WindowStates before, Qt::WindowStates now) {
        if (now.testFlag(Qt::WindowMinimized) && !before.testFlag(Qt::WindowMinimized))
            emit Minimised(id);
        if ((before ^ now).testFlag(Qt::WindowMaximized))
            emit Changed();
        // Queued, since restoring another window activates it.
        if (before.testFlag(Qt::WindowMaximized) && !now.testFlag(Qt::WindowMaximized))
            QMetaObject::invokeMethod(this, &ChildArea::RestoreThoseBehind, Qt::QueuedConnection);
    });
    connect(frame, &Frame::windowTitleChanged, this, &ChildArea::Changed);
    addSubWindow(frame);
    // Hidden until Show. Stack passes over hidden frames, so a window that is only loaded is not
    // the current one.
    frame->hide();
    Attempt(this, [child] { child->Load(); });
    emit Changed();
    return *child;
}

void ChildArea::Show(WindowId id)
{
    // A smaller window over a maximised one would leave that one's close box in the menu bar.
    const bool maximise = id != WindowId::StartScreen && WorkingState() == Qt::WindowMaximized;
    Load(id);
    // The child may have been closed while it was loading.
    if (!frames_.contains(id))
        return;

    Frame& frame = *frames_.at(id);
    const bool first = !std::exchange(frame.appeared, true);
    if (first)
        Place(frame);
    frame.child->show();
    frame.isMinimized() ? frame.showNormal() : frame.show();
    setActiveSubWindow(&frame);
    if (maximise)
        frame.showMaximized();
    emit Changed();
    if (first)
        Attempt(this, [&frame] { frame.child->Appeared(); });
}

Qt::WindowStates ChildArea::WorkingState() const
{
    const std::optional<WindowId> id = Working();
    // The active bit is taken out so that callers can compare the state with ==.
    return id ? FrameOf(*id)->windowState() & ~Qt::WindowActive : Qt::WindowNoState;
}

void ChildArea::RestoreThoseBehind()
{
    if (WorkingState() != Qt::WindowNoState)
        return;
    std::vector<WindowId> backToFront = Stack();
    std::ranges::reverse(backToFront);
    bool restored = false;
    // From the first restored window on, each is activated again to rebuild the old order. With A,
    // a maximised B and C from back to front, A is left alone, B is restored and comes up, and C
    // then goes back over it.
    for (const WindowId id : backToFront) {
        Frame& frame = *frames_.at(id);
        if (frame.isMaximized()) {
            frame.showNormal();
            restored = true;
        }
        if (restored)
            setActiveSubWindow(&frame);
    }
}

/// A window that has not sized itself for the present desk gets the size it asks for; none starts out beyond the edge
/// of the desk.
void ChildArea::Place(Frame& frame)
{
    // The desk itself follows the main window only when the window manager has answered.
    const QSize before = window()->size();
    // What the main window needs beside the desk. With a window of 1000 by 700 and a desk of 980
    // by 600 it is 20 by 100; a child that needs 1100 by 500 widens the window to 1120, if the
    // screen allows, and room becomes 1100 by 600.
    const QSize around = before - maximumViewportSize();
    const QSize needed = frame.sizeHint().expandedTo(frame.minimumSizeHint());
    MakeRoom(needed);
    if (frame.isMaximized())
        return;
    const QSize room = window()->size() - around;
    const QSize chosen = frame.testAttribute(Qt::WA_Resized) ? frame.size() : needed;
    const QSize wanted = window()->size() == before ? chosen : chosen.expandedTo(needed);
    const QSize size = wanted.boundedTo(room).expandedTo(frame.minimumSizeHint());
    // Kept from going negative, since std::clamp needs an upper limit that is not below the lower
    // one.
    const QSize spare = (room - size).expandedTo({0, 0});
    frame.setGeometry(
        {QPoint(std::clamp(frame.x(), 0, spare.width()), std::clamp(frame.y(), 0, spare.height())), size});
}

/// Lets the main window grow, as far as its screen allows.
void ChildArea::MakeRoom(QSize needed)
{
    QWidget& main = *window();
    const QSize lacking = (needed - maximumViewportSize()).expandedTo({0, 0});
    if (!lacking.isNull() && main.isVisible() && !main.isMaximized())
        PlaceOnScreen(main, {main.pos(), main.size() + lacking});
}

bool ChildArea::Close(WindowId id)
{
    if (!frames_.contains(id))
        return true;

    Frame& frame = *frames_.at(id);
    if (frame.closing)
        return false;
    const QScopedValueRollback closing(frame.closing, true);
    // Stays false when ConfirmClose throws, so the window is then kept.
    bool confirmed = false;
    Attempt(this, [&] { confirmed = frame.child->ConfirmClose(); });
    if (!confirmed)
        return false;

    // Taken out before Unload, so that a Load of the same id from here on makes a new window.
    frames_.erase(id);
    Attempt(this, [&frame] { frame.child->Unload(); });
    // The frame lives on, out of sight, until the command that closed it has returned.
    const std::optional<WindowId> next = Current();
    // The next window was picked before this, since hiding and removing a frame can make Qt
    // activate one of its own choice.
    frame.hide();
    removeSubWindow(&frame);
    // removeSubWindow leaves the frame without a parent; under the area it is deleted even if the
    // area goes first.
    frame.setParent(this);
    frame.deleteLater();
    if (next)
        setActiveSubWindow(FrameOf(*next));
    emit Changed();
    emit Closed(id);
    return true;
}

std::vector<WindowId> ChildArea::Stack() const
{
    // Front window first: Qt lists the most recently active last, and each id is put in at the
    // beginning. Minimised windows count too.
    std::vector<WindowId> stack;
    for (const QMdiSubWindow* window : subWindowList(ActivationHistoryOrder)) {
        for (const auto& [id, frame] : frames_) {
            if (frame == window && !frame->isHidden())
                stack.insert(stack.begin(), id);
        }
    }
    return stack;
}

std::optional<WindowId> ChildArea::Current() const
{
    const std::vector<WindowId> stack = Stack();
    return stack.empty() ? std::nullopt : std::optional(stack.front());
}

std::optional<WindowId> ChildArea::Working() const
{
    for (const WindowId id : Stack()) {
        if (id != WindowId::StartScreen)
            return id;
    }
    return std::nullopt;
}

ChildWindow* ChildArea::WorkingChild() const
{
    const std::optional<WindowId> id = Working();
    return id ? Child(*id) : nullptr;
}

/// Unlike Qt's own cascade, this leaves each window the size it has.
void ChildArea::Cascade()
{
    constexpr QPoint Offset(24, 24);
    std::vector<WindowId> backToFront = Stack();
    std::ranges::reverse(backToFront);
    QPoint corner;
    for (const WindowId id : backToFront) {
        Frame& frame = *frames_.at(id);
        if (frame.isMinimized())
            continue;
        // Comes before the size is read, or a maximised frame would keep the size of the desk.
        frame.showNormal();
        // On a desk of 800 by 600 the third window starts at 48, 48 and has 752 by 552 left; a
        // larger minimum size wins over that.
        const QSize room = maximumViewportSize().shrunkBy({corner.x(), corner.y(), 0, 0});
        frame.setGeometry({corner, frame.size().boundedTo(room).expandedTo(frame.minimumSizeHint())});
        setActiveSubWindow(&frame);
        corner += Offset;
    }
}

void ChildArea::ArrangeIcons()
{
    // The minimised frames form a row along the bottom edge, each starting where the one before it
    // ends.
    int left = 0;
    for (const auto& [id, frame] : frames_) {
        if (frame->isMinimized()) {
            frame->move(left, viewport()->height() - frame->height());
            left += frame->width();
        }
    }
}

} // namespace volley
