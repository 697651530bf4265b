/*
 * Edits the table of a sheet so that its rows stay as wide as the headings. New rows pass through
 * AddRow, which sets their width, while swaps and renumbering work on the rows already there.
 */
#include "core/plans/sheet.h"

#include "core/text/fields.h"

#include <algorithm>
#include <utility>

namespace volley {

void Sheet::SetText(Cell cell, const QString& text)
{
    // Writing an equal text would detach rows shared with a copy of the sheet for nothing.
    if (Text(cell) != text)
        rows_[cell.row][cell.col] = text;
}

bool Sheet::IsBlank(Cell cell) const
{
    return volley::IsBlank(Text(cell));
}

bool Sheet::IsHeaded(int col, QStringView word) const
{
    return SameText(Heading(col), word);
}

bool Sheet::HeadingHolds(int col, QStringView word) const
{
    return Heading(col).contains(word, Qt::CaseInsensitive);
}

void Sheet::AddRow(QStringList cells)
{
    cells.resize(Cols());
    rows_.append(std::move(cells));
}

void Sheet::SetDataRows(const QList<QStringList>& rows)
{
    rows_.resize(1);
    for (const QStringList& row : rows)
        AddRow(row);
}

void Sheet::RemoveRows(int first, int last)
{
    // On a sheet of 3 rows, 0 to 2 removes two, and the old row 2 becomes the headings.
    rows_.remove(first, std::min(last - first + 1, Rows() - 1));
}

void Sheet::SwapRows(int a, int b)
{
    rows_.swapItemsAt(a, b);
}

void Sheet::SwapColumns(int a, int b)
{
    for (QStringList& row : rows_)
        row.swapItemsAt(a, b);
}

bool IsBlank(const QString& text)
{
    // Only spaces count as blanks, so a TAB is an entry.
    return text.count(u' ') == text.size();
}

bool HasEntries(const QStringList& row)
{
    // The row needs at least one cell, as the search starts behind the first.
    return !std::all_of(row.begin() + 1, row.end(), IsBlank);
}

void RenumberRows(Sheet& sheet)
{
    if (sheet.Heading(0) != u"#")
        return;
    for (int row = 1; row < sheet.Rows(); ++row)
        sheet.SetText({row, 0}, QString::number(row));
}

} // namespace volley
