// Moves the match between the model and the files: loading, checking and saving. All commands go through it.
#pragma once

#include "gameform/form_context.h"
#include "gameform/records/header_lists.h"
#include "gameform/records/match_records.h"

#include <QMessageBox>

namespace volley {

class Job;

enum class SaveResult { Saved, Refused, Failed };

class MatchEditor {
public:
    explicit MatchEditor(FormContext& form);

    /// Reads the match file and the header's lists.
    void Open();

    const MatchFile& Matches() const { return records_.File(); }
    HeaderLists& Lists() { return lists_; }

    /// These two drop whatever is pending. Match 0 is no match at all.
    void LoadMatch(int number);
    /// False, with nothing dropped, after reporting that the player's file is out of reach.
    [[nodiscard]] bool LoadPlayer(int place);

    /// Each of these first warns of implausible stats in the boxes, while stat checking is on.
    void SwitchGameSlot(int slot);
    void SwitchRotation(int rotation);
    void SwitchAttackType(int attackType);

    /// Saves the shown player's edits, if any. False when they are still pending, of which the user has been told.
    [[nodiscard]] bool SavePlayer();

    /// Saves the pending player and then the match, and loads that again, showing the totals of the whole match.
    [[nodiscard]] SaveResult SaveMatchAndPlayer();

    /// Takes the last match out of the file, and shows the one before it.
    void RemoveLastMatch();

    /// False, after saying so, while a player's edits are pending.
    [[nodiscard]] bool RequirePlayerSaved(QMessageBox::Icon icon = QMessageBox::NoIcon) const;

    /// "3:Eagles", as the questions name the match.
    QString MatchName() const;
    /// What the Add/Save button will do.
    QString SaveHint() const;

private:
    bool CheckStatEntry() const;
    bool StorePlayer();
    void ReportPlayer(const QString& outcome) const;
    bool RequireType();
    void StoreMatch(int number);
    MatchStats AddUpLineup(MatchHeader& header, Job& job) const;

    FormContext& form_;
    MatchModel& model_;
    MatchRecords records_;
    HeaderLists lists_;
};

} // namespace volley
