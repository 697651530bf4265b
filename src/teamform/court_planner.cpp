/*
 * Turns presses, drags and clicks on the roster and the court into changes of the current layout.
 * A press records in pressed_ where it began, and the later drop or click reads that to tell a
 * move on the court from a player brought from the roster. Single positions are changed through
 * Put, which marks the team as changed and redraws the captions; copying a layout writes its slots
 * directly. Layout() follows number_, so whatever concerns the former layout must be done before
 * number_ changes.
 */
#include "teamform/court_planner.h"

#include "controls/events.h"
#include "controls/messages.h"
#include "core/files/files.h"
#include "core/team/team_reports.h"
#include "frame/errors.h"

#include <QScopeGuard>

#include <algorithm>
#include <chrono>
#include <utility>

namespace volley {
namespace {

QString Caption(const Player& player)
{
    return player.number + u' ' + player.name;
}

} // namespace

CourtPlanner::CourtPlanner(Workspace& workspace, Shell& shell, ChildWindow& form, Roster& roster, ListBox& list)
    : QObject(&form), open_(*workspace.open), desktop_(workspace.desktop), shell_(shell), roster_(roster),
      hints_(shell.HintsFor(form)), board_(new CourtBoard(hints_)),
      note_(new LayoutNoteBox(open_.files.Path(".txt"), [this] { HoldTeam(open_.lock, open_.files); })),
      drag_(new DragGesture(form))
{
    connect(board_, &CourtBoard::LayoutClicked, this, &CourtPlanner::SelectLayout);
    connect(board_, &CourtBoard::CardClicked, this, Guarded(&form, [this] { ShowCard(); }));
    connect(&roster, &Roster::Saving, note_, &LayoutNoteBox::WriteBack);
    // The captions are made from the players' numbers and names, so they are drawn again when the
    // roster saves.
    connect(&roster, &Roster::Saving, this, &CourtPlanner::ShowPositions);
    hints_.OnHover(note_, "Double click to minimize or maximize this note area for each layout");
    WatchPointer(list);
}

void CourtPlanner::Close()
{
    // A copy left pending would make the next Open, which selects layout 1, overwrite that layout.
    board_->SetCopying(false);
    note_->WriteBack();
}

// Shows another layout, or, while copying, makes it a copy of the one shown so far. With layout 2
// on the court and a copy pending, choosing 5 writes the positions of 2 into 5 and shows 5.
void CourtPlanner::SelectLayout(int number)
{
    const bool created = note_->CreateMissingFile();
    // The note still belongs to the former layout here. If it cannot be written, that layout stays
    // current and a pending copy stays pending.
    if (!note_->WriteBack())
        return;

    // A copy, not a reference: after the next line Layout() is already the chosen layout.
    const CourtLayout former = Layout();
    number_ = number;
    if (board_->IsCopying()) {
        board_->SetCopying(false);
        std::copy_n(former.begin(), PositionCount, Layout().begin());
        open_.teamChanged = true;
    } else {
        labelled_.reset();
    }
    // Must follow the reset above, which would wipe the names again.
    if (created)
        labelled_.set();
    board_->ShowLayoutNumber(number);
    ShowPositions();
    note_->Load(number);
}

void CourtPlanner::Clear()
{
    if (AskOkCancel(board_, "OK to clear all positions ?"))
        EmptyAll();
}

void CourtPlanner::Reset()
{
    if (!AskOkCancel(board_, "OK to Reset all positions ?"))
        return;
    EmptyAll();
    // EmptyAll goes through Put, which takes each position's Reset name away, so the names can be
    // set only afterwards and need another redraw.
    labelled_.set();
    ShowPositions();
}

void CourtPlanner::EmptyAll()
{
    for (int position = 0; position < PositionCount; ++position)
        Put(position, {});
}

void CourtPlanner::Put(int position, const QString& slot)
{
    // Writing the value that is already there does not mark the team as changed.
    if (std::exchange(Layout()[position], slot) != slot)
        open_.teamChanged = true;
    labelled_.reset(position);
    ShowPositions();
}

void CourtPlanner::ShowPositions()
{
    for (int position = 0; position < PositionCount; ++position) {
        const Player* player = PlayerAt(position);
        // A slot without a matching player shows its Reset name or nothing.
        const QString emptyCaption = labelled_[position] ? CourtPositions[position].resetName : "";
        board_->Position(position).setText(player ? Caption(*player) : emptyCaption);
    }
}

void CourtPlanner::WatchPointer(ListBox& list)
{
    drag_->Watch(list.viewport(), [this] {
        // No pressed position means that the drag carries the roster's selected player. While the
        // board is hidden the press is answered with false.
        pressed_.reset();
        board_->ShowMarkers(board_->isVisible());
        return board_->isVisible();
    });
    for (int position = 0; position < PositionCount; ++position) {
        drag_->Watch(&board_->Position(position), [this, position] { return PressPosition(position); });
        OnEvent(&board_->Position(position), QEvent::MouseButtonDblClick, [this, position](QEvent&) {
            Put(position, {});
            return true;
        });
    }
    connect(drag_, &DragGesture::Started, this, [this] { drag_->Carry(Dragged() ? GetPlayerLabel(*Dragged()) : ""); });
    connect(drag_, &DragGesture::Moved, this, &CourtPlanner::DragOver);
    connect(drag_, &DragGesture::Dropped, this, &CourtPlanner::Drop);
    connect(drag_, &DragGesture::Clicked, this, &CourtPlanner::Click);
    connect(drag_, &DragGesture::Ended, this, [this] {
        board_->Highlight(std::nullopt);
        board_->ShowMarkers(false);
    });
}

bool CourtPlanner::PressPosition(int position)
{
    pressed_ = position;
    // Kept as a copy, because the selection is dropped below and Click still needs the player.
    selectedBeforePress_ = roster_.Selected() ? std::optional(*roster_.Selected()) : std::nullopt;
    // A question about unsaved edits takes the pointer away, and so ends the gesture.
    const bool asks = roster_.Selected() && roster_.PlayerChanged();
    roster_.Select(std::nullopt);
    board_->ShowMarkers(!asks);
    return !asks;
}

const Player* CourtPlanner::Dragged() const
{
    return pressed_ ? PlayerAt(*pressed_) : roster_.Selected();
}

void CourtPlanner::DragOver(QPoint place)
{
    const std::optional<int> target = board_->TargetAt(place);
    board_->Highlight(target);
    if (target == CourtBoard::Bench)
        hints_.Offer("Drop player here to remove from the field");
    else if (target)
        hints_.Offer(QString("Drop player here to change position to ") + CourtPositions[*target].name);
}

void CourtPlanner::Drop(QPoint place)
{
    const std::optional<int> target = board_->TargetAt(place);
    const Player* player = Dragged();
    // Leaves when an empty position is dragged, the drop misses the targets, or it ends where it
    // began.
    if (!player || !target || target == pressed_)
        return;

    if (pressed_) {
        // A move empties the old position and overwrites the new one: from 3 to 7, whoever stood
        // on 7 leaves the layout. On the bench only the emptying remains.
        Put(*pressed_, {});
        if (target != CourtBoard::Bench)
            Put(*target, SlotValue(*player));
    } else if (target != CourtBoard::Bench) {
        Place(*player, *target);
    }
}

void CourtPlanner::Click()
{
    // A click on a position places the player who was selected in the roster just before the
    // press.
    if (pressed_ && selectedBeforePress_)
        Place(*selectedBeforePress_, *pressed_);
}

void CourtPlanner::Place(const Player& player, int position)
{
    if (PositionOf(open_.team, Layout(), player)) {
        ShowMessage(board_, player.name + " is already on the court");
        return;
    }
    Put(position, SlotValue(player));
    // Comes last, as `player` may be the roster's own selected player.
    roster_.Select(std::nullopt);
}

void CourtPlanner::ShowCard()
{
    using namespace std::chrono_literals;
    board_->ShowCardPressed(true);
    // Releases the card on every way out, also when writing the file throws.
    const auto release = qScopeGuard([this] { board_->ShowCardPressed(false); });
    // Paints at once instead of waiting for the event loop, so that the pressed face is seen
    // during the pause.
    board_->repaint();
    desktop_.Pause(150ms);

    roster_.SelectLast();
    const QString path = open_.files.Path(".lin");
    WriteLines(path, FormatLineupCard(open_.team, Layout(), note_->Text(), desktop_.Today()));
    shell_.ShowReport(path);
}

} // namespace volley
