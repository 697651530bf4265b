/*
 * Carries out the commands that create, open, close and delete a team. New, Open, OpenRecent and
 * Delete first refuse while a team is open. Creating and opening both end in OpenTeamFile, which
 * works in a fixed order: the path is located, the lock taken, the file read, and only then is the
 * workspace changed, so an earlier failure leaves the workspace as it was. Close only asks the
 * forms to go; FinishClosing then drops the team and, with it, the lock.
 */
#include "frame/team_commands.h"

#include "controls/messages.h"
#include "core/files/files.h"
#include "core/team/team_file.h"
#include "core/team/team_store.h"
#include "core/team/team_upkeep.h"
#include "frame/errors.h"
#include "frame/file_dialog.h"
#include "frame/instructions_window.h"
#include "frame/progress.h"

namespace volley {
namespace {

// Counts the characters before the dot: "varsity1" passes with 8, "varsity12" is refused with 9.
constexpr int LongestBaseName = 8;

// Gives nothing for a name without a dot and for any FileError alike, so the caller has a single
// failure to handle. It can write as well as read, finishing a change left halfway or creating
// player files, so the caller must hold the team's lock first.
std::optional<OpenTeam> ReadTeam(const TeamFiles& files, QDate today)
{
    try {
        if (files.teamFileName.contains(u'.')) {
            // A change of several of its files that a program left halfway is carried through first; one that
            // another program may still be making keeps the team shut, for it would come later, over the saves.
            FinishChanges(files.teamFolder, UnderWay::Refused);
            // Only the team and its files are filled in here; the lock stays empty until
            // OpenTeamFile moves its own in.
            OpenTeam open{ParseTeam(ReadLines(files.TeamPath())), files};
            // A player given a number gets its file as a new player does, so that a team report finds one.
            const std::vector<const Player*> numbered = GiveFileNumbers(open.team, files);
            for (const Player* player : numbered)
                CreatePlayerFile(files, player->id.toInt(), player->name, today);
            // The numbers just given are not in the file that was parsed, so the team counts as
            // changed from the start.
            open.teamChanged = !numbered.empty();
            return open;
        }
    } catch (const FileError&) {
        // One message serves every cause.
    }
    return std::nullopt;
}

} // namespace

std::optional<TeamLock> LockOrRefuse(QWidget* parent, const Workspace& workspace, const TeamFiles& files)
{
    // A named empty lock, rather than a temporary, lets the conditional below yield a reference
    // either way, so no lock is copied.
    const TeamLock none;
    std::variant<TeamLock, TeamInUse> lock = LockTeam(files, workspace.open ? workspace.open->lock : none);
    if (auto* taken = std::get_if<TeamLock>(&lock))
        return std::move(*taken);
    const TeamInUse& inUse = std::get<TeamInUse>(lock);
    // The message takes the name from workspace.open, so `here` may be set only while a team is
    // open in this program.
    if (inUse.here) {
        ShowMessage(parent, "You must close " + workspace.open->files.teamFileName + " first");
        return std::nullopt;
    }
    // The lock is the team's, whichever of its files the other program opened.
    QString text = "The team " + files.teamFolder + files.TeamBaseName() + " is open in another program";
    // Without a host there is no machine to name, so the advice about a program that ended without
    // closing the team is left out.
    if (inUse.host.isEmpty()) {
        text += ".\r\rClose it there first.";
    } else {
        text += " on " + inUse.host +
                ".\r\rClose it there first. Should that program have ended without closing it, "
                "open the team once on " +
                inUse.host + ", or delete the file " + inUse.lockPath + ".";
    }
    ShowMessage(parent, text);
    return std::nullopt;
}

bool TeamCommands::MustCloseFirst() const
{
    if (workspace_.open)
        ShowMessage(shell_.Widget(), "You must close " + workspace_.open->files.teamFileName + " first");
    return workspace_.open.has_value();
}

void TeamCommands::New()
{
    if (MustCloseFirst())
        return;
    std::optional<FileChoice> choice;
    // Asks again until a team is created or the dialog is cancelled; a cancelled dialog gives no
    // choice, and Create is then not called.
    do {
        shell_.Status().SetStatusLine("Creating a new team.  Enter a valid DOS filename. <Tab> to move around form");
        choice = ShowSaveDialog(shell_, {"Create New Team File", "*.tm", workspace_.settings.startFolder});
    } while (choice && !Create(choice->folder, choice->name));
}

// False makes New ask for another name. True means that the file was created, even if opening it
// then fails, for OpenTeamFile reports that itself.
bool TeamCommands::Create(const QString& folder, const QString& typedName)
{
    const auto refuse = [this](const QString& reason) {
        ShowMessage(shell_.Widget(), reason);
        return false;
    };
    // Everything from the first dot on is dropped and the extension put in its place:
    // "Varsity.A.TXT" becomes "varsity.tm".
    const TeamFiles files{folder, typedName.toLower().section(u'.', 0, 0) + ".tm"};
    // Tests the name as typed, so a space in the part that was dropped is refused too.
    if (typedName.contains(u' '))
        return refuse("No Spaces are allowed in the file name");
    if (files.TeamBaseName().size() > LongestBaseName)
        return refuse("Please limit filenames to 8 characters or less");
    std::optional<Found> existing;
    // A look that fails is told as the failure that it is, and the name is asked for again.
    if (!Attempt(shell_.Widget(), [&] { existing = Look(files.TeamPath()); }))
        return false;
    if (existing) {
        // Both answers end in false: Cancel stops at the &&, and OK leads to the advice to delete
        // the team first. An existing team is therefore not replaced here.
        return AskOkCancel(shell_.Widget(), files.TeamPath() + " already exists \r\rOk to replace file ?") &&
               refuse("Use the command <Delete Team> first, then you can create a new team with the same name.");
    }
    try {
        CreateTeamFile(files, shell_.Today().year());
    } catch (const FileError& error) {
        // A disk that is full or failing is no fault of the name.
        using enum ErrorNumber;
        if (const ErrorNumber number = error.Number();
            number != BadFileName && number != PathAccess && number != PathNotFound) {
            ShowErrorMessage(shell_.Widget(), number);
            return false;
        }
        return refuse("Bad DOS file name " + files.teamFileName +
                      "\r\rName must be 8 characters max.  Commas or special characters are not allowed.  "
                      "Please refer to your DOS manuals");
    }
    OpenTeamFile(files.TeamPath());
    return true;
}

void TeamCommands::Open()
{
    if (MustCloseFirst())
        return;
    shell_.Status().SetStatusLine("Select an existing file to edit. Use <Tab> to move around form");
    if (const auto choice = ShowOpenDialog(shell_, {"Open a Team File", "*.tm", workspace_.teamFolder}))
        OpenTeamFile(choice->Path());
}

void TeamCommands::OpenRecent(int entry)
{
    // `entry` must lie within the list. A slot with an empty path does nothing, although the
    // message about an open team still comes first.
    const QString path = workspace_.settings.recentTeams.at(entry);
    if (!MustCloseFirst() && !path.isEmpty())
        OpenTeamFile(path);
}

void TeamCommands::OpenTeamFile(const QString& path)
{
    const Hourglass hourglass;
    QString spelt;
    if (!Attempt(shell_.Widget(), [&] { spelt = Locate(path); }))
        return shell_.ShowAboutBox();
    // From here on the located spelling is used, not the path as given, so the lock, the messages
    // and the list of recent teams agree on one name.
    const TeamFiles files = TeamFiles::At(spelt);
    // Before a file is read or a player given a file: what another program has open is not touched.
    std::optional<TeamLock> lock = LockOrRefuse(shell_.Widget(), workspace_, files);
    if (!lock)
        return shell_.ShowAboutBox();
    std::optional<OpenTeam> open = ReadTeam(files, shell_.Today());
    if (!open) {
        ShowMessage(shell_.Widget(), "Problem or cannot locate file " + files.teamFolder + u' ' + files.teamFileName +
                                         "\r\rPlease check disk and try again");
        return shell_.ShowAboutBox();
    }

    // The lock now lives as long as the open team. On the failed read above, it goes with the
    // local variable instead.
    open->lock = std::move(*lock);
    workspace_.open = std::move(open);
    workspace_.teamFolder = files.teamFolder;
    // Set afresh at each opening: on for sample.tm, off for every other team.
    workspace_.settings.game.ownOpponentList = StoredFlag(SameText(files.teamFileName, u"sample.tm") ? "1" : "0");
    // A backup can be opened but does not enter the list of recent teams.
    if (!files.IsBackup())
        workspace_.settings.RememberTeam(files.TeamPath());
    ShowTeamForm();
}

void TeamCommands::ShowTeamForm()
{
    shell_.Close(WindowId::StartScreen);
    shell_.Status().SetStatusLine("Loading the Team Form..");
    try {
        shell_.LoadChild(WindowId::TeamForm);
    } catch (const std::exception&) {
        // Dropping the team also drops its lock, and lets MustCloseFirst pass again, so the user
        // can try to open a team without restarting.
        workspace_.open.reset();
        ShowMessage(shell_.Widget(),
                    "Problem Displaying Team Form\r\rVista and Windows 7 users start VexloStats with the "
                    "[Run as Administrator] option or try turning off User Account Controls, reboot and try again");
        return ShowInstructions(workspace_, *shell_.Widget());
    }
    shell_.Show(WindowId::TeamForm);
}

// The Game Form goes first; if it refuses, the && leaves the Team Form untouched. The team itself
// stays in the workspace until FinishClosing.
bool TeamCommands::Close()
{
    return shell_.Close(WindowId::GameForm) && shell_.Close(WindowId::TeamForm);
}

void TeamCommands::FinishClosing()
{
    // The reports go while the team is still in the workspace.
    CloseReports();
    workspace_.open.reset();
    shell_.Status().SetStatusLine("Open an existing team <File><Open> or create a new team <File><New>");
    shell_.ShowAboutBox();
}

void TeamCommands::CloseReports()
{
    shell_.Close(WindowId::StatViewer);
    shell_.Printing().Unload();
    shell_.Statistics().Unload();
}

void TeamCommands::Delete()
{
    if (MustCloseFirst())
        return;
    shell_.Status().SetStatusLine("Select Files to Remove");
    const auto choice = ShowOpenDialog(shell_, {"Select Team or File to Delete", "*.tm", workspace_.teamFolder});
    if (!choice)
        return;
    // The folder is remembered even if the deletion is then refused or cancelled.
    workspace_.teamFolder = choice->folder;
    const TeamFiles files{choice->folder, choice->name};
    // Held until the files are gone, so that no program opens the team halfway through.
    if (const std::optional<TeamLock> lock = LockOrRefuse(shell_.Widget(), workspace_, files);
        lock && AskOkCancel(shell_.Widget(), "OK to Delete Team " + choice->Path())) {
        shell_.Status().SetStatusLine("Removing file " + choice->Path());
        Job job(shell_.Status(), Job::Cancel::None);
        // Declared outside the function below so that the handler can still ask how far the
        // removal got.
        FileSet removals;
        QString outcome = "No file was deleted.";
        Attempt(
            shell_.Widget(),
            [&] {
                // This inner try only picks the closing text; the error is thrown on so that
                // Attempt still sees it.
                try {
                    DeleteTeamFiles(files, job.Steps(), removals);
                } catch (const FileError&) {
                    if (removals.Result() == FileSet::Outcome::Pending)
                        outcome = "Only some of the files of " + files.TeamBaseName() +
                                  " were deleted.  The others will be deleted when the folder is next opened.";
                    throw;
                }
            },
            outcome);
    }
    // Reached after a deletion, a failure, a refused lock and a cancelled question alike, so no
    // old text stays on the line.
    shell_.Status().SetStatusLine({});
}

} // namespace volley
