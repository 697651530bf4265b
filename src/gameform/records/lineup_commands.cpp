/*
 * Carries out the commands on the line-up and switches the view on the left between matches, bench
 * and dial. Choosing, adding and moving first have the editor save the player shown, and stop if
 * that fails, so that no other player's stats take the place of unsaved ones. The model then
 * changes, and the focus and the hint lead the user to the next step.
 */
#include "gameform/records/lineup_commands.h"

#include "controls/messages.h"
#include "gameform/records/player_record.h"

namespace volley {

// The range is checked before anything is saved, so the -1 of a list without a selection does
// nothing. Choosing the player already shown succeeds without a save.
bool LineupCommands::Choose(int place)
{
    if (place == model_.Selected())
        return true;
    if (place < 0 || place >= std::ssize(model_.Shown().lineup) || !editor_.SavePlayer())
        return false;
    return editor_.LoadPlayer(place);
}

void LineupCommands::SwitchView()
{
    // In live mode the bench and the dial alternate once the match list is left; otherwise the
    // bench leads back to the matches. NoPlayers is closed as the bench is.
    const LeftView view = model_.View();
    if (view == LeftView::Dial) {
        model_.ShowView(LeftView::Bench);
    } else if (view == LeftView::Bench && model_.IsLive()) {
        model_.ShowView(LeftView::Dial);
        form_.hints.Show("Drag-n-drop players from the LineUp list to rotation wheel");
    } else if (view != LeftView::Matches) {
        CloseBench();
    } else if (matches_.RequireMatch(model_.CurrentMatchNumber() > 0)) {
        model_.ShowView(LeftView::Bench);
        form_.Focus(Spot::Bench);
    }
}

bool LineupCommands::Add(int benchPlace)
{
    model_.SetMatchChanged(MatchChange::Edited);
    if (!editor_.SavePlayer())
        return false;
    if (benchPlace < 0) {
        ShowMessage(form_.window,
                    model_.BenchEntries().isEmpty()
                        ? "There are no players to choose from.  To add more players you must first save this game.  "
                          "Next, exit the game form and add more players in the team form."
                        : "Please select a player by pressing the space bar, then the arrow keys or click on name.");
        return false;
    }

    if (!editor_.LoadPlayer(model_.AddToLineup(benchPlace)))
        return false;
    // Entry starts in one game, rotation and attack type. From the match slot with 0 and 0 the
    // sheet goes to 1, 1 and 1, while a sheet that is already on game 3 stays there.
    const StatSheet& sheet = model_.Sheet();
    if (sheet.Slot() == MatchSlot)
        editor_.SwitchGameSlot(1);
    if (sheet.Cell().rotation == 0)
        editor_.SwitchRotation(1);
    if (sheet.Cell().attackType == 0)
        editor_.SwitchAttackType(1);
    model_.StartEntry();
    form_.Focus(Spot::Aces);
    form_.hints.Show("Enter Player Stats, then Click save Player or Click the next player in the player lineup");
    return true;
}

void LineupCommands::MarkSubstitute(bool substitute)
{
    if (model_.Selected()) {
        model_.MarkSelected(substitute);
        if (!editor_.SavePlayer())
            form_.Focus(Spot::Kills);
    } else if (substitute && model_.MatchChanged() == MatchChange::Edited) {
        ShowMessage(form_.window, "To display a player as a substitute first select a player in the player list order."
                                  "  Then click this box.");
    }
}

void LineupCommands::Move(int places)
{
    if (editor_.SavePlayer())
        model_.MoveSelected(places);
}

void LineupCommands::Remove()
{
    if (!model_.Selected()) {
        return ShowMessage(form_.window, "There are no batters entered in the selected game.  "
                                         "Choose <Games><Delete Selected Game> to delete this game.");
    }
    // Removal goes on if the save succeeds, or else if RequirePlayerSaved returns true.
    if (!editor_.SavePlayer() && !editor_.RequirePlayerSaved(QMessageBox::Critical))
        return;

    const int place = *model_.Selected();
    const QString question =
        "Ok to delete " + model_.LineupEntries()[place] + " from the match against " + editor_.MatchName() +
        " ?\r\rNote: You should only delete players who did not play in the match.  Do not delete the player because "
        "you want to re-enter the player's stats.  Instead you should edit the player's stats and resave them.\r\r"
        "To change the player order click the up/down scroll bar next to the word <Line Up>\r\r"
        " Are you sure you want to delete player ?";
    if (!AskYesNo(form_.window, question, {"Caution: Deleting a Player From The Match"}))
        return;

    const PlayerRecord record(form_, place);
    form_.hints.Show("Removing Stats for " + record.Name());
    // The player's file comes first: if it cannot be opened or written, the line-up keeps the
    // player. Choose(0) then turns to the first player left, and does nothing when the line-up is
    // empty.
    if (const std::optional<PlayerFile> file = record.Open(); file && record.Store(*file, nullptr)) {
        model_.RemoveSelected();
        Choose(0);
    }
    form_.hints.Show(editor_.SaveHint());
}

void LineupCommands::CloseBench()
{
    model_.ShowView(LeftView::Matches);
    // A match still to be saved is not left for another; the focus goes to its save button.
    // Otherwise match 1 is chosen, if there is one.
    if (model_.HasPendingMatch()) {
        form_.Focus(Spot::SaveButton);
        return;
    }
    model_.SetNextSave(SaveStep::AddMatch);
    if (model_.MatchCount() > 0)
        matches_.Choose(1);
    form_.Focus(Spot::MatchList);
}

} // namespace volley
