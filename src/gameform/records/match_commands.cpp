/*
 * Carries out the commands on whole matches by questioning the user, handing the work to the
 * editor and reading the outcome back from the model. A player's edits are settled before the
 * match, whose totals are added up from the players' stored stats. The Add/Save button follows the
 * step that the model holds as next, which leads from the player to the match and then to a new
 * match. After a save that did not succeed the match stays pending, so the command can be given
 * again.
 */
#include "gameform/records/match_commands.h"

#include "controls/messages.h"
#include "core/text/dates.h"
#include "core/text/numbers.h"
#include "frame/errors.h"

namespace volley {

void MatchCommands::Choose(int number)
{
    // Choosing the stored match already on view keeps its pending edits. A new match does not
    // count here: with 3 stored, the new one has number 4 and is not stored.
    if (model_.IsStored() && number == model_.CurrentMatchNumber())
        return;
    form_.hints.Show("<tab> or click in the Line Up list box to view player stats");
    // Loading another match replaces the line-up and the stat boxes, so a player's edits must be
    // settled before that.
    if (!editor_.RequirePlayerSaved())
        return;
    if (model_.HasPendingMatch()) {
        // Set before the question, so it stays in force if the user cancels. Cancelling keeps the
        // present match on view with its changes; it does not drop them.
        model_.SetMatchChanged(MatchChange::ToBeSaved);
        if (!AskToSave() || editor_.SaveMatchAndPlayer() != SaveResult::Saved)
            return;
    }
    editor_.LoadMatch(number);
}

void MatchCommands::Browse(int number)
{
    // With 5 matches, 0 and 6 both end here, while 1 to 5 go on to Choose.
    if (!editor_.RequirePlayerSaved() || number < 1 || number > model_.MatchCount())
        return;
    Choose(number);
    // The numbers differ when Choose was refused or cancelled, and then the focus stays where that
    // left it.
    if (number == model_.CurrentMatchNumber())
        form_.Focus(Spot::MatchList);
}

void MatchCommands::BrowseByNumber()
{
    // Browse makes the same check, but making it here first spares the user from typing a number
    // in vain.
    if (editor_.RequirePlayerSaved())
        Browse(WholeNumber(AskText(form_.window, "Enter Game Number ", "View Game").value_or(QString())));
}

void MatchCommands::AddOrSave()
{
    switch (model_.NextSave()) {
    case SaveStep::AddMatch: return StartNewMatch();
    case SaveStep::SavePlayer: return SavePlayer();
    case SaveStep::SaveMatch: return SaveMatch();
    }
}

void MatchCommands::StartNewMatch()
{
    // Unlike in Choose, Cancel goes on and lets the new match replace the unsaved changes. What
    // stops the command is an accepted save that does not succeed.
    if (model_.HasPendingMatch() && AskOkCancel(form_.window, "OK TO SAVE CHANGES") &&
        editor_.SaveMatchAndPlayer() != SaveResult::Saved)
        return;

    // A reference into the model, so the new header must be complete before ShowMatch replaces the
    // match.
    const MatchHeader& before = model_.Header();
    // With match 5 of 5 on view, match 6 takes over its date; with match 3 of 5, or an unsaved
    // one, it gets today's. A new match saved just above counts as the last.
    const bool followsLast = model_.IsStored() && model_.CurrentMatchNumber() == model_.MatchCount();
    const MatchHeader header{.date = followsLast ? before.date : DateText(form_.workspace.desktop.Today()),
                             .time = before.time.isEmpty() ? "06:00 pm" : before.time,
                             .gamesWon = {.own = "0"},
                             .location = editor_.Lists().FirstLine(MatchList::Locations),
                             .type = editor_.Lists().FirstType()};
    // One past the count makes the match unstored, and passing no totals leaves the heading
    // without a subject.
    model_.ShowMatch(model_.MatchCount() + 1, {header}, std::nullopt, form_.Options().showNumbers.IsOn());
    // ShowMatch resets the view to the match list and the next save to AddMatch, so these settings
    // have to follow it.
    model_.ShowView(LeftView::Bench);
    model_.ShowPage(Page::Notes);
    model_.SetNextSave(SaveStep::SaveMatch);
    form_.Focus(Spot::Date);
    form_.hints.Show("Enter Opponent, Date, Time, & Opponents score; Double click on players for stats");
}

void MatchCommands::Delete()
{
    if (model_.HasPendingPlayer()) {
        ShowMessage(form_.window, "You must delete all players in the game lineup and Save Match changes first");
        form_.Focus(Spot::SaveButton);
        return;
    }
    if (!RequireMatch(model_.IsStored()))
        return;

    const bool last = model_.CurrentMatchNumber() == model_.MatchCount();
    // A copy, because removing the match loads the one before it and so changes the model's
    // header.
    const QString opponent = model_.Header().opponent;
    const auto confirm = [this] { return AskOkCancel(form_.window, "OK To Delete Game " + editor_.MatchName()); };
    if (last)
        form_.Focus(Spot::MatchList);

    // Only the last match with an empty line-up leaves the file. With 5 matches, match 3, or match
    // 5 with players in it, is given the type DELETED instead. The loop asks again after a failed
    // attempt, until one succeeds or the user cancels.
    if (last && model_.Shown().lineup.empty()) {
        while (confirm()) {
            form_.hints.Show("Deleting game against " + opponent);
            if (Attempt(form_.window, [this] { editor_.RemoveLastMatch(); }))
                return form_.hints.Show("Game Deleted");
        }
    } else if (confirm()) {
        Retype("DELETED",
               last ? "Game " + QString::number(model_.CurrentMatchNumber()) + " against " + opponent +
                          " contains player data. Delete all players from the game using <Players><Remove from Line "
                          "Up>. Then you may remove the last match from the list.\r\r"
                          "The Match Type was changed to DELETED (stats will not be used in any reports)"
                    : "You can only remove the last entered game from the Match List however changing the game type "
                      "to DELETED will skip this game in stat totals");
        // Retype has left the match pending, so after a failed or refused save the type can still
        // be stored with the button.
        if (editor_.SaveMatchAndPlayer() != SaveResult::Saved)
            form_.Focus(Spot::SaveButton);
    }
}

void MatchCommands::Forfeit()
{
    if (!AskOkCancel(form_.window, "OK To make the match against " + editor_.MatchName() + " a forfeit match?"))
        return;
    Retype(
        "Season Forfeit",
        "To create a forfeit we will simply set the Match Type to <Season Forfeit> for you.  You must put at least 1 "
        "game won for either team to denote the winner of the forfeit. You can change the match back to a regular "
        "match at any time by simply changing the Match Type");
    // This stores the player's edits alone; the new match type stays pending until the match
    // itself is saved.
    if (!editor_.SavePlayer())
        form_.Focus(Spot::SaveButton);
}

void MatchCommands::SavePlayer()
{
    // The bench comes first, so that its hint does not take the place of the save's outcome.
    form_.Focus(Spot::Bench);
    if (!editor_.SavePlayer()) {
        // Focus tells whether the spot took it, and the button is the fallback.
        if (!form_.Focus(Spot::Kills))
            form_.Focus(Spot::SaveButton);
    } else if (model_.View() == LeftView::Bench && model_.BenchEntries().isEmpty()) {
        // With the bench empty there is nobody left to pick, so the match list takes its place.
        model_.ShowView(LeftView::Matches);
    }
}

void MatchCommands::SaveMatch()
{
    if (!editor_.SavePlayer())
        return;
    if (!model_.HasPendingMatch())
        ShowMessage(form_.window, " No changes were made to this match", {.icon = QMessageBox::Information});

    if (!AskToSave()) {
        form_.Focus(Spot::SaveButton);
        return;
    }
    if (!model_.HasPendingMatch())
        return;
    // Refused moves no focus here, since RequireType has already put it on the match type that
    // needs a choice.
    if (const SaveResult result = editor_.SaveMatchAndPlayer(); result != SaveResult::Refused)
        form_.Focus(result == SaveResult::Saved ? Spot::MatchList : Spot::SaveButton);
}

bool MatchCommands::AskToSave() const
{
    return AskOkCancel(form_.window, "OK To Save Changes For The Match Against " + model_.Header().opponent);
}

bool MatchCommands::RequireMatch(bool present) const
{
    if (!present)
        ShowMessage(form_.window, "Select a game or press < Add Game> first");
    return present;
}

void MatchCommands::Retype(const QString& type, const QString& notice)
{
    // EditMatch marks the change as Edited, so ToBeSaved must be set after it or would be
    // overwritten.
    model_.EditMatch([&](Match& match) { match.header.type = type; });
    model_.SetMatchChanged(MatchChange::ToBeSaved);
    ShowMessage(form_.window, notice, {"Notice"});
    model_.ShowPage(Page::Notes);
}

} // namespace volley
