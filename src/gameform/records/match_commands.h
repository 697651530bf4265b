// The commands on whole matches: choosing, adding, saving, deleting, forfeiting and browsing.
#pragma once

#include "gameform/records/match_editor.h"

namespace volley {

class MatchCommands {
public:
    MatchCommands(FormContext& form, MatchEditor& editor) : form_(form), model_(form.model), editor_(editor) {}

    /// Shows a stored match, once the changes to the one shown are settled.
    void Choose(int number);
    /// As Choose, for the View menu. A number that no match has does nothing.
    void Browse(int number);
    void BrowseByNumber();

    /// What the Add/Save button says.
    void AddOrSave();
    void StartNewMatch();

    void Delete();
    void Forfeit();

    /// Unless a match is `present`, asks for one.
    bool RequireMatch(bool present) const;

private:
    void SavePlayer();
    void SaveMatch();
    bool AskToSave() const;
    void Retype(const QString& type, const QString& notice);

    FormContext& form_;
    MatchModel& model_;
    MatchEditor& editor_;
};

} // namespace volley
