// What typing, Enter, the spin button, clearing, moving and deleting do to a sheet and to the rest of its plan.
#pragma once

#include "core/plans/plan.h"

#include <QDate>

namespace volley {

enum class SheetMove { RowUp, RowDown, ColumnLeft, ColumnRight };

/// Where `move` takes a cell.
Cell Moved(Cell cell, SheetMove move);

/// One sheet of a plan, to be changed by the rules of the plan's type.
class SheetEdit {
public:
    SheetEdit(Plan& plan, int sheet) : plan_(plan), index_(sheet), sheet_(plan.sheets[sheet]) {}

    Sheet& Cells() { return sheet_; }

    /// Puts the coach's text into a cell. A practice's times follow, and so do the ratings of a player in the draft.
    void Write(Cell cell, const QString& text);

    void Clear(Block block);

    /// Gives a date its weekday and returns the next cell. Past a row's end that is the start of the next row, which is
    /// added if need be, and gets its number and the date above.
    Cell Enter(Cell cell);

    /// Steps `text`, the cell as the editor shows it, by a time, a day or one: up for a `step` of 1, down for -1.
    /// False for a start time that follows from the activities before it.
    [[nodiscard]] bool Step(Cell cell, QString text, int step, QDate today);

    /// Exchanges the cell's row or column with its neighbour. False at the edge. Either way no cell stays quite empty.
    [[nodiscard]] bool Exchange(Cell cell, SheetMove move);

    void DeleteRows(int first, int last);

private:
    bool IsPractice() const { return plan_.type == PlanType::Practice; }
    void StepTime(Cell cell, const QString& text, int step);
    void StepDate(Cell cell, const QString& text, int step);
    void WriteWeekday(int row, QDate date);
    void CarryToRatings(Cell cell);

    Plan& plan_;
    int index_;
    Sheet& sheet_;
};

} // namespace volley
