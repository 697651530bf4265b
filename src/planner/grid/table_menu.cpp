/*
 * Builds the Table menu and carries out its commands on the sheet shown: sorting, moving,
 * deleting, numbering and rating. The menu also pops up on a right click, and a double click
 * sorts, whether the mouse is on a grid or on the editor above it. Commands change the cells
 * through PlanSheets::Edit, then put the grid's current cell where the work ended and, except for
 * deleting, place the editor there. options_ holds the sort order and the automatic numbering for
 * them.
 */
#include "planner/grid/table_menu.h"

#include "controls/messages.h"
#include "core/plans/derived_sheets.h"
#include "core/plans/sheet_sort.h"
#include "core/text/numbers.h"
#include "frame/progress.h"
#include "frame/shell.h"
#include "planner/grid/cell_editor.h"
#include "planner/grid/plan_sheets.h"

namespace volley {
namespace {

bool MovesRow(SheetMove move)
{
    return move == SheetMove::RowUp || move == SheetMove::RowDown;
}

} // namespace

TableMenu::TableMenu(Shell& shell, Menus& menus, PlanSheets& sheets, CellEditor& editor)
    : QObject(&sheets), shell_(shell), menus_(menus), sheets_(sheets), editor_(editor)
{
    QMenu* menu = menus.Add(Submenu("mnuTable", "Table",
                                    {
                                        {"mnuSort", "Sort Ascending", [this] { SortAs(Qt::AscendingOrder); }},
                                        {"mnuSortD", "Sort Descending", [this] { SortAs(Qt::DescendingOrder); }},
                                        {"mnuMove_0", "Move Row Up", [this] { Move(SheetMove::RowUp); }},
                                        {"mnuMove_1", "Move Row Down", [this] { Move(SheetMove::RowDown); }},
                                        {"mnuMove_2", "Move Column Left", [this] { Move(SheetMove::ColumnLeft); }},
                                        {"mnuMove_3", "Move Column Right", [this] { Move(SheetMove::ColumnRight); }},
                                        {"mnuDeleteRow", "Delete the Current Row", [this] { DeleteRows(); }},
                                        {"mnuAddCol", "Add Column"},
                                        {"mnuRemoveCol", "Remove Column"},
                                        {"mnuAddRow", "Add Row"},
                                        {"mnuRemoveRow", "Remove Row"},
                                        {"mnuAutoNumber", "Auto Number",
                                         [this] {
                                             SetOptions({!options_.autoNumber, options_.sortOrder});
                                         }},
                                        {"mnuRatings", "Calculate Ratings", [this] { RatePlayers(); }},
                                    }));
    // Of these only mnuRatings can come back: the Switched handler below shows it on the ratings
    // sheet of a draft and hides it on the others.
    for (const char* name :
         {"mnuMove_2", "mnuMove_3", "mnuAddCol", "mnuRemoveCol", "mnuAddRow", "mnuRemoveRow", "mnuRatings"})
        menus[name].setVisible(false);
    SetOptions({});

    const auto popUp = [menu](QPoint place) { menu->popup(place); };
    for (const Grid* grid : sheets.Grids()) {
        connect(grid, &Grid::DoubleClicked, this, &TableMenu::Sort);
        connect(grid, &Grid::RightClicked, this, popUp);
    }
    connect(&editor, &CellEditor::DoubleClicked, this, &TableMenu::Sort);
    connect(&editor, &CellEditor::RightClicked, this, popUp);
    connect(&editor, &CellEditor::MoveBarStepped, this,
            [this](int step) { MoveRow(step > 0 ? SheetMove::RowUp : SheetMove::RowDown); });
    connect(&sheets, &PlanSheets::Switched, this,
            [this] { menus_["mnuRatings"].setVisible(sheets_.Shows(PlanType::Draft, draft::Ratings)); });
}

// The options change only here, so the ticks in the menu agree with what Sort and Move go by. The
// two sort entries share one setting, and ticking one clears the other.
void TableMenu::SetOptions(const PlannerOptions& options)
{
    options_ = options;
    menus_.Check("mnuAutoNumber", options.autoNumber);
    menus_.Check("mnuSort", options.sortOrder == Qt::AscendingOrder);
    menus_.Check("mnuSortD", options.sortOrder == Qt::DescendingOrder);
}

void TableMenu::MoveRow(SheetMove move)
{
    Move(move);
    emit sheets_.Hinted("Click here to move row up or down");
}

void TableMenu::AskAndDeleteRows()
{
    if (AskYesNo(&sheets_, "Ok to delete the entire contents of row " + SignedNumber(sheets_.CurrentGrid().Row()),
                 {"CONFIRM DELETE DATA"}))
        DeleteRows();
}

void TableMenu::SortAs(Qt::SortOrder order)
{
    SetOptions({options_.autoNumber, order});
    Sort();
}

void TableMenu::Sort()
{
    Grid& grid = sheets_.CurrentGrid();
    // Kept from before the sort, as the column to sort by and the one to return to.
    const int col = grid.Col();
    emit sheets_.Hinted(sheets_.CurrentSheet().Heading(col));
    sheets_.Edit([&](SheetEdit& sheet) {
        // The job lives only inside the edit, so it has ended before the grid is refilled.
        Job job(shell_.Status(), Job::Cancel::Allowed, CancelQuestion);
        SortSheet(sheet.Cells(), col, options_.sortOrder, job.Steps());
    });
    if (options_.autoNumber)
        sheets_.RenumberRows();
    grid.SetCurrent({grid.TopRow(), col});
    editor_.Place();
}

void TableMenu::Move(SheetMove move)
{
    Grid& grid = sheets_.CurrentGrid();
    // A row move starts from the top of the highlighted block, a column move from its left side.
    // With rows 3 to 5 highlighted and column 2 current, Move Row Up exchanges rows 3 and 2.
    const Cell from{grid.Selection().top, MovesRow(move) ? grid.Col() : grid.Selection().left};
    bool moved = false;
    sheets_.Edit([&](SheetEdit& sheet) { moved = sheet.Exchange(from, move); });

    // After a refusal both cells are the same, and the exchange of widths below changes nothing.
    const Cell to = moved ? Moved(from, move) : from;
    // The widths go along with the columns: 900 and 1500 become 1500 and 900. For a row move both
    // cells are in one column, which keeps its width.
    const int width = grid.ColWidth(from.col);
    grid.SetColWidth(from.col, grid.ColWidth(to.col));
    grid.SetColWidth(to.col, width);
    grid.SetCurrent({to.row, grid.Col()});
    if (!moved)
        Refuse(move);
    // The row numbers may have been exchanged with the rows, so they are written anew.
    if (options_.autoNumber)
        sheets_.RenumberRows();
    editor_.Place();
}

void TableMenu::Refuse(SheetMove move)
{
    emit sheets_.Hinted(MovesRow(move) ? " Could not move row past the end of the grid"
                                       : " Could not move Column past the end of the grid");
    // Of the four moves only this one gets a message as well, since a row can be added at the
    // bottom to move into.
    if (move == SheetMove::RowDown) {
        ShowMessage(&sheets_, "To add new lines press the down arrow on the keyboard or click in the right most cell "
                              "and press ENTER");
    }
}

void TableMenu::DeleteRows()
{
    Grid& grid = sheets_.CurrentGrid();
    if (grid.Rows() == 1)
        return ShowMessage(&sheets_, "You can't delete the last row");

    // The block and the top row are noted first, because deleting refills the grid that they are
    // read from.
    const Block highlighted = grid.Selection();
    const int topRow = grid.TopRow();
    // The editor goes before the rows do, so that it does not stay over a cell that has been
    // deleted.
    editor_.PutAway();
    sheets_.Edit([&](SheetEdit& sheet) { sheet.DeleteRows(highlighted.top, highlighted.bottom); });
    grid.GoTo({highlighted.top, grid.Col()});
    // Follows GoTo because locking also moves a current cell out of row 0, where deleting from the
    // top would have left it.
    sheets_.LockHeadings(true);
    grid.SetTopRow(topRow - 1);
}

void TableMenu::RatePlayers()
{
    if (!AskYesNo(&sheets_, "OK to recalculate the Ratings by adding the Batting, Fielding and Pitching Values",
                  {"Calculate Ratings"}))
        return;
    sheets_.Edit([](SheetEdit& sheet) { CalculateRatings(sheet.Cells()); });

    // Rows count from 0, so this is the last one on the sheet.
    const int last = sheets_.CurrentSheet().Rows() - 1;
    const bool isDrafted = !sheets_.CurrentSheet().IsBlank({last, draft::Team});
    // The editor ends in the last row, on the team if one is entered there and otherwise on the
    // rating.
    sheets_.CurrentGrid().SetCurrent({last, isDrafted ? draft::Team : draft::Rating});
    editor_.Place();
}

} // namespace volley
