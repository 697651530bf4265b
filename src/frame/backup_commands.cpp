/*
 * Runs the backup and restore commands. Each starts in WithChosenTeam, which asks for a team file,
 * runs the command's action on it, and asks again when the action throws. The actions check the
 * target, ask the user, lock the team there and go on to Copy, which gathers the files in one
 * FileSet and commits it at the end. A warning or a Cancel just returns, which ends the command
 * instead of bringing the dialog back.
 */
#include "frame/backup_commands.h"

#include "controls/messages.h"
#include "core/team/team_upkeep.h"
#include "frame/errors.h"
#include "frame/file_dialog.h"
#include "frame/progress.h"
#include "frame/team_commands.h"

#include <QDir>

namespace volley {
namespace {

constexpr auto BackingUp = "Backing up ";

// Throws unless the folder is there, and tells an absent drive from a wrong path.
void RequireFolder(const QString& folder)
{
    const std::optional<Found> found = Look(folder);
    if (!found || !found->IsFolder())
        throw FileError(IsOnAbsentDrive(folder) ? ErrorNumber::DiskNotReady : ErrorNumber::PathNotFound, folder);
}

} // namespace

void BackupCommands::BackUpToDrive(QChar letter)
{
    const QString drive = QString(letter) + u':';
    BackUp([&](const TeamFiles& team) {
        if (team.teamFolder.startsWith(drive, Qt::CaseInsensitive))
            return Warn("You cannot backup to the current drive. Use another drive or DOS DISKCOPY");
        if (!AskOkCancel(shell_.Widget(),
                         "Please insert formatted floppy in " + drive + " drive to Backup " + team.TeamBaseName()))
            return;
        shell_.Status().SetStatusLine("Copying Data to " + drive + " Please Wait...");
        RequireFolder(drive + u'\\');
        BackUpInto(team, drive + u'\\');
    });
}

void BackupCommands::BackUpToFolder()
{
    BackUp([this](const TeamFiles& team) {
        // A reference into the settings: it fills in the question now, and is set below for the
        // next time.
        QString& lastUsed = workspace_.settings.backupFolder;
        // A Cancel gives no value and is treated like an empty path.
        const QString folder = TrimBlanks(
            AskText(shell_.Widget(), "Enter path to backup to", "Select Backup Path", lastUsed).value_or(""));
        if (folder.isEmpty())
            return;
        if (SamePath(folder, team.teamFolder))
            return Warn("You cannot backup to the current drive. Select another drive");
        if (!AskOkCancel(shell_.Widget(), "Ok to Backup Team " + team.TeamBaseName() + " to " + folder))
            return;
        RequireFolder(folder);
        // Remembered only once the folder has been found, so that a mistyped path is not offered
        // again.
        lastUsed = folder;
        BackUpInto(team, folder);
    });
}

void BackupCommands::Restore()
{
    shell_.Status().SetStatusLine("Select Team to Restore Data");
    WithChosenTeam("Select Team or File to to restore", "A:\\", [this](const TeamFiles& team) {
        const QString& target = workspace_.teamFolder;
        if (SamePath(team.teamFolder, target))
            return Warn("You cannot restore a file from the current drive.");
        const QString replaced = target + team.TeamBaseName() + ".tm";
        // Held until the copy ends, so that what another program has open is not replaced under it.
        const std::optional<TeamLock> lock = LockOrRefuse(shell_.Widget(), workspace_, TeamFiles::At(Locate(replaced)));
        if (!lock)
            return;
        if (Look(replaced) &&
            !AskOkCancel(shell_.Widget(),
                         replaced + "  currently exists and will be overwritten \r\rOk to replace team ?"))
            return;
        // Named as chosen: in capitals it would be another folder where names keep their case.
        const QString source = QDir::toNativeSeparators(QDir::cleanPath(team.teamFolder));
        if (!AskOkCancel(shell_.Widget(),
                         "Ok to restore " + team.teamFileName + " from drive " + source + " to " + target))
            return;
        shell_.Status().SetStatusLine("Copying Data from " + source + ": Please Wait...");
        Copy(team, target, "Restoring from ");
    });
}

void BackupCommands::BackUpInto(const TeamFiles& team, const QString& folder)
{
    // Held until the copy ends: a team open there, in another program or in this one, would write itself over it.
    const TeamFiles target{FolderPath(Locate(folder)), team.TeamBaseName() + ".tm"};
    // The lock belongs to the if statement and so lasts until Copy has returned. Without it
    // nothing is copied.
    if (const std::optional<TeamLock> lock = LockOrRefuse(shell_.Widget(), workspace_, target))
        Copy(team, folder, BackingUp);
}

void BackupCommands::BackUp(const Action& action)
{
    shell_.Status().SetStatusLine("Select Team to Backup Data");
    WithChosenTeam("Select Team or File to Backup", workspace_.teamFolder, action);
}

void BackupCommands::WithChosenTeam(const QString& title, const QString& folder, const Action& action)
{
    workspace_.dialogFolder = workspace_.teamFolder;
    while (const std::optional<FileChoice> choice = ShowOpenDialog(shell_, {title, "*.TM", folder})) {
        workspace_.dialogFolder = choice->folder;
        // Copy sets this anew; a text from an earlier try would not describe a failure that comes
        // before that.
        outcome_.clear();
        if (Attempt(
                shell_.Widget(),
                [&] {
                    action({choice->folder, choice->name});
                },
                outcome_))
            return;
    }
}

void BackupCommands::Copy(const TeamFiles& team, const QString& folder, const QString& prefix)
{
    Job job(shell_.Status(), Job::Cancel::Allowed);
    const auto cancels = [this] { return AskYesNo(shell_.Widget(), "Ok to Cancel Backup"); };
    // Step answers false when a cancel is asked for. The copy stops only if the user confirms it,
    // and otherwise goes on.
    if (!job.Step(0, prefix + team.TeamBaseName()) && cancels())
        return;
    // The folder's files are replaced only once all are copied, so that a failure or a Cancel leaves it as it was.
    FileSet copies;
    // Set before the planning and reading, which can both throw, and true until Commit begins.
    outcome_ = "Nothing in " + folder + " was replaced.";
    for (const FileCopy& copy : PlanTeamCopy(team, folder)) {
        // Step comes first in the condition, so that progress shows for each file, while at an
        // optional file the user is no longer asked about a cancel.
        if (!job.Step(copy.percent, prefix + copy.from) && !copy.optional && cancels())
            return;
        copy.Run(copies);
    }
    for (const QString& stale : StaleTeamFiles(team, folder))
        copies.Remove(stale);
    try {
        copies.Commit();
    } catch (const FileError&) {
        // Pending means that the change has begun and is still to be finished. After any other
        // result the text set above stands.
        if (copies.Result() == FileSet::Outcome::Pending)
            outcome_ = "Only some of the files in " + folder +
                       " were replaced.  The others will be replaced when the folder is next opened.";
        throw;
    }
    // The files are in place by now, so this last step offers no Cancel.
    Job(shell_.Status(), Job::Cancel::None).Step(100, prefix + " complete");
    ShowMessage(shell_.Widget(), "Copy Complete!", {.icon = QMessageBox::Information});
    shell_.Status().SetStatusLine(prefix + " Complete");
}

void BackupCommands::Warn(const QString& text) const
{
    ShowMessage(shell_.Widget(), text, {"Warning"});
}

} // namespace volley
