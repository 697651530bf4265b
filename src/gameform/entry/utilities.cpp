/*
 * Carries out the commands that edit the user stat names and the list files, and those that switch
 * the form's options. The stat names go from their file into the model, at loading and again after
 * an edit. List files are just edited, and their new values are announced for the next time the
 * form is entered. An option is flipped in the settings first and its menu entry is then set from
 * the new state, so the check marks follow the settings.
 */
#include "gameform/entry/utilities.h"

#include "controls/messages.h"
#include "controls/text_box.h"
#include "core/files/files.h"

namespace volley {
namespace {

// Begins with two returns because LoadStatNames appends it directly to the path of the file.
constexpr auto FactoryNamesNotice = "\r\rSetting the user defined stats to: \r\r"
                                    "          1. Good Attacks\r"
                                    "          2. Points Scored\r"
                                    "          3. (S-to) Serve To Target\r"
                                    "          4. (S-off) Serve Off Target\r\r"
                                    "          5. (3pt) 3 point passing rating\r"
                                    "          6. (2pt) 3 point passing rating\r"
                                    "          7. (1pt) 3 point passing rating\r"
                                    "           8. Block Attempts\r"
                                    "        9-16. User Defined 1-8\r\r\r\r"
                                    "For Games:\r"
                                    "          1. (Official) \r\r"
                                    "To change select <Utilities><User defined stats> in the game form";

bool Toggle(StoredFlag& option)
{
    // The result is read back from the flag after setting it, so callers show the state that the
    // flag itself reports.
    option.Set(!option.IsOn());
    return option.IsOn();
}

} // namespace

void ShowSwitch(const Menus& menus, const QString& name, const QString& caption, bool on)
{
    menus.Check(name, on);
    // Built from the bare caption and not from the entry's present text, so repeated calls do not
    // pile up suffixes: "&Stat checking" becomes "&Stat checking (On)", later "&Stat checking
    // (Off)".
    menus[name].setText(caption + (on ? " (On)" : " (Off)"));
}

void Utilities::LoadStatNames()
{
    // A file that is not there gives an empty list, the same as an empty file. UserStatNames then
    // supplies the names from which the file is written.
    const QStringList lines = ReadLinesIfPresent(NamesPath()).value_or(QStringList());
    const UserStatNames names(lines);
    form_.model.SetStatNames(names);
    // A file with too few lines is written again in full from the names now in the model. One with
    // as many lines or more is left alone. A partly filled file is completed silently, as the
    // notice below is kept for an empty or absent one.
    if (lines.size() < names.Lines().size())
        WriteLines(NamesPath(), names.Lines());
    if (lines.isEmpty()) {
        ShowMessage(form_.window, "Created a new defaults file " + NamesPath() + FactoryNamesNotice,
                    {"Creating User Defined Stats", QMessageBox::Information});
    }
}

void Utilities::EditStatNames()
{
    const QStringList lines = ReadLines(NamesPath());
    // LoadStatNames fills an empty file, but here one is an error. It is thrown, so the command
    // must run where exceptions are caught, as the double click on a caption does through Guarded.
    if (lines.isEmpty())
        throw FileError(ErrorNumber::PastEndOfFile, NamesPath());
    form_.hints.Show("Change to current user defined stat fields");
    // The editor writes the file itself.
    form_.HoldTeam();
    // The edited names exist just in the file at this point, so they are read from it again before
    // the model gets them.
    if (form_.shell.Statistics().EditStatNames(NamesPath(), lines))
        form_.model.SetStatNames(UserStatNames(ReadLines(NamesPath())));
    // Runs whether or not the editor reported a change.
    form_.shell.Statistics().LoadDefinition();
}

void Utilities::EditList(MatchList list)
{
    // The warning comes before the editor opens, while the user can still decide to leave the used
    // types alone.
    if (list == MatchList::Types) {
        ShowMessage(form_.window,
                    "Any match types which you have already used\rshould not be changed or deleted unless you\r"
                    "change every instance of that match type \rto the new value",
                    {"Warning"});
    }
    const QString path = editor_.Lists().Path(list);
    QStringList lines;
    try {
        // A file that cannot be read ends the command with a message, before any editor opens. An
        // empty one is accepted, unlike in EditStatNames.
        lines = ReadLines(path);
    } catch (const FileError&) {
        return ShowMessage(form_.window, "Problem reading file " + path);
    }

    form_.hints.Show("Make changes then <File><Save> when complete. First line is the default value");
    // The values go into the records of matches, which keep these characters for their own use.
    form_.shell.Statistics().EditTextFile(path, lines, StatisticsService::Reset::Hidden, WithoutSeparators());
    // This method does not load the list again after the editor closes, hence the wording. The
    // notice appears whatever was done in the editor.
    QString notice = "Changes will take effect the next time you enter the game form";
    if (list == MatchList::Opponents) {
        notice += ".  Note: Any opponent names used for this team will be automatically added back to the opponents "
                  "file after you get back into the game form.  You cannot rename or delete an opponent name that is "
                  "being used in a game.";
    }
    ShowMessage(form_.window, notice);
}

void Utilities::ShowOptions() const
{
    const Menus& menus = form_.window->OwnMenus();
    const GameOptions& options = form_.Options();
    ShowSwitch(menus, "mnuGameType_10", "&Stat checking", options.statCheck.IsOn());
    // Live scoring is a state of the model and not a stored option, so this mark is taken from
    // there.
    menus.Check("mnuGameType_11", form_.model.IsLive());
    menus.Check("mnuShowNumber", options.showNumbers.IsOn());
    menus.Check("mnuSavePlayer", options.savePlayerPrompt.IsOn());
    menus.Check("mnuLeagueA_4", options.leagueOnExit.IsOn());
}

void Utilities::ToggleStatChecking()
{
    const bool on = Toggle(form_.Options().statCheck);
    // Must follow the toggle, because ShowOptions reads the options afresh.
    ShowOptions();
    form_.hints.Show(on ? "Stat checking has been enabled" : "Stat checking has been disabled");
}

void Utilities::ToggleSavePrompt()
{
    ShowSwitch(form_.window->OwnMenus(), "mnuSavePlayer", "&Prompt for Player Save",
               Toggle(form_.Options().savePlayerPrompt));
}

void Utilities::ToggleNumbers()
{
    // Refused while there is unsaved work. Nothing has been toggled at this point, so the option
    // and its check mark stay as they were, and the focus goes to the save button.
    if (form_.model.MatchChanged() == MatchChange::Edited || form_.model.HasPendingPlayer()) {
        ShowMessage(form_.window, "You must Save Match changes first");
        form_.Focus(Spot::SaveButton);
        return;
    }
    ShowSwitch(form_.window->OwnMenus(), "mnuShowNumber", "Show Player &Numbers", Toggle(form_.Options().showNumbers));
    ShowMessage(form_.window, "Changes will appear when you select the next game or add a new game");
}

void Utilities::ToggleLeagueOnExit()
{
    // A pending player has to be dealt with first; if that fails, the option stays unchanged. The
    // flag takes effect in GameForm::Unload, which makes the league file.
    if (!editor_.RequirePlayerSaved())
        return;
    const bool on = Toggle(form_.Options().leagueOnExit);
    ShowOptions();
    if (on)
        ShowMessage(form_.window, "You will be prompted to create a league file whenever you exit the Game Form");
}

void Utilities::ShowTraining()
{
    const Installation& installation = form_.workspace.installation;
    // If the page does not open, the message gives the host so that the user can go there by hand.
    if (!form_.workspace.desktop.Open(installation.WebPage("/volleyballtraining.html"))) {
        ShowMessage(form_.window,
                    "Problem connecting to the Internet to view training site:  Visit site " + installation.webHost);
    }
}

} // namespace volley
