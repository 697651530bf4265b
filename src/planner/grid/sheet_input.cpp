/*
 * Connects what happens on the grids to the cell editor and the plan. A click places the editor
 * or, after a drag, leaves the block highlighted; typed characters go straight to the editor.
 * Adding a row and clearing a block go through PlanSheets, so that they count as edits.
 */
#include "planner/grid/sheet_input.h"

#include "controls/messages.h"
#include "controls/twips.h"
#include "planner/grid/cell_editor.h"
#include "planner/grid/plan_sheets.h"

#include <QApplication>
#include <QScrollBar>

#include <algorithm>

namespace volley {

SheetInput::SheetInput(PlanSheets& sheets, CellEditor& editor) : QObject(&sheets), sheets_(sheets), editor_(editor)
{
    for (Grid* grid : sheets.Grids()) {
        connect(grid, &Grid::Clicked, this, &SheetInput::Click);
        connect(grid, &Grid::KeyDown, this, &SheetInput::KeyDown);
        connect(grid, &Grid::MouseMoved, this, &SheetInput::MouseMove);
        connect(grid, &Grid::KeyTyped, &editor, &CellEditor::Continue);
        // By the time a key is released the current cell may have moved, and an editor that is
        // shown goes after it.
        connect(grid, &Grid::KeyUp, &editor, &CellEditor::Follow);
        // Qt emits actionTriggered for the user's handling of the bar, not when code sets its
        // value, so scrolling done by the editor itself does not put it away.
        connect(grid->horizontalScrollBar(), &QScrollBar::actionTriggered, &editor, &CellEditor::PutAway);
    }
}

void SheetInput::Click(Cell cell)
{
    const Grid& grid = sheets_.CurrentGrid();
    // A block that was just dragged out stays highlighted, to be cleared or deleted.
    if (cell.row >= grid.FixedRows() && grid.Selection() != Block::Between(cell, cell))
        return editor_.PutAway();
    editor_.Place();
    // The editor now covers the cell, so the second press of a double click will land on it and
    // not on the grid.
    editor_.ExpectSecondClick();
}

void SheetInput::KeyDown(int key)
{
    const Grid& grid = sheets_.CurrentGrid();
    // In the last row, such as row 19 of 20, Down first adds a row to move into.
    if (key == Qt::Key_Down && grid.Row() == grid.Rows() - 1)
        sheets_.AddRow();
    else if (key == Qt::Key_Delete && AskYesNo(&sheets_, "Ok to delete all highlighted cells ?"))
        ClearHighlighted();
}

void SheetInput::MouseMove(QPoint place)
{
    constexpr int EdgeStrip = 380;
    emit sheets_.Hinted("Click grid to enter events. Double click to sort.");
    // Only a strip at the right edge goes further: in a grid 6000 twips wide, places beyond 5620.
    if (Twips(place.x()) <= Twips(sheets_.CurrentGrid().width()) - EdgeStrip)
        return;
    // Merely passing over a planner in the background must not bring it forward.
    if (sheets_.parentWidget()->isAncestorOf(QApplication::focusWidget()))
        editor_.PutAway();
}

void SheetInput::ClearHighlighted()
{
    Grid& grid = sheets_.CurrentGrid();
    Block block = grid.Selection();
    // Locked headings are spared: a block of rows 0 to 3 clears rows 1 to 3.
    block.top = std::max(block.top, grid.FixedRows());
    sheets_.Edit([&](SheetEdit& sheet) { sheet.Clear(block); });
    grid.SetCurrent({block.bottom, block.right});
    // An editor that is shown would otherwise still hold the text from before the clearing.
    editor_.Follow();
}

} // namespace volley
