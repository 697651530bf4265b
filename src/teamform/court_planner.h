// Planning the ten court layouts: placing and dragging players, copying, notes and the line-up card.
#pragma once

#include "controls/drag_gesture.h"
#include "frame/shell.h"
#include "frame/workspace.h"
#include "teamform/court_board.h"
#include "teamform/layout_note_box.h"
#include "teamform/roster.h"

#include <QObject>

#include <bitset>
#include <optional>

namespace volley {

/// It edits the team's layouts in place, so that a save at any moment stores what the court shows.
class CourtPlanner : public QObject {
    Q_OBJECT

public:
    /// The form lays out the board and the note.
    CourtPlanner(Workspace& workspace, Shell& shell, ChildWindow& form, Roster& roster, ListBox& list);

    CourtBoard& Board() const { return *board_; }
    LayoutNoteBox& Note() const { return *note_; }

    void Open() { SelectLayout(1); }
    void Close();
    void Clear();
    void Reset();

private:
    CourtLayout& Layout() const { return open_.team.lineups[number_ - 1]; }
    const Player* PlayerAt(int position) const { return PlayerInSlot(open_.team, Layout()[position]); }
    void SelectLayout(int number);
    void Put(int position, const QString& slot);
    void EmptyAll();
    void ShowPositions();

    void WatchPointer(ListBox& list);
    bool PressPosition(int position);
    const Player* Dragged() const;
    void DragOver(QPoint place);
    void Drop(QPoint place);
    void Click();
    void Place(const Player& player, int position);

    void ShowCard();

    OpenTeam& open_;
    Desktop& desktop_;
    Shell& shell_;
    Roster& roster_;
    Hints hints_;
    CourtBoard* board_;
    LayoutNoteBox* note_;
    DragGesture* drag_;

    int number_ = 1;
    std::bitset<PositionCount> labelled_; ///< The empty positions that show their Reset names.
    std::optional<int> pressed_;          ///< The position last pressed; none when it was the roster.
    std::optional<Player> selectedBeforePress_;
};

} // namespace volley
