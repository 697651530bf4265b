// The Stat Viewer's grid with its sort list, and the commands that rearrange it.
#pragma once

#include "controls/grid.h"
#include "core/reports/report.h"
#include "statviewer/viewer_context.h"

#include <optional>

namespace volley {

class ComboBox;

class ReportTable : public Grid {
    Q_OBJECT

public:
    enum class Direction { Up, Down, Left, Right };

    explicit ReportTable(const ViewerContext& context);

    /// It lists the headings of row 0, and belongs in the toolbar.
    ComboBox* SortList() const { return sortList_; }
    std::optional<QString> SortHeading() const;

    /// Shows other rows, with the columns laid out afresh.
    void Show(Table rows);
    /// Shows rows that have the columns of those shown. Neither counts as an edit.
    void Refill(Table rows);

    /// The cells, with the headings as the sort list has them.
    Table Unmarked() const;
    void RemoveMark();

    /// Freezes the heading row and the name column as the menu says; or both, whatever it says.
    void Freeze();
    void FreezeBoth();
    /// Hands the name column's width to the report definition, which carries it to the next report.
    void KeepNameWidth();

    void SortBy(int column);
    /// After a change of the sort options.
    void SortAgain();
    /// On a page of league standings: works out the games back and ranks the teams.
    void RankStandings();

    void Move(Direction direction);
    void ClearSelectedCells();
    void ClearAllCells();
    void HideSelectedColumns();
    void DeleteSelectedRows();
    void CopySelection();
    void CopyAll();

signals:
    void Edited();

private:
    QStringList Headings() const;
    void SetGridHeadings();
    void ListHeadings();
    void Mark(int column);
    void MoveRow(int step);
    void MoveColumn(int step);
    /// Runs a change of the rows from `firstRow` on, and keeps the sort list true to row 0.
    void Change(int firstRow, const std::function<void()>& change);
    void SetFrozen(bool headings, bool names);

    ViewerContext context_;
    ComboBox* sortList_;
    std::optional<int> markedColumn_;
};

} // namespace volley
