// One sheet of a plan: a table of texts under a row of headings, and the coach's notes on it.
#pragma once

#include "core/cell.h"

#include <QList>
#include <QStringList>

namespace volley {

/// Row 0 holds the headings. All rows are equally long, and a copy costs nothing until it is changed.
class Sheet {
public:
    Sheet() = default;
    explicit Sheet(const QStringList& headings) : rows_{headings} {}

    int Rows() const { return static_cast<int>(rows_.size()); }
    int Cols() const { return static_cast<int>(rows_.first().size()); }
    const QList<QStringList>& AllRows() const { return rows_; }
    QList<QStringList> DataRows() const { return rows_.mid(1); }

    const QString& Text(Cell cell) const { return rows_[cell.row][cell.col]; }
    void SetText(Cell cell, const QString& text);
    bool IsBlank(Cell cell) const;

    const QString& Heading(int col) const { return Text({0, col}); }
    /// Whether the heading is `word`, or has it somewhere, in any case.
    bool IsHeaded(int col, QStringView word) const;
    bool HeadingHolds(int col, QStringView word) const;

    /// Rows are cut or filled up to the sheet's width.
    void AddRow(QStringList cells = {});
    void SetDataRows(const QList<QStringList>& rows);
    /// Never removes the only row that is left.
    void RemoveRows(int first, int last);
    void SwapRows(int a, int b);
    void SwapColumns(int a, int b);

    const QString& Notes() const { return notes_; }
    void SetNotes(const QString& notes) { notes_ = notes; }

    bool operator==(const Sheet&) const = default;

private:
    QList<QStringList> rows_{QStringList()};
    QString notes_;
};

/// Empty, or nothing but blanks.
bool IsBlank(const QString& text);

/// Whether the row holds anything but its number.
bool HasEntries(const QStringList& row);

/// Numbers the rows from 1, if the first column is headed "#".
void RenumberRows(Sheet& sheet);

} // namespace volley
