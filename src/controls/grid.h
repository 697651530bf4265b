// The table of texts that shows every report and every plan sheet.
#pragma once

#include "core/cell.h"

#include <QAbstractScrollArea>
#include <QStringList>

#include <optional>
#include <vector>

namespace volley {

/// Row 0 and column 0 are ordinary ones that can be frozen. There is always at least one cell. Sizes are twips, places
/// on the screen are pixels. A cell outside the grid reads as empty and takes no text, and a current cell, a selection
/// or a scroll position stops at the edge. Only what is on view is ever laid out, so size costs nothing.
class Grid : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int DefaultColWidth = 600;
    /// The width or height that hides a column or a row.
    static constexpr int Hidden = 1;

    explicit Grid(QWidget* parent = nullptr);

    int Rows() const { return static_cast<int>(cells_.size()); }
    int Cols() const { return static_cast<int>(columns_.size()); }
    /// Adds empty rows or columns at the end, or drops the last ones.
    void SetRows(int rows);
    void SetCols(int cols);

    QString Text(int row, int col) const;
    void SetText(int row, int col, const QString& text);

    /// Every row, each of exactly Cols() texts.
    const std::vector<QStringList>& Cells() const { return cells_; }
    /// Replaces all rows. The first sets the number of columns, and the others are padded or cut to it.
    void SetCells(std::vector<QStringList> cells);

    void RemoveRows(int first, int count);
    void SwapRows(int a, int b);
    /// Width and alignment travel with the column.
    void SwapCols(int a, int b);

    /// The current cell. Setting it neither scrolls nor changes the selection.
    Cell Current() const { return current_; }
    int Row() const { return current_.row; }
    int Col() const { return current_.col; }
    void SetCurrent(Cell cell);

    Block Selection() const { return selection_; }
    void Select(Block block);
    Block AllCells() const { return {0, 0, Rows() - 1, Cols() - 1}; }
    /// What a click does: the cell becomes the current one and the selection, and comes into view.
    void GoTo(Cell cell);
    void Fill(Block block, const QString& text);

    /// The texts of the selection: TAB between the cells of a row, CR between rows.
    QString Clip() const;

    /// 1 while row 0, or column 0, is frozen: it does not scroll, and neither a click nor a key makes it current.
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void SetFixedRows(int rows);
    void SetFixedCols(int cols);

    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    /// The width of the column's widest text in the grid's font.
    int WidestText(int col) const;

    /// A row that has no height of its own is as high as the font needs, and at least as SetLeastRowHeight asked.
    int RowHeight(int row) const;
    void SetRowHeight(int row, int twips);
    void SetLeastRowHeight(int twips);
    /// Takes every row's own height away again.
    void ResetRowHeights();

    /// Qt::AlignLeft, as at first, Qt::AlignRight or Qt::AlignHCenter.
    Qt::Alignment ColAlignment(int col) const;
    void SetColAlignment(int col, Qt::Alignment alignment);

    bool GridLines() const { return gridLines_; }
    void SetGridLines(bool on);
    QColor ForeColor() const { return palette().color(QPalette::Text); }

    /// The first row and column on view after the frozen ones.
    int TopRow() const;
    int LeftCol() const;
    void SetTopRow(int row);
    void SetLeftCol(int col);
    /// Scrolls as little as will show the whole cell.
    void ScrollTo(Cell cell);

    /// Where the cell lies in viewport(), without its grid lines. Null when it is hidden or out of view.
    QRect CellRect(Cell cell) const;
    std::optional<Cell> CellAt(QPoint inViewport) const;

signals:
    /// The left button was released after a press on `cell`, or pressed on it twice. A frozen cell has by then selected
    /// its whole column or row, and the nearest free cell has become the current one.
    void Clicked(volley::Cell cell);
    void DoubleClicked(volley::Cell cell);
    void RightClicked(QPoint onScreen);
    /// In the grid's own coordinates, with or without a button, and over the scroll bars too.
    void MouseMoved(QPoint place);

    /// KeyDown comes before the grid moves its current cell, and KeyTyped, for a key that has a text, after it.
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void KeyTyped(QChar character);
    void KeyUp(int key);

    /// The cells may lie elsewhere now: the grid was scrolled or resized, or a width or height has changed.
    void ViewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Axis;

    struct Column {
        int width = DefaultColWidth;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    Axis Down() const;
    Axis Across() const;
    bool Holds(Cell cell) const { return AllCells().Contains(cell); }
    bool IsFrozen(Cell cell) const { return cell.row < fixedRows_ || cell.col < fixedCols_; }
    Cell Inside(Cell cell) const;
    Cell NearestFree(Cell cell) const;
    void Reshaped();
    void PaintCell(QPainter& painter, Cell cell, const QRect& area) const;
    std::optional<int> ColumnEdgeAt(QPoint place) const;
    void PressCell(const QMouseEvent& event);
    void ExtendSelection(Cell to);
    std::optional<Cell> KeyTarget(const QKeyEvent& event, Cell from) const;

    std::vector<QStringList> cells_{QStringList{QString()}};
    std::vector<Column> columns_{Column{}};
    /// 0 for a row without a height of its own.
    std::vector<int> rowHeights_{0};
    int leastRowHeight_ = 0;
    int fontRowHeight_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    bool gridLines_ = true;

    Cell current_;
    Block selection_;
    /// The corner of the selection that dragging and Shift move.
    Cell reach_;
    /// The cell under the left button while it is down; the last such cell, and where it was hit.
    std::optional<Cell> pressed_;
    std::optional<Cell> lastPressed_;
    QPoint pressPlace_;
    std::optional<int> resizedColumn_;
};

} // namespace volley
