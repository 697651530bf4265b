/*
 * Turns an error number or a caught exception into a message box. Attempt is the centre: it runs a
 * command, catches FileError and std::bad_alloc, and hands what it caught to ShowErrorMessage. The
 * FileError overload settles the closing paragraph and passes on to the overload that takes a
 * number, which fetches its wording from ErrorText. Other kinds of exception go straight through
 * Attempt, so a command that may throw one needs its own handler.
 */
#include "frame/errors.h"

#include "controls/messages.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/text/numbers.h"

#include <QDir>

#include <new>

namespace volley {
namespace {

constexpr std::pair<int, const char*> ErrorTexts[] = {
    {5, "Illegal Function call\r\rTry exiting form and reload to clear error"},
    {7, "Out of Memory or System Resources\r\rClose all other Window applications and try again\r"
        "Exit the Game form or Stat Viewer if not in use to free up more resources\r"
        "You may have to restart Windows.  Check your free resources in the Program Manager using Help>About"},
    {11, "Division by zero"},
    {13, "Type mismatch"},
    {14, "Out of string space"},
    {24, "Device timed out.  Fix problem and try again"},
    {25, "Problem with device.  Fix problem and try again"},
    {27, "Out of Paper"},
    {53, "File Not found.  Check the disk and try again.  Do not delete any of the player or team files.  "
         "Note: VexloStats makes a seperate player file for each player on your team.  the player files have the same "
         "name as your team with the extentions .1, .2, .3 etc.  If you move your team files to a floppy disk you "
         "should use the command <File><Backup Team> in the Team Form."},
    {54, "Bad File Mode"},
    {55, "File already open"},
    {57, "Device I/O error"},
    {58, "File already exists"},
    {59, "Bad Record Length"},
    {61, "Disk Full."},
    {62, "Input Past the end of File"},
    {70, "Permission denied"},
    {71, "Disk not Ready"},
    {72, "Disk-media error"},
    {75, "Path/ Filename access error"},
    {76, "Disk not ready. Path not found"},
    {482, "Printer Error"},
};

} // namespace

QString ErrorText(ErrorNumber number)
{
    // A plain search by number: 61 gives "Disk Full.", while 60 has no entry and falls through to
    // the general text, which quotes the number.
    for (const auto& [known, text] : ErrorTexts) {
        if (known == static_cast<int>(number))
            return text;
    }
    return "Unknown system problem occured. Error # " + SignedNumber(static_cast<int>(number)) +
           "\r\rTry starting the program in the [Run as Administrator] mode.  Exit out and right click or tap and hold "
           "on the volleyball icon and choose [Run as Administrator]";
}

void ShowErrorMessage(QWidget* parent, ErrorNumber number, const QString& outcome)
{
    const QString title =
        "Warning ! Error # " + SignedNumber(static_cast<int>(number)) + " encountered during execution";
    const QString text = ErrorText(number);
    ShowMessage(parent, outcome.isEmpty() ? text : text + "\r\r" + outcome, {title, QMessageBox::Warning});
}

// A given `outcome` wins. The sentence about unfinished files is used only when `outcome` is empty
// and the error says that it left a change halfway; otherwise the empty `outcome` is passed on and
// no paragraph is added.
void ShowErrorMessage(QWidget* parent, const FileError& error, const QString& outcome)
{
    // A command that knows what the failure left says so in its own words.
    ShowErrorMessage(parent, error.Number(),
                     outcome.isEmpty() && error.LeftUnfinished()
                         ? "Only some of the files in " +
                               QDir::toNativeSeparators(QDir::cleanPath(FolderOf(error.Path()))) +
                               " were written.  The others will be written when the folder is next opened."
                         : outcome);
}

void ShowDialogFailure(QWidget* parent, const QString& title)
{
    ShowMessage(parent, "Out of memory.  Can't load dialog.", {title});
}

// `outcome` is held by reference and read only in the handlers, after the command has stopped, so
// a command can update the caller's string as it goes. What the command did before it threw is not
// undone.
bool Attempt(QWidget* parent, const std::function<void()>& command, const QString& outcome)
{
    try {
        command();
        return true;
    } catch (const FileError& error) {
        ShowErrorMessage(parent, error, outcome);
    } catch (const std::bad_alloc&) {
        ShowErrorMessage(parent, ErrorNumber::OutOfMemory, outcome);
    }
    return false;
}

QStringList ReadLinesOrReport(QWidget* parent, const QString& path)
{
    QStringList lines;
    // A missing file gives an empty list through value_or, without a message. If the read throws,
    // the assignment never happens and `lines` is still empty after the report.
    Attempt(parent, [&] { lines = ReadLinesIfPresent(path).value_or(QStringList()); });
    return lines;
}

} // namespace volley
