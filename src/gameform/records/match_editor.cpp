/*
 * Moves matches and player stats between the files and the model, and checks them on the way.
 * Loading reads first and changes the model last. Saving goes through the player's file first,
 * then adds up the whole line-up from those files, stores the match and loads it again, so that
 * the screen shows what was stored. Methods that can be refused return a result that callers must
 * heed, because the edits are then still pending in the model.
 */
#include "gameform/records/match_editor.h"

#include "controls/messages.h"
#include "core/matches/match_result.h"
#include "core/matches/stat_entry.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"
#include "frame/errors.h"
#include "frame/progress.h"
#include "gameform/records/player_record.h"

namespace volley {

MatchEditor::MatchEditor(FormContext& form)
    : form_(form), model_(form.model), records_(form.files.MatchPath(), form.window, [&form] { form.HoldTeam(); }),
      lists_(form)
{
}

void MatchEditor::Open()
{
    records_.Open();
    lists_.Load(records_.File());
    model_.SetMatchEntries(records_.Entries());
}

void MatchEditor::LoadMatch(int number)
{
    // The model is changed in the last statement, so an exception while reading leaves the match
    // on view as it was.
    Match match = records_.Load(number);
    HeldMatchStats totals = Matches().Totals(number).Parse(model_.OwnTeam().AttackTypeCount());
    if (totals.tooLarge)
        ShowErrorMessage(form_.window, ErrorNumber::Overflow);
    model_.ShowMatch(number, std::move(match), std::move(totals.stats), form_.Options().showNumbers.IsOn());
}

bool MatchEditor::LoadPlayer(int place)
{
    try {
        // Load runs before ShowPlayer is entered, so a FileError leaves the selection and the
        // boxes untouched.
        model_.ShowPlayer(place, PlayerRecord(form_, place).Load());
        return true;
    } catch (const FileError&) {
        return false;
    }
}

void MatchEditor::SwitchGameSlot(int slot)
{
    // The check reads the boxes of the present slot, so it must come before the switch. Its result
    // is ignored: it warns but does not hold the user back. The same slot is still passed on,
    // because the model also resets the game being scored, which SetScoredGame may have changed.
    if (slot != model_.Sheet().Slot())
        CheckStatEntry();
    model_.SwitchGameSlot(slot);
}

void MatchEditor::SwitchRotation(int rotation)
{
    if (rotation == model_.Sheet().Cell().rotation)
        return;
    CheckStatEntry();
    model_.SwitchRotation(rotation);
}

void MatchEditor::SwitchAttackType(int attackType)
{
    if (attackType == model_.Sheet().Cell().attackType)
        return;
    CheckStatEntry();
    model_.SwitchAttackType(attackType);
}

bool MatchEditor::SavePlayer()
{
    // Having nothing to save counts as success, so callers can use this as a plain gate.
    if (!model_.HasPendingPlayer() || StorePlayer())
        return true;
    model_.ShowPage(Page::Basic);
    return false;
}

SaveResult MatchEditor::SaveMatchAndPlayer()
{
    // The player goes first because StoreMatch reads each player's stats from file; edits still in
    // the boxes would be missing from the totals.
    if (!SavePlayer())
        return SaveResult::Refused;

    form_.hints.Show("Saving Match please wait ....");
    // Marks even an unedited match, and keeps it pending if the type is refused or storing fails.
    model_.SetMatchChanged(MatchChange::ToBeSaved);
    model_.SetLive(false);
    if (model_.ShownPage() == Page::Notes)
        model_.ShowPage(Page::Basic);
    if (!RequireType())
        return SaveResult::Refused;

    // With 12 matches stored, a new one is written as number 13.
    const int number = model_.IsStored() ? model_.CurrentMatchNumber() : model_.MatchCount() + 1;
    const bool stored = Attempt(form_.window, [&] { StoreMatch(number); });
    if (stored) {
        // The entries come first, because MatchCount and IsStored are derived from them and a new
        // match becomes stored only here. The model is then switched directly, without a stat
        // check, to the whole match with all rotations before the totals are loaded.
        model_.SetMatchEntries(records_.Entries());
        model_.SwitchGameSlot(MatchSlot);
        model_.SwitchRotation(0);
        model_.SwitchAttackType(0);
        LoadMatch(number);
    }
    // Comes last, as the hint depends on the next step, which a successful LoadMatch has set back
    // to AddMatch.
    form_.hints.Show(SaveHint());
    return stored ? SaveResult::Saved : SaveResult::Failed;
}

void MatchEditor::RemoveLastMatch()
{
    records_.Remove(model_.MatchCount());
    model_.SetMatchEntries(records_.Entries());
    // The count is read again after the entries have shrunk: removing match 5 loads 4, and
    // removing the only match loads 0, which is no match.
    LoadMatch(model_.MatchCount());
}

bool MatchEditor::RequirePlayerSaved(QMessageBox::Icon icon) const
{
    if (!model_.HasPendingPlayer())
        return true;
    ShowMessage(form_.window, "You must save player changes first", {.icon = icon});
    form_.Focus(Spot::SaveButton);
    return false;
}

QString MatchEditor::MatchName() const
{
    return QString::number(model_.CurrentMatchNumber()) + u':' + model_.Header().opponent;
}

QString MatchEditor::SaveHint() const
{
    switch (model_.NextSave()) {
    case SaveStep::SavePlayer: return "Press <Save Player> to save player changes";
    case SaveStep::SaveMatch: return "Select another player or press <Save Match> to Save Match changes";
    case SaveStep::AddMatch: break;
    }
    return "<Add Game> adds a new game. Click or tab to Match List to view existing games";
}

bool MatchEditor::CheckStatEntry() const
{
    if (!form_.Options().statCheck.IsOn())
        return true;
    // The qualified name picks the free function; without it the call would find this method.
    const QStringList complaints = volley::CheckStatEntry(model_.Sheet().Values());
    for (const QString& complaint : complaints) {
        ShowMessage(form_.window,
                    complaint + "\r\rYou can turn off stat checking below if you do not want to see these messages",
                    {"Warning: Stat Input Error for " + model_.Heading()});
    }
    return complaints.isEmpty();
}

bool MatchEditor::StorePlayer()
{
    // Throws if no player is selected, so pending stats must belong to a selected one.
    const int place = model_.Selected().value();
    const PlayerRecord record(form_, place);
    form_.hints.Show("Saving Player " + record.Name() + " please wait ....");
    // Must come before the check, as it fills blank boxes and packs the edits. The reference
    // points into the model's sheet, so it is used up before LoadPlayer can replace the stats.
    const MatchStats& stats = model_.PackStats();
    if (!CheckStatEntry()) {
        ReportPlayer(" stats are not correct..");
        return false;
    }

    form_.hints.Show("Saving Stats for " + record.Name());
    const std::optional<PlayerFile> file = record.Open();
    // Without a file the answer counts as Cancel: nothing is stored or reloaded, and the edits
    // stay pending.
    Answer answer = file ? Answer::Yes : Answer::Cancel;
    // The question comes up only if the file already has an entry for this match and the option is
    // on; otherwise the stats are stored unasked.
    if (file && file->Find(model_.CurrentMatchNumber()) && form_.Options().savePlayerPrompt.IsOn())
        answer = AskYesNoCancel(form_.window, "OK TO SAVE " + record.Name() + " Stats against " + MatchName());

    const bool saved = answer == Answer::Yes && record.Store(*file, &stats);
    // Answering No reloads the stored stats and so settles the edits too; the method then returns
    // true although nothing was saved. If that reload fails, they stay pending.
    if (saved || (answer == Answer::No && LoadPlayer(place)))
        model_.PlayerSaved();
    // Follows PlayerSaved, so that the hint names the step after this one.
    ReportPlayer(saved ? " stats are saved.." : " stats were not saved..");
    return !model_.HasPendingPlayer();
}

void MatchEditor::ReportPlayer(const QString& outcome) const
{
    form_.hints.Show("Player" + model_.Subject() + outcome + "  " + SaveHint());
}

bool MatchEditor::RequireType()
{
    if (const QString& type = model_.Header().type; !TrimRight(type).isEmpty() && type != NewEntry)
        return true;
    ShowMessage(form_.window, "You must select a game type for Sorting\r\r"
                              "Use the Down arrow on your keyboard to scroll through the list");
    // Fills in the first type as a suggestion but still refuses, so the user can look at it before
    // saving again.
    model_.EditMatch([type = lists_.FirstType()](Match& match) { match.header.type = type; });
    form_.Focus(Spot::MatchType);
    return false;
}

void MatchEditor::StoreMatch(int number)
{
    Job job(form_.shell.Status(), Job::Cancel::None);
    job.Step(0, "Saving Match");

    // A copy, so a failure on the way leaves the model's match without half-made changes.
    Match match = model_.Shown();
    MatchHeader& header = match.header;
    header.number = QString::number(number);
    for (QString* value : {&header.location, &header.official}) {
        // The entry that stands for adding a new one is no real value and must not reach the file.
        if (*value == NewEntry)
            value->clear();
    }
    // May write the opponent's points into the header, so it has to run before SettleGamesWon
    // works on that header.
    const MatchStats totals = AddUpLineup(header, job);

    job.Step(98, "Saving Match ");
    SettleGamesWon(header, form_.Options().statCheck.IsOn());
    if (model_.IsStored() && LeadingNumber(header.gamesWon.opponent) == 0)
        header.gamesWon.opponent = "0";
    form_.hints.Show((model_.IsStored() ? "Saving Match Totals Against " : "Saving New Game against ") +
                     header.opponent);
    records_.Store(number, match, totals);
}

/// The team's totals. The opponent's points go into `header` instead.
MatchStats MatchEditor::AddUpLineup(MatchHeader& header, Job& job) const
{
    MatchStats totals = EmptyMatchStats(model_.OwnTeam().AttackTypeCount());
    const QStringList entries = model_.LineupEntries();
    for (int place = 0; place < entries.size(); ++place) {
        // One entry is made for each line-up place, so the same index serves both. A player
        // without stats for the match adds nothing.
        const std::optional<MatchStats> stats = PlayerRecord(form_, place).Load();
        const bool opponent = IsLeftOutOfTotals(entries[place]);
        if (stats && !opponent) {
            for (int slot = 0; slot < SlotCount; ++slot)
                totals[slot] += (*stats)[slot];
        } else if (stats && form_.Options().statCheck.IsOn()) {
            // Entries left out of the totals still count for the opponent's points, but only while
            // stat checking is on.
            TakeOpponentPoints(header, *stats);
        }
        job.Step(Percent(place, entries.size() + 1), (opponent ? "Skipping " : "Adding ") + entries[place]);
    }
    return totals;
}

} // namespace volley
