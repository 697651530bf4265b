/*
 * Shows the report's cells in a grid, with the headings in row 0 and the names in column 0, and
 * sorts, moves, clears and copies them. Sorting takes a copy from Unmarked and puts it back with
 * Refill, so the asterisk before a sorted heading is for display and stays out of the data.
 * Clearing, deleting and moving rows run through Change, which takes the mark off and lists the
 * headings again when row 0 is touched. The remembered markedColumn_ must match the cell that
 * carries the asterisk, because Headings cuts a character there.
 */
#include "statviewer/report_table.h"

#include "controls/combo_box.h"
#include "controls/messages.h"
#include "controls/twips.h"
#include "core/reports/report_sort.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"
#include "frame/progress.h"

#include <QApplication>
#include <QClipboard>

#include <algorithm>

namespace volley {
namespace {

constexpr QChar SortMark = u'*';
constexpr QLatin1StringView NoSortColumn("Sort by");
constexpr int LeastNameWidth = 500;

SortOptions SortOptionsOf(const ViewerSettings& settings, const PageSetup& setup)
{
    const auto minimum = [](bool on, const QString& text) {
        // A minimum that is switched off is passed as none rather than as 0.
        return on ? std::optional(LeadingNumber(text)) : std::nullopt;
    };
    return {.ascending = settings.ascending,
            .includeLastRow = settings.sortLastRow,
            .minimumAttacks = minimum(settings.minimumAttacks, setup.minimums[0]),
            .minimumServes = minimum(settings.minimumServes, setup.minimums[1])};
}

} // namespace

ReportTable::ReportTable(const ViewerContext& context)
    : context_(context), sortList_(new ComboBox("cmbSort", EntryRule{}, this))
{
    setObjectName("GridStats");
    sortList_->SetText("Sort By");
    connect(sortList_, &ComboBox::Chosen, this, &ReportTable::SortBy);
    connect(this, &Grid::DoubleClicked, this, [this](Cell cell) { SortBy(cell.col); });
    connect(this, &Grid::KeyDown, this, [this](int key, Qt::KeyboardModifiers modifiers) {
        // Ctrl must be the only modifier: Ctrl+Shift+C does not copy.
        if (modifiers == Qt::ControlModifier && (key == Qt::Key_Insert || key == Qt::Key_C))
            CopySelection();
    });
    context_.hints.OnHover(this,
                           "Double click on any column for sorting. Press <ctrl><a> to auto adjust grid spacing.");
}

std::optional<QString> ReportTable::SortHeading() const
{
    const QString text = sortList_->currentText();
    return SameText(text, QString(NoSortColumn)) ? std::nullopt : std::optional(text);
}

void ReportTable::Show(Table rows)
{
    // Must be reset before SetGridHeadings asks for the headings, or the first character of a new
    // heading would be cut as if it were the mark.
    markedColumn_.reset();
    SetCells(std::move(rows));
    SetGridHeadings();
    Freeze();
    // Comes after Freeze, which decides the first cell that is not fixed.
    GoTo({FixedRows(), FixedCols()});
}

void ReportTable::Refill(Table rows)
{
    markedColumn_.reset();
    SetCells(std::move(rows));
}

Table ReportTable::Unmarked() const
{
    Table rows = Cells();
    rows.front() = Headings();
    return rows;
}

void ReportTable::RemoveMark()
{
    if (markedColumn_)
        Refill(Unmarked());
}

void ReportTable::Freeze()
{
    SetFrozen(context_.settings.fixedHeadings, context_.settings.fixedNames);
}

void ReportTable::FreezeBoth()
{
    SetFrozen(true, true);
}

void ReportTable::KeepNameWidth()
{
    context_.workspace.definition.nameColumnWidth = ColWidth(0);
}

void ReportTable::SortBy(int column)
{
    // Covers a call without a real column, such as -1.
    if (column < 0 || column >= Cols())
        return;
    sortList_->SetText(Text(0, column));

    Table rows = Unmarked();
    Job job(context_.shell.Status(), Job::Cancel::Allowed, CancelQuestion);
    const bool complete =
        SortRows(rows, column, SortOptionsOf(context_.settings, context_.workspace.pageSetup), job.Steps());
    Refill(std::move(rows));
    // Mark has to follow Refill, which forgets the marked column and replaces row 0.
    if (context_.settings.markSortedColumn)
        Mark(column);
    // A sort that did not complete still has its rows put back, marked and reported as an edit;
    // only the beep is left out.
    if (complete && context_.workspace.settings.soundCaption == u"&Sound On")
        context_.workspace.desktop.Beep();

    GoTo({1, column});
    Select({1, column, Rows() - 1, column});
    context_.hints.Show("Select a Sort technique or <Return>; Click on Scroll bars to view");
    emit Edited();
}

void ReportTable::SortAgain()
{
    // Takes the column of the cursor, where SortBy leaves it. If the cursor has moved since, the
    // table is sorted by its new column. In column 0 nothing happens.
    if (Col() > 0)
        SortBy(Col());
}

void ReportTable::RankStandings()
{
    Table rows = Unmarked();
    // When FillGamesBack returns no column, the copy is dropped and the table stays as it was.
    // Otherwise the copy goes in first, since SortBy starts again from the cells of the grid.
    if (const std::optional<int> percentage = FillGamesBack(rows)) {
        Refill(std::move(rows));
        SortBy(*percentage);
    }
}

void ReportTable::Move(Direction direction)
{
    switch (direction) {
    case Direction::Up: MoveRow(-1); break;
    case Direction::Down: MoveRow(+1); break;
    case Direction::Left: MoveColumn(-1); break;
    case Direction::Right: MoveColumn(+1); break;
    }
    Freeze();
    emit Edited();
}

void ReportTable::ClearSelectedCells()
{
    if (AskOkCancel(this, "Are you sure you want to clear the data in the selected cells of the table ?",
                    {"Clear Cells"}))
        Change(Selection().top, [this] { Fill(Selection(), {}); });
}

void ReportTable::ClearAllCells()
{
    if (!AskOkCancel(this,
                     "Are you sure you want to clear all the data in the table ? \r\r"
                     "This is great for making data entry sheets for keeping stats during games.",
                     {"Clear Cells"}))
        return;
    context_.hints.Show("Clearing the Selected Cells");
    // Row 0 and column 0 are left out, so the headings and names remain on the emptied sheet.
    const Block data{1, 1, Rows() - 1, Cols() - 1};
    Select(data);
    Change(data.top, [&] { Fill(data, {}); });
}

void ReportTable::HideSelectedColumns()
{
    // Only the width changes. The cells stay in the grid, and Unmarked still hands them to a save.
    for (int column = Selection().left; column <= Selection().right; ++column)
        SetColWidth(column, Hidden);
    if (context_.shell.AutoHelp()) {
        ShowMessage(
            this, "Columns hidden\r\ruse the command <Table><Auto Adjust grid> to show all hidden columns.<ctrl><a>.");
    }
    Freeze();
    emit Edited();
}

void ReportTable::DeleteSelectedRows()
{
    // Kept from before the change, as the top row is needed again once the rows are gone. Rows 3
    // to 5 make 5 - 3 + 1 = 3 rows to remove.
    const Block rows = Selection();
    Change(rows.top, [&] { RemoveRows(rows.top, rows.bottom - rows.top + 1); });
    Freeze();
    GoTo({rows.top, Col()});
    context_.hints.Show(" Could not move row past the end of the grid");
}

void ReportTable::CopySelection()
{
    context_.hints.Show("Copying the selected text to the clipboard");
    if (FixedRows() > 0 || FixedCols() > 0)
        ShowMessage(this, "To copy names or headings set Fixed Names and Fixed Headings off. See [Table] menu");
    QApplication::clipboard()->setText(Clip());
}

void ReportTable::CopyAll()
{
    // Unfrozen for the moment, so that CopySelection does not show its message about fixed names
    // and headings. Freeze afterwards goes back to the settings.
    SetFrozen(false, false);
    Select(AllCells());
    CopySelection();
    Freeze();
}

QStringList ReportTable::Headings() const
{
    QStringList headings = Cells().front();
    // Cuts one character by position and does not look for an asterisk. A heading "*Kills" is
    // "**Kills" while marked and comes back as "*Kills".
    if (markedColumn_)
        headings[*markedColumn_].remove(0, 1);
    std::ranges::transform(headings, headings.begin(), TrimBlanks);
    return headings;
}

void ReportTable::SetGridHeadings()
{
    const ReportDefinition& definition = context_.workspace.definition;
    const bool abbreviated = definition.Has(ReportOption::AbbreviatedHeadings);
    const int width = abbreviated ? 460 : 525;
    const QStringList headings = Headings();

    // A kept width of 300 becomes 500, and one of 900 stays.
    SetColWidth(0, std::max(definition.nameColumnWidth, LeastNameWidth));
    for (int column = 1; column < Cols(); ++column) {
        const bool notes = headings[column] == u"Notes";
        SetColAlignment(column, notes ? Qt::AlignLeft : Qt::AlignHCenter);
        // A Notes column wider than the standard keeps its width, while the other columns are set
        // back to it.
        SetColWidth(column, notes ? std::max(ColWidth(column), width) : width);
    }
    ResetRowHeights();
    if (Rows() < 2 || Cols() < 2)
        SetRowHeight(0, std::max(RowHeight(0), abbreviated ? 250 : 425));

    ListHeadings();
    sortList_->SetText(NoSortColumn);
}

void ReportTable::ListHeadings()
{
    const QStringList headings = Headings();
    // A single blank heading gives an empty list rather than one blank entry.
    sortList_->SetItems(headings == QStringList{QString()} ? QStringList() : headings);
}

void ReportTable::Mark(int column)
{
    const QString heading = Text(0, column);
    markedColumn_ = column;
    SetText(0, column, SortMark + heading);

    const auto needs = [this](const QString& text) { return Twips(fontMetrics().horizontalAdvance(text)); };
    // Makes room for the mark only where the plain heading fitted before. A hidden column, or one
    // already too narrow for its heading, keeps its width.
    if (ColWidth(column) > Hidden && ColWidth(column) >= needs(heading))
        SetColWidth(column, std::max(ColWidth(column), needs(SortMark + heading + u' ')));
}

void ReportTable::MoveRow(int step)
{
    const int from = Selection().top;
    const int to = from + step;
    // Row 0 is refused as a target but can be the start: with the headings unfrozen, moving it
    // down makes row 1 the new headings, and Change then gets 0 and lists them again.
    if (to < 1 || to >= Rows()) {
        context_.hints.Show(" Could not move row past the end of the grid");
        return;
    }
    Change(from, [&] { SwapRows(from, to); });
    GoTo({to, Col()});
    Select({to, FixedCols(), to, Cols() - 1});
}

void ReportTable::MoveColumn(int step)
{
    const int from = Selection().left;
    const int to = from + step;
    if (to < 1 || to >= Cols()) {
        context_.hints.Show(" Could not move Column past the end of the grid");
        return;
    }
    // The alignments stay in their places.
    const Qt::Alignment here = ColAlignment(from);
    const Qt::Alignment there = ColAlignment(to);
    SwapCols(from, to);
    SetColAlignment(from, here);
    SetColAlignment(to, there);

    // The asterisk moved with its column, so the index has to follow. The sum less one column
    // gives the other: between 2 and 3, a mark at 2 goes to 5 - 2 = 3, and one at 3 goes to 2.
    if (markedColumn_ == from || markedColumn_ == to)
        markedColumn_ = from + to - *markedColumn_;
    ListHeadings();
    GoTo({Row(), to});
    Select({FixedRows(), to, Rows() - 1, to});
}

void ReportTable::Change(int firstRow, const std::function<void()>& change)
{
    // The mark must go before row 0 changes, or Headings would later cut a character from a
    // heading that has no mark.
    if (firstRow == 0)
        RemoveMark();
    change();
    if (firstRow == 0)
        ListHeadings();
    emit Edited();
}

void ReportTable::SetFrozen(bool headings, bool names)
{
    // Both counts must be above 1 for either to be fixed: with one row and five columns the name
    // column stays free too.
    const bool roomy = Rows() > 1 && Cols() > 1;
    SetFixedRows(roomy && headings ? 1 : 0);
    SetFixedCols(roomy && names ? 1 : 0);
}

} // namespace volley
