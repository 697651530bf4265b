// The Utilities and Help commands: the editors of the stat names and of the list files, and the options.
#pragma once

#include "gameform/records/match_editor.h"

namespace volley {

class Utilities {
public:
    Utilities(FormContext& form, MatchEditor& editor) : form_(form), editor_(editor) {}

    /// Reads the user stat names into the model, creating or completing their file.
    void LoadStatNames();
    void EditStatNames();
    void EditList(MatchList list);

    void ShowOptions() const;
    void ToggleStatChecking();
    void ToggleSavePrompt();
    void ToggleNumbers();
    void ToggleLeagueOnExit();

    void ShowTraining();

private:
    QString NamesPath() const { return form_.files.teamFolder + form_.files.TeamBaseName().toLower() + ".def"; }

    FormContext& form_;
    MatchEditor& editor_;
};

/// Gives a menu entry its check mark, and "(On)" or "(Off)" after `caption`.
void ShowSwitch(const Menus& menus, const QString& name, const QString& caption, bool on);

} // namespace volley
