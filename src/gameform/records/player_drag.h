// Dragging players: from the bench into the line-up, from either list onto the dial, and about the dial.
#pragma once

#include "controls/drag_gesture.h"
#include "gameform/entry/page_area.h"
#include "gameform/records/list_area.h"

namespace volley {

class PlayerDrag {
public:
    PlayerDrag(FormContext& form, LineupCommands& lineup, ListArea& lists, RotationDial& dial, PageArea& pages);

private:
    QString Carried() const;
    void Hover(QPoint place) const;
    void Drop(QPoint place);

    FormContext& form_;
    LineupCommands& lineup_;
    ListArea& lists_;
    RotationDial& dial_;
    PageArea& pages_;
    DragGesture* gesture_;

    ListBox* fromList_ = nullptr; ///< Null for a drag from the dial.
    int fromPosition_ = 0;
};

} // namespace volley
