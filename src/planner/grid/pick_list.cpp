/*
 * Offers the stored values of a column together with commands, and turns the chosen entry into
 * text for the cell. Offer sets the column's file and the cell that the commands work on later, so
 * it has to come before an entry is chosen. A choice goes to Run, which tells commands from values
 * by their text. The result leaves through the signal Entered, which the cell editor writes to the
 * plan, and Finished then lets the editor hide the list.
 */
#include "planner/grid/pick_list.h"

#include "controls/messages.h"
#include "core/files/code_page.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/plans/pick_lists.h"
#include "core/text/fields.h"
#include "frame/errors.h"
#include "frame/file_dialog.h"
#include "frame/shell.h"
#include "frame/workspace.h"
#include "planner/grid/plan_sheets.h"

#include <QAbstractItemView>

namespace volley {
namespace {

constexpr QLatin1StringView CopyAboveEntry("<Copy Above>");
constexpr QLatin1StringView QuickAddEntry("<Quick Add>");
constexpr QLatin1StringView EditListEntry("<Edit List>");
constexpr QLatin1StringView BrowseEntry("<Browse>");
constexpr QLatin1StringView HelpEntry("<Help>");
// Offer relies on this order when it swaps the first two entries for team files.
const QStringList Commands{CopyAboveEntry, QuickAddEntry, EditListEntry};

} // namespace

PickList::PickList(Workspace& workspace, Shell& shell, PlanSheets& sheets)
    : ComboBox("cmbSelect", {}, &sheets), workspace_(workspace), shell_(shell), sheets_(sheets)
{
    SetText("Click to Select");
    connect(this, &ComboBox::Chosen, this, [this](int index) {
        const QString entry = itemText(index);
        // The name of a command is no text for the cell.
        SetText(sheets_.CurrentSheet().Text(cell_));
        // ReadItems deals with its own failures, so a FileError that gets here comes from a later
        // step, such as the write in QuickAdd.
        try {
            Run(entry);
        } catch (const FileError&) {
            ShowMessage(this, "A problem occured writing file " + companion_.listFile +
                                  "  Please close this form, check for disk space and try again ");
        }
    });
}

void PickList::Offer(const Companion& companion, Cell cell)
{
    companion_ = companion;
    cell_ = cell;
    // The cell can be typed into all the same, with the commands in the list, whatever fails.
    SetItems(Commands);
    // Tells in the handler whether the read itself failed or only the making of a missing list in
    // FillPickList.
    bool read = false;
    try {
        const std::optional<QStringList> items = ReadLinesIfPresent(companion.listFile);
        read = true;
        // Once the file has been read, a later failure is news and is told again.
        unreadable_.remove(companion.listFile);
        FillPickList(items);
    } catch (const FileError& error) {
        // A list that is there but cannot be read is no empty list, and is told once rather than at every cell of its
        // column; one that cannot be made is told by the command that needs it. A list whose look fails too is not
        // known to be missing.
        if ((!read || MayBeThere(companion.listFile)) && !unreadable_.contains(companion.listFile)) {
            unreadable_.insert(companion.listFile);
            ShowErrorMessage(this, error);
        }
    }
    if (companion.kind == Companion::TeamFileList) {
        // Copy Above goes, and Quick Add, now first, becomes Browse. The list then reads Browse,
        // Edit List, the items, Help.
        removeItem(0);
        setItemText(0, BrowseEntry);
        addItem(HelpEntry);
    }
}

void PickList::FillPickList(const std::optional<QStringList>& items)
{
    // Only a missing file leads to CreatePickList; one that is there but empty gives the commands
    // alone.
    SetItems(Commands + (items ? *items : CreatePickList(companion_.listFile)));
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * fontMetrics().height());
}

bool PickList::ReadItems(std::optional<QStringList>& items)
{
    return Attempt(this, [&] { items = ReadLinesIfPresent(companion_.listFile); });
}

void PickList::Run(const QString& entry)
{
    // Entries are compared by text, not by place, so a line in the file that reads like a command
    // runs that command.
    if (entry == CopyAboveEntry)
        CopyAbove();
    else if (entry == QuickAddEntry)
        QuickAdd();
    else if (entry == EditListEntry)
        EditList();
    else if (entry == BrowseEntry)
        Browse();
    else if (entry == HelpEntry)
        Help();
    else
        Pick(TrimLeft(entry));
}

void PickList::Pick(QString text)
{
    // A TAB would part the cell from its neighbour in the plan file.
    emit Entered(text.replace(u'\t', u' '));
    emit Finished();
}

void PickList::CopyAbove()
{
    // Row 1 has only the headings above it, so copying starts at row 2.
    if (cell_.row > 1)
        Pick(sheets_.CurrentSheet().Text(Moved(cell_, SheetMove::RowUp)));
}

void PickList::QuickAdd()
{
    // Cancelling the question and leaving it empty both end here.
    const QString item = AskText(this, "Enter Text", "Quick Add").value_or(QString());
    if (item.isEmpty() || !AskOkCancel(this, "OK To Add " + item))
        return;
    std::optional<QStringList> items;
    if (!ReadItems(items))
        return;
    // The item is added to the lines read from the file, not to the entries shown, which hold the
    // commands too. If the write throws, neither the list nor the cell has changed yet.
    WriteLines(companion_.listFile, items.value_or(QStringList()) << item);
    addItem(TrimBlanks(item));
    Pick(TrimBlanks(item));
}

void PickList::EditList()
{
    std::optional<QStringList> items;
    if (!ReadItems(items))
        return;
    if (!items)
        ShowMessage(this, "A new selection file will be created for this column");
    emit sheets_.Hinted("Make changes then <Save> when complete. ");
    shell_.Statistics().EditTextFile(companion_.listFile, items.value_or(QStringList()));
    // The file is read once more when EditTextFile returns, so that the entries match what it
    // holds by then.
    if (ReadItems(items))
        FillPickList(items);
}

void PickList::Browse()
{
    const std::optional<FileChoice> choice = ShowOpenDialog(
        shell_, {.title = "Select Team or League File", .pattern = "*.tm", .folder = workspace_.dialogFolder});
    if (!choice)
        return;
    if (!IsStorable(choice->Path()) || choice->Path().contains(u'\t'))
        return ShowMessage(this, "This path has characters that a plan file cannot hold:\n" + choice->Path());
    // Remembered only for a path that was accepted; a refused one leaves the folder as it was.
    workspace_.dialogFolder = choice->folder;
    // Finished is not emitted, so the list stays over the cell with the path in it.
    emit Entered(choice->Path());
}

void PickList::Help()
{
    // A line <Help> in another column's file would also lead here, and does nothing.
    if (companion_.kind != Companion::TeamFileList)
        return;
    ShowMessage(this,
                "If you are using VexloStats to track this team's stats on this computer then set this field to either "
                "the VexloStats Team file for this team (.tm) or the VexloStats Team Summary File (.lea).  If you are "
                "receiving a summary file for this team electroncially from another coach using VexloStats, then use "
                "the .lea file. \r\rIf you are manually tracking the standings then leave this field blank.",
                {"Linking Team Files"});
}

} // namespace volley
