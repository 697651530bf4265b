/*
 * Turns a drag gesture into changes of the line-up and the dial. The Watch callbacks note where a
 * drag begins in `fromList_` and `fromPosition_`; Carried, Hover and Drop later read that source,
 * so it has to be set before any of them runs.
 */
#include "gameform/records/player_drag.h"

#include "controls/list_box.h"

namespace volley {
namespace {

bool IsOver(const QWidget& control, QPoint place)
{
    // `place` is in screen coordinates. The visibility test matters because a hidden control keeps
    // its rectangle and would still catch drops.
    return control.isVisible() && control.rect().contains(control.mapFromGlobal(place));
}

} // namespace

PlayerDrag::PlayerDrag(FormContext& form, LineupCommands& lineup, ListArea& lists, RotationDial& dial, PageArea& pages)
    : form_(form), lineup_(lineup), lists_(lists), dial_(dial), pages_(pages), gesture_(new DragGesture(*form.window))
{
    for (ListBox* list : {&lists.Bench(), &lists.Lineup()}) {
        gesture_->Watch(list->viewport(), [this, list] {
            fromList_ = list;
            // The bench can be dragged from in any view, but the line-up only while the dial is
            // shown, its players having no other target.
            return list == &lists_.Bench() || form_.model.View() == LeftView::Dial;
        });
    }
    for (int position = 0; position < RotationCount; ++position) {
        gesture_->Watch(dial.Position(position), [this, position] {
            fromList_ = nullptr;
            fromPosition_ = position;
            dial_.Select(position);
            return true;
        });
    }
    QObject::connect(gesture_, &DragGesture::Started, form.window, [this] { gesture_->Carry(Carried().trimmed()); });
    QObject::connect(gesture_, &DragGesture::Moved, form.window, [this](QPoint place) { Hover(place); });
    QObject::connect(gesture_, &DragGesture::Dropped, form.window, [this](QPoint place) { Drop(place); });
}

/// Empty when a list with nothing selected is dragged.
QString PlayerDrag::Carried() const
{
    // `fromPosition_` counts only while `fromList_` is null; after a drag from a list it holds an
    // older value.
    if (!fromList_)
        return dial_.Position(fromPosition_)->text();
    return fromList_->Index() < 0 ? QString() : fromList_->item(fromList_->Index())->text();
}

void PlayerDrag::Hover(QPoint place) const
{
    if (fromList_ == &lists_.Bench() && IsOver(lists_.Lineup(), place))
        form_.hints.Show("Drop ( " + Carried() + " ) here to add to the current game");
    else if (IsOver(*pages_.Sheet(Page::Basic), place))
        form_.hints.Show({});
    else if (IsOver(*pages_.Sheet(Page::Notes), place))
        form_.hints.Show(
            "Fill out Game Type and Notes first.  Next click the bat icon (below) to add players to the game");
}

void PlayerDrag::Drop(QPoint place)
{
    const bool fromBench = fromList_ == &lists_.Bench();
    if (fromBench && IsOver(lists_.Lineup(), place))
        lineup_.Add(fromList_->Index());

    for (int position = 0; position < RotationCount; ++position) {
        // An empty dial position or a list without a selection carries no text, and so changes
        // nothing on the dial.
        if (Carried().isEmpty() || !IsOver(*dial_.Position(position), place))
            continue;
        // Dragging position 2 onto 4 calls Swap(4, 2). A bench player has to join the line-up
        // first, and when Add returns false the dial stays as it is.
        if (!fromList_)
            dial_.Swap(position, fromPosition_);
        else if (!fromBench || lineup_.Add(fromList_->Index()))
            dial_.PutSelected(position);
    }
}

} // namespace volley
