/*
 * Checks what a report or another window needs before leading there, and stops at the first thing
 * that is missing or refused. The statistics and the games ask the header for the attack types
 * first; the roster report starts with a question of its own. Reports on the roster are written to
 * a file beside the team and then shown from it.
 */
#include "teamform/form_commands.h"

#include "controls/messages.h"
#include "core/files/files.h"
#include "core/team/team_reports.h"
#include "frame/progress.h"

namespace volley {
namespace {

/// What a missing number of attack types becomes when statistics are asked for.
constexpr int AttackTypesForStats = 15;

} // namespace

FormCommands::FormCommands(const OpenTeam& open, Shell& shell, ChildWindow& form, TeamHeader& header, Roster& roster)
    : QObject(&form), open_(open), shell_(shell), form_(form), header_(header), roster_(roster)
{
}

void FormCommands::ShowRosterReport()
{
    const Answer notes = AskYesNoCancel(&form_, "Do you want to include player notes?", {"Print Team Roster"});
    if (notes == Answer::Cancel)
        return;
    roster_.SelectLast();
    form_.ShowHint("Creating roster please wait ..");

    const QString path = open_.files.Path(".str");
    {
        // The braces end the job before the report is shown.
        Job job(shell_.Status(), Job::Cancel::None);
        job.Step(0, "Creating Roster");
        WriteLines(path, FormatRoster(open_.team, notes == Answer::Yes ? RosterNotes::Included : RosterNotes::Omitted));
    }
    shell_.ShowReport(path);
    shell_.Printing().AutoAdjustGrid();
}

void FormCommands::ShowPlayerStats()
{
    if (!header_.RequireAttackTypes(AttackTypesForStats))
        return;
    const Player* player = roster_.Selected();
    try {
        shell_.Statistics().CompileStatsReport(player ? player->name : "TEAM", StatisticsService::Filter::Ask);
    } catch (const FileError&) {
        ShowMessage(&form_, "You must enter data before you can print any stats");
        // A file error is taken to mean that no data has been entered yet; the statistics are
        // unloaded after the message.
        shell_.Statistics().Unload();
    }
}

void FormCommands::ShowTeamStats()
{
    if (header_.RequireAttackTypes(AttackTypesForStats))
        shell_.Statistics().CompileStatsReport("TEAM", StatisticsService::Filter::Ask);
}

void FormCommands::OpenGames()
{
    if (!header_.RequireAttackTypes(MaxAttackTypes))
        return;
    // Asked only when there are changes. The answer is used after the check for players, so an
    // empty roster is reported whatever the user chose.
    const bool agreed = !open_.teamChanged || AskOkCancel(&form_, "OK To Save Changes To " + open_.files.teamFileName);
    if (open_.team.players.empty()) {
        ShowMessage(&form_, "Please Enter players first, <alt><A> or click the <Add> button");
        return;
    }
    // Refusing the save, or a save that fails, keeps the user on this form.
    if (!agreed || !roster_.SaveChanges())
        return;

    if (shell_.IsOpen(WindowId::GraphViewer))
        ShowMessage(&form_, "Please exit the Graphics Viewer to conserve system resources");
    else
        shell_.SwitchTo(WindowId::GameForm);
    // Reached whether or not the games were opened.
    shell_.Status().SetStatusLine({});
}

} // namespace volley
