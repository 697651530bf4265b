/*
 * Holds the plan and shows its sheets in a stack of grids, one grid to a sheet. The grids have
 * copies of the text, so a change goes into plan_ first and Display then refills the grid. Edits
 * run through Change, which tells of them with Edited; Show and SupplyTimes alter plan_ directly
 * and do not. The sheet on top of the stack decides what Index, CurrentSheet and CurrentGrid mean.
 */
#include "planner/grid/plan_sheets.h"

#include "controls/basics.h"
#include "core/plans/derived_sheets.h"
#include "core/plans/practice_times.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QStackedWidget>

#include <algorithm>
#include <utility>

namespace volley {
namespace {

constexpr int RowHeight = 390;
constexpr int TextRoom = 150;
constexpr Cell FirstEntry{1, 1};

} // namespace

PlanSheets::PlanSheets(QWidget* parent) : QWidget(parent), stack_(new QStackedWidget)
{
    setObjectName("panelPlanner");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(MarkerRoom, 0, 0, 0);
    layout->addWidget(stack_);

    QFont cellFont = font();
    cellFont.setPointSize(11);
    for (int index = 0; index < SheetsPerPlan; ++index) {
        Grid* grid = grids_[index] = Make<Grid>(Indexed("StatGrid", index + 1));
        grid->setFont(cellFont);
        grid->SetLeastRowHeight(RowHeight);
        grid->horizontalScrollBar()->setObjectName("HScroll1");
        stack_->addWidget(grid);
    }
    // Comes last, since Load fills all the grids made above and needs them in the stack.
    Load(NewPlan(PlanType::Practice));
}

int PlanSheets::Index() const
{
    return stack_->currentIndex();
}

void PlanSheets::Load(const Plan& plan)
{
    plan_ = plan;
    for (int index = 0; index < SheetsPerPlan; ++index) {
        Display(index);
        for (int col = 0; col < grids_[index]->Cols(); ++col) {
            grids_[index]->SetColWidth(col, ColumnWidth(plan_.type, index, col));
            grids_[index]->SetColAlignment(col, Qt::AlignHCenter);
        }
    }
    LockHeadings(true);
    Show(0);
}

void PlanSheets::Show(int index, const PlannerOptions& options)
{
    // The rebuild writes to plan_ without going through Change, so looking at a derived sheet does
    // not count as an edit.
    if (RebuildSheet(plan_, index, options) && options.autoNumber)
        LockHeadings(true);
    Display(index);
    // CurrentGrid follows the stack, so the lines below would work on the sheet being left if they
    // came before this.
    stack_->setCurrentIndex(index);
    AutoFitPlanColumns();
    CurrentGrid().GoTo(FirstEntry);
    CurrentGrid().SetTopRow(0);
    CurrentGrid().SetLeftCol(0);
    emit Switched();
}

void PlanSheets::Change(const std::function<void(Plan&)>& change)
{
    Plan changed = plan_;
    change(changed);
    // Writing a text that the cell already has ends here, with no refill and no Edited.
    if (changed == plan_)
        return;
    plan_ = std::move(changed);
    Display(Index());
    emit Edited();
}

void PlanSheets::Edit(const std::function<void(SheetEdit&)>& edit)
{
    Change([&](Plan& plan) {
        SheetEdit sheet(plan, Index());
        edit(sheet);
    });
}

void PlanSheets::AddRow()
{
    Edit([](SheetEdit& sheet) { sheet.Cells().AddRow(); });
}

void PlanSheets::SupplyTimes(Cell cell)
{
    if (plan_.type == PlanType::Practice && LacksTimes(CurrentSheet(), cell)) {
        RecalcPracticeTimes(plan_.sheets[Index()]);
        Display(Index());
    }
}

void PlanSheets::RenumberRows()
{
    // The qualified name is needed: inside the class, the member of the same name hides the free
    // function.
    Edit([](SheetEdit& sheet) { volley::RenumberRows(sheet.Cells()); });
    LockHeadings(true);
}

void PlanSheets::LockHeadings(bool locked)
{
    for (Grid* grid : grids_) {
        grid->SetFixedRows(locked ? 1 : 0);
        // Row 0 is about to be a heading, so a current cell there moves down to row 1 in the same
        // column.
        if (locked && grid->Row() == 0)
            grid->GoTo({1, grid->Col()});
    }
    emit HeadingsLocked(locked);
}

void PlanSheets::AutoFitPlanColumns()
{
    Grid& grid = CurrentGrid();
    for (int col = 0; col < grid.Cols(); ++col)
        grid.SetColWidth(col, std::max(grid.ColWidth(col), grid.WidestText(col) + TextRoom));
}

void PlanSheets::Display(int index)
{
    const QList<QStringList>& rows = plan_.sheets[index].AllRows();
    grids_[index]->SetCells({rows.begin(), rows.end()});
}

} // namespace volley
