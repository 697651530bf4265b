/*
 * Lays a text box, a pick list or a spin button over the grid's current cell and passes typing,
 * picks and steps into the plan through PlanSheets::Edit. Load copies the grid's current cell into
 * cell_, and writing, stepping and moving work from cell_ until the next Load. Keys that leave the
 * cell set the grid's current cell first and then call Place, which loads, scrolls and takes the
 * focus. The grid reports changes of its view to Fit, which lays the parts over the cell again.
 */
#include "planner/grid/cell_editor.h"

#include "controls/basics.h"
#include "controls/desktop.h"
#include "controls/events.h"
#include "controls/look.h"
#include "controls/messages.h"
#include "controls/spin.h"
#include "controls/twips.h"
#include "core/text/numbers.h"
#include "frame/workspace.h"
#include "planner/grid/pick_list.h"
#include "planner/grid/plan_sheets.h"

#include <QApplication>

#include <algorithm>
#include <array>
#include <utility>

namespace volley {
namespace {

constexpr QColor Grey(0xc0, 0xc0, 0xc0);
// In twips, like the column widths: WidenColumn adds this to the text's width, and ArrowRoom on
// top of it when the pick list is shown.
constexpr int TextRoom = 200;
constexpr int ArrowRoom = 330;

} // namespace

CellEditor::CellEditor(Workspace& workspace, Shell& shell, PlanSheets& sheets)
    : QObject(&sheets), workspace_(workspace), sheets_(sheets), box_(new TextBox("txtStatGrid", {}, &sheets)),
      spin_(new Spin("vscrollRunsGiven", &sheets)), list_(new PickList(workspace, shell, sheets)),
      moveBar_(new Spin("VScroll1UpDown", &sheets)), marker_(Make<QWidget>("Shape2", &sheets))
{
    const QFont font("Microsoft Sans Serif", 12);
    for (QLineEdit* line : std::array<QLineEdit*, 2>{box_, list_->lineEdit()}) {
        line->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        line->setContextMenuPolicy(Qt::NoContextMenu);
        // Qt emits textEdited for the user's own typing but not for setText, so ShowText can set
        // the line from inside Write without calling Write again.
        connect(line, &QLineEdit::textEdited, this, &CellEditor::Write);
        Watch(line);
    }
    for (QWidget* control : std::array<QWidget*, 2>{box_, list_}) {
        control->setFont(font);
        control->setContextMenuPolicy(Qt::PreventContextMenu);
        SetColours(*control, Qt::black, Grey);
        OnKey(control, [this](QKeyEvent& event) { return HandleKey(event); });
    }
    Watch(list_);
    SetColours(*marker_, {}, colours::Amber);

    connect(spin_, &Spin::Stepped, this, &CellEditor::Step);
    connect(moveBar_, &Spin::Stepped, this, &CellEditor::MoveBarStepped);
    connect(list_, &PickList::Entered, this, &CellEditor::Write);
    connect(list_, &PickList::Finished, this, [this] {
        box_->setFocus();
        list_->hide();
    });
    for (Grid* grid : sheets.Grids())
        connect(grid, &Grid::ViewChanged, this, &CellEditor::Fit);
    Hide();
}

void CellEditor::Place()
{
    Grid& grid = sheets_.CurrentGrid();
    // A cell in the locked headings is not edited. Callers that go on to write must therefore ask
    // IsShown after Place, as Continue does.
    if (grid.Row() < grid.FixedRows())
        return PutAway();
    grid.GoTo(grid.Current());
    // Comes before Load, so that times filled in just now are already in the text that the editor
    // shows.
    sheets_.SupplyTimes(grid.Current());
    Load();
    grid.ScrollTo(cell_);
    Line().setFocus();
    Line().selectAll();
}

void CellEditor::PutAway()
{
    sheets_.CurrentGrid().setFocus();
    Hide();
}

void CellEditor::Hide()
{
    for (QWidget* part : std::array<QWidget*, 5>{box_, list_, spin_, moveBar_, marker_})
        part->hide();
}

void CellEditor::Follow()
{
    if (IsShown())
        Load();
}

void CellEditor::Continue(QChar character)
{
    // A digit replaces the cell's text: typing 7 on a cell that holds 45 places the editor and
    // writes "7". Any other character only moves the focus into the line, if the editor is shown.
    if (character >= u'0' && character <= u'9') {
        Place();
        if (IsShown())
            Write(SignedNumber(character.digitValue()));
    }
    if (IsShown()) {
        Line().setFocus();
        // Drops the selection and puts the caret last, so that the next key adds to the text: 7
        // and then 5 give 75.
        Line().end(false);
    }
}

/// The editor covers a part of the sheet, and so passes on what the mouse means for the sheet.
void CellEditor::Watch(QWidget* surface)
{
    OnEvent(surface, QEvent::MouseButtonPress, [this](QEvent& event) {
        const auto& press = static_cast<QMouseEvent&>(event);
        // A press that reaches the editor itself ends the wait. The double click that may follow
        // it then belongs to the text, not to the sheet.
        awaitsSecondClick_ = false;
        if (press.button() == Qt::RightButton)
            emit RightClicked(press.globalPosition().toPoint());
        return press.button() == Qt::RightButton;
    });
    OnEvent(surface, QEvent::MouseButtonDblClick, [this](QEvent&) {
        // Qt reports the second press of a double click as MouseButtonDblClick. If the first one
        // fell on the sheet and brought up the editor, the flag is still set here, and the pair
        // counts as a double click on the sheet. The exchange uses the flag up.
        const bool isOnSheet = std::exchange(awaitsSecondClick_, false);
        if (isOnSheet)
            emit DoubleClicked();
        return isOnSheet;
    });
    OnEvent(surface, QEvent::Wheel, [this](QEvent& event) {
        QApplication::sendEvent(sheets_.CurrentGrid().viewport(), &event);
        return true;
    });
}

bool CellEditor::IsShown() const
{
    // box_ stands for the whole editor, since it is shown even beneath the pick list. isHidden
    // asks about the box alone, so an editor in a hidden window still counts as shown.
    return !box_->isHidden();
}

/// The line of text that is on top.
QLineEdit& CellEditor::Line() const
{
    return list_->isHidden() ? *box_ : *list_->lineEdit();
}

void CellEditor::Load()
{
    cell_ = sheets_.CurrentGrid().Current();
    const Companion companion = CompanionOf(sheets_.Contents().type, sheets_.Index(), cell_.col);
    const bool isListed = !companion.listFile.isEmpty();
    if (isListed)
        list_->Offer(companion, cell_);
    ShowText(sheets_.CurrentSheet().Text(cell_));

    box_->show();
    marker_->show();
    // A control that is hidden while it has the focus would pass it on to the notes.
    if (list_->hasFocus() && !isListed)
        box_->setFocus();
    list_->setVisible(isListed);
    spin_->setVisible(companion.kind == Companion::Spin);
    // Held down on a start time that is refused, it would pile one message on another.
    spin_->SetRepeating(sheets_.Contents().type != PlanType::Practice || cell_.col != practice::StartTime ||
                        cell_.row == 1);
    WidenColumn();
}

void CellEditor::ShowText(const QString& text)
{
    // Both lines are kept alike whichever is on top: WidenColumn measures box_ and Step reads it,
    // even while the list covers it.
    box_->SetText(text);
    if (list_->currentText() != text)
        list_->SetText(text);
}

void CellEditor::WidenColumn()
{
    Grid& grid = sheets_.CurrentGrid();
    const int text = Twips(box_->fontMetrics().horizontalAdvance(box_->text()));
    const int companion = !list_->isHidden() ? ArrowRoom : !spin_->isHidden() ? Twips(spin_->sizeHint().width()) : 0;
    // The column only grows. With the list shown, a text of 900 twips needs 900 + 200 + 330 =
    // 1430: a column of 1200 is widened to that, one of 1600 stays.
    grid.SetColWidth(cell_.col, std::max(grid.ColWidth(cell_.col), text + TextRoom + companion));
    Fit();
}

void CellEditor::Fit()
{
    const Grid& grid = sheets_.CurrentGrid();
    const QRect view = grid.viewport()->rect();
    QRect place = grid.CellRect(cell_) & view;
    // The spin button stands inside the cell, so that it covers none of the next one.
    const int spinWidth = spin_->sizeHint().width();
    if (!spin_->isHidden())
        place.setRight(place.right() - spinWidth);
    // While its cell is out of view so is the editor. It is not hidden, since it is to keep the focus.
    if (place.isEmpty())
        place = box_->rect().translated(0, -2 * sheets_.height());
    // CellRect counts from the viewport, but the parts are children of the PlanSheets widget.
    place.translate(grid.viewport()->mapTo(&sheets_, QPoint()));

    box_->setGeometry(place);
    list_->setGeometry(place);
    spin_->setGeometry(place.right() + 1, place.top(), spinWidth, place.height());
    marker_->setGeometry(1, place.top(), PlanSheets::MarkerRoom - 3, place.height());
}

void CellEditor::Write(const QString& text)
{
    // PlanSheets::Change calls this before it returns, and emits nothing if the text is already in
    // the cell.
    sheets_.Edit([&](SheetEdit& sheet) { sheet.Write(cell_, text); });
    ShowText(text);
    WidenColumn();
    sheets_.CurrentGrid().ScrollTo(cell_);
    if (sheets_.Shows(PlanType::League, league::Standings))
        emit sheets_.Hinted("Double click the Games Back column to recalculate");
}

void CellEditor::Step(int step)
{
    bool stepped = false;
    sheets_.Edit(
        [&](SheetEdit& sheet) { stepped = sheet.Step(cell_, box_->text(), step, workspace_.desktop.Today()); });
    // The new text is read back from the sheet, because the sheet works it out from the box's text
    // and the step. A refused step shows the stored text again.
    ShowText(sheets_.CurrentSheet().Text(cell_));
    WidenColumn();
    if (!stepped) {
        ShowMessage(&sheets_,
                    "You can only edit the Start Time for the first event.  To change the Start Time for this "
                    "event you must edit the end time and/or the minutes for the previous events.");
    }
}

bool CellEditor::HandleKey(const QKeyEvent& event)
{
    // A selection counts from its start. Just after Place all of "12" is selected, so caret is 0:
    // Left leaves the cell at once, while Right first goes to the line and leaves only from behind
    // the 2.
    const int caret = Line().hasSelectedText() ? Line().selectionStart() : Line().cursorPosition();
    switch (event.key()) {
    case Qt::Key_Up: GoTo(Moved(cell_, SheetMove::RowUp)); return true;
    case Qt::Key_Down: GoDown(); return true;
    // Starts the cell again with all its text selected. Nothing is taken back, since what was
    // typed is already in the plan.
    case Qt::Key_Escape: GoTo(cell_); return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int step = event.key() == Qt::Key_Left ? -1 : 1;
        if (caret != (step < 0 ? 0 : Line().text().size()))
            return false;
        GoSideways(step);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        Cell next;
        sheets_.Edit([&](SheetEdit& sheet) { next = sheet.Enter(cell_); });
        GoTo(next);
        return true;
    }
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_F4: return list_->hasFocus();
    default: return false;
    }
}

void CellEditor::GoTo(Cell cell)
{
    Grid& grid = sheets_.CurrentGrid();
    // Up from row 1 asks for row 0; with one fixed row the cell stays in row 1.
    grid.SetCurrent({std::max(cell.row, grid.FixedRows()), cell.col});
    Place();
}

void CellEditor::GoDown()
{
    constexpr int NearBottom = Pixels(500);
    constexpr int RowsKeptAbove = 8;

    Grid& grid = sheets_.CurrentGrid();
    const Cell below = Moved(cell_, SheetMove::RowDown);
    // The cell was in the last row: with 20 rows, row 19 has row 20 below it, which must be added
    // before GoTo can make it current.
    if (below.row == grid.Rows())
        sheets_.AddRow();
    // Near the lower edge the grid is scrolled to leave eight rows above the new one: for row 30
    // the top row becomes 22.
    if (box_->y() > grid.height() - NearBottom)
        grid.SetTopRow(below.row - RowsKeptAbove);
    GoTo(below);
}

void CellEditor::GoSideways(int step)
{
    Grid& grid = sheets_.CurrentGrid();
    const Cell next{cell_.row, cell_.col + step};
    if (step > 0 && cell_.col == grid.LeftCol())
        grid.SetLeftCol(next.col);
    GoTo(next);
    // Place has just selected everything. The caret goes to the side the move is heading for, so
    // that the same arrow pressed again leaves this cell too.
    Line().setCursorPosition(step < 0 ? 0 : static_cast<int>(Line().text().size()));
}

} // namespace volley
