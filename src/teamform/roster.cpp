/*
 * Carries out the commands on the team's players and settles unsaved edits before another player
 * takes the boxes. Saving has two stages: SavePlayer takes the boxes into the team in memory, and
 * SaveTeamFile writes the team to disk. playerChanged_ marks work waiting for the first stage,
 * open_.teamChanged work waiting for the second. row_ changes only in Show, which brings the list,
 * the boxes and the flags into line with it.
 */
#include "teamform/roster.h"

#include "controls/messages.h"
#include "core/team/field_rules.h"
#include "core/team/team_store.h"
#include "core/text/numbers.h"
#include "frame/errors.h"
#include "frame/progress.h"

#include <utility>

namespace volley {

Roster::Roster(Workspace& workspace, Shell& shell, ChildWindow& form, RosterList& list, PlayerFields& fields)
    : QObject(&form), open_(*workspace.open), desktop_(workspace.desktop), shell_(shell), form_(form), list_(list),
      fields_(fields), addModeFlag_(workspace.addModeFlag), maxPlayerId_(open_.team.MaxPlayerId())
{
    connect(&fields, &PlayerFields::Edited, this, [this] { playerChanged_ = true; });
    // The list reports a negative row when nothing is picked.
    connect(&list, &RosterList::Picked, this, [this](int row) { Select(row < 0 ? std::nullopt : std::optional(row)); });
    connect(&list, &RosterList::MoveAsked, this, &Roster::Move);
    if (Count() > 0)
        Show(0);
    else
        BeginNew({});
}

void Roster::Show(std::optional<int> row)
{
    row_ = row;
    list_.Show(row);
    fields_.Show(row ? *Selected() : Player());
    // Must follow the filling of the boxes, which itself sends Edited and so sets the flag.
    playerChanged_ = false;
    adding_ = false;
}

bool Roster::SettleEdits()
{
    if (!playerChanged_)
        return true;
    // A click may already have moved the highlight; it goes back to the player whom the question
    // is about, and stays there after a Cancel.
    list_.Show(row_);
    const Answer answer = AskYesNoCancel(&form_, "Ok to save changes to " + fields_.Entered().name + u'?');
    // After a No the edits are still in the boxes, and the caller's next Show replaces them.
    return answer == Answer::No || (answer == Answer::Yes && PressSave());
}

bool Roster::Select(std::optional<int> row)
{
    // Picking the shown player again neither asks about the edits nor discards them.
    if (row == row_)
        return true;
    if (!SettleEdits())
        return false;
    Show(row);
    return true;
}

void Roster::SelectLast()
{
    if (Count() > 0 && SettleEdits())
        Show(Count() - 1);
}

bool Roster::OfferToSave()
{
    // Declining gives true and keeps the edits; only a save that was asked for and failed gives
    // false.
    return !playerChanged_ || !AskOkCancel(&form_, "OK TO SAVE PLAYER CHANGES") || PressSave();
}

void Roster::Add()
{
    if (!OfferToSave())
        return;
    emit Pressed();
    if (HasRoom() && BeginNew({}))
        fields_.FocusName();
}

bool Roster::HasRoom()
{
    if (Count() >= MaxPlayers)
        ShowMessage(&form_, "You have reached the maximum player limit of 100 per team.  Please contact us if you need "
                            "to request a higher limit. see <Help><Technical support>");
    return Count() < MaxPlayers;
}

bool Roster::BeginNew(const Player& player)
{
    // With no row selected, Select returns at once and asks nothing, so a new player still in the
    // boxes is replaced. Add puts its own question beforehand.
    if (!Select(std::nullopt))
        return false;
    fields_.Show(player);
    playerChanged_ = false;
    // Show clears adding_ but not addModeFlag_, so SavePlayer can still send ReadyToAdd after it
    // has shown the stored player.
    adding_ = addModeFlag_ = true;
    return true;
}

bool Roster::BeginImported(const Player& player)
{
    if (!BeginNew(player))
        return false;
    // Set after BeginNew has cleared it: an imported player counts as unsaved even if nothing is
    // typed.
    playerChanged_ = true;
    return true;
}

bool Roster::IsUnlocked()
{
    const bool locked = shell_.IsOpen(WindowId::GameForm);
    if (locked)
        ShowMessage(&form_, "You must exit the Game form first", {.icon = QMessageBox::Critical});
    return !locked;
}

bool Roster::ConfirmDelete()
{
    const QString name = Selected()->name;
    return AskOkCancel(&form_,
                       "Removing a player will change the game totals \rIf " + name +
                           " Played in any games \r\rOK TO CUT PLAYER " + SignedNumber(*row_ + 1) + u':' + name,
                       {"Warning", QMessageBox::Critical}) &&
           AskOkCancel(&form_, "Are you sure you want to delete " + name,
                       {"Last Chance to Cancel Delete!", QMessageBox::Warning});
}

void Roster::Delete()
{
    if (!row_ || !IsUnlocked() || !ConfirmDelete())
        return;
    open_.team.players.erase(open_.team.players.begin() + *row_);
    // Edits to the deleted player go with him, without a question, as the first remaining player
    // is shown.
    Rearranged(Count() > 0 ? std::optional(0) : std::nullopt);
    list_.List().setFocus();
    if (Count() == 0)
        Add();
}

void Roster::Move(int step)
{
    if (!row_) {
        if (Count() > 0 && (!adding_ || step < 0))
            ShowMessage(&form_, "Please select the player you wish to move first");
        return;
    }
    const int to = *row_ + step;
    // The bounds come first, so that a move that cannot be made, such as row 0 with step -1,
    // raises no question about edits.
    if (to < 0 || to >= Count() || !SettleEdits())
        return;
    std::swap(open_.team.players[*row_], open_.team.players[to]);
    Rearranged(to);
}

void Roster::Rearranged(std::optional<int> row)
{
    open_.teamChanged = true;
    emit Counted(SignedNumber(Count()));
    Show(row);
}

bool Roster::Save()
{
    if (!IsUnlocked())
        return false;
    if (!playerChanged_ && !open_.teamChanged)
        ShowMessage(&form_, "No Changes to Save");
    // A refused player does not hold back the team's other changes, nor push out the backup when there are none.
    const bool stored = !playerChanged_ || SavePlayer();
    // A refused player with other team changes pending: the file is written, yet the result is
    // false. A refused player with none pending: nothing is written.
    return (stored || open_.teamChanged) && SaveTeamFile() && stored;
}

bool Roster::PressSave()
{
    const bool saved = Save();
    emit Pressed();
    return saved;
}

bool Roster::SaveChanges()
{
    // Unlike Save, this passes silently and writes nothing when nothing has changed.
    return playerChanged_ ? PressSave() : !open_.teamChanged || SaveTeamFile();
}

bool Roster::SavePlayer()
{
    Player player = Tidied(fields_.Entered());
    // Puts the tidied values into the boxes, so that the user sees what is stored, or what was
    // refused.
    fields_.Show(player);
    if (IsDuplicateName(open_.team, player.name, row_)) {
        desktop_.Beep();
        ShowMessage(&form_,
                    "A Player with the same name is already on the team.  Duplicate player names are not allowed");
        fields_.FocusName();
        return false;
    }

    // A player already in the team keeps his number. A new one enters the team only once his file
    // exists, so a cancelled or failed creation leaves the team as it was.
    if (row_) {
        player.id = Selected()->id;
        open_.team.players[*row_] = player;
    } else if (const std::optional<int> id = CreateFileFor(player.name)) {
        maxPlayerId_ = *id;
        player.id = QString::number(*id);
        open_.team.players.push_back(player);
    } else {
        return false;
    }

    open_.teamChanged = true;
    emit Counted(QString::number(Count()));
    // A new player was appended, so his row is the last: 11 in a team of 12. Show also clears
    // playerChanged_.
    Show(row_.value_or(Count() - 1));
    list_.List().setFocus();
    shell_.Status().SetStatusLine("<alt><A>dd to add new player. <alt><G>ames to add game data. <ctrl><x> to Exit");
    if (addModeFlag_)
        emit ReadyToAdd();
    return true;
}

std::optional<int> Roster::CreateFileFor(const QString& name)
{
    int id = 0;
    if (!Attempt(&form_, [&] { id = NextPlayerId(open_.files, maxPlayerId_); }))
        return std::nullopt;
    // A failure brings the question back with the same number, so the user can try again until it
    // works or he cancels.
    while (AskOkCancel(&form_, "OK To Add <" + name + "> as " + open_.files.PlayerPath(QString::number(id)))) {
        if (Attempt(&form_, [&] {
                // Runs ahead of the creation within one Attempt: if it throws, no player file is
                // made.
                HoldTeam(open_.lock, open_.files);
                CreatePlayerFile(open_.files, id, name, desktop_.Today());
            }))
            return id;
    }
    return std::nullopt;
}

bool Roster::SaveTeamFile()
{
    // A copy, adopted only after the file has been written; a cancelled or failed save leaves the
    // open team's file name alone. After a No, the backup is written under its own name.
    TeamFiles files = open_.files;
    if (IsOwnBackup(files)) {
        const QString teamFileName = files.TeamBaseName() + ".tm";
        const Answer answer = AskYesNoCancel(&form_, "OK to overwrite " + teamFileName + " with backup ?");
        if (answer == Answer::Cancel)
            return false;
        if (answer == Answer::Yes)
            files.teamFileName = teamFileName;
    }

    emit Saving();
    if (!Attempt(&form_, [&] {
            HoldTeam(open_.lock, open_.files);
            // Qualified, because the method of the same name hides the function.
            volley::SaveTeamFile(open_.team, files);
        })) {
        form_.ShowHint("Changes in " + files.teamFileName + " Not Saved.  Please check disk.");
        return false;
    }
    open_.files = files;
    open_.teamChanged = false;
    form_.ShowHint(files.teamFileName + " Saved");
    return true;
}

} // namespace volley
