/*
 * Keeps a table of texts and paints, scrolls and selects it. Whatever changes the number, size or
 * freezing of lines ends in Reshaped, which brings the row heights, the current cell, the
 * selection and the scroll bars back into agreement with cells_ and columns_. The scroll bars
 * count whole rows and columns, and Down and Across turn their values into pixels for painting and
 * hit tests alike. Presses on cells, selecting drags and movement keys end in ExtendSelection,
 * which selects from current_ to reach_ and scrolls reach_ into view.
 */
#include "controls/grid.h"

#include "controls/grid_axis.h"
#include "controls/look.h"
#include "controls/twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace volley {
namespace {

constexpr int TextMargin = 2;
constexpr int EdgeGrip = 3;
constexpr int LeastDraggedWidth = 120;

int RowHeightFor(const QFont& font)
{
    return Twips(QFontMetrics(font).height() + 1);
}

} // namespace

Grid::Grid(QWidget* parent) : QAbstractScrollArea(parent), fontRowHeight_(RowHeightFor(font()))
{
    setFocusPolicy(Qt::StrongFocus);
    for (QWidget* part : std::array<QWidget*, 3>{viewport(), horizontalScrollBar(), verticalScrollBar()}) {
        // Without tracking, Qt sends moves only while a button is down, too few for MouseMoved and
        // the resize cursor.
        part->setMouseTracking(true);
        part->installEventFilter(this);
    }
    Reshaped();
}

void Grid::SetRows(int rows)
{
    // New rows get all their texts at once, because a row is indexed by any valid column without a
    // further check.
    cells_.resize(std::max(rows, 1), QStringList(Cols()));
    Reshaped();
}

void Grid::SetCols(int cols)
{
    columns_.resize(std::max(cols, 1));
    for (QStringList& row : cells_) {
        if (row.size() != Cols()) // Even an idle resize would copy a row that is shared.
            row.resize(Cols());
    }
    Reshaped();
}

QString Grid::Text(int row, int col) const
{
    return Holds({row, col}) ? cells_[row][col] : QString();
}

void Grid::SetText(int row, int col, const QString& text)
{
    if (!Holds({row, col}))
        return;
    cells_[row][col] = text;
    viewport()->update();
}

void Grid::SetCells(std::vector<QStringList> cells)
{
    cells_ = std::move(cells);
    if (cells_.empty())
        cells_.emplace_back();
    // A first row without texts gives 0 here, which SetCols raises to 1.
    SetCols(static_cast<int>(cells_.front().size()));
}

void Grid::RemoveRows(int first, int count)
{
    // Whatever lies outside is cut off: of 5 rows, first 3 and count 10 give begin 3 and end 5, so
    // rows 3 and 4 go.
    const int begin = std::clamp(first, 0, Rows());
    const int end = std::clamp(first + count, begin, Rows());
    cells_.erase(cells_.begin() + begin, cells_.begin() + end);
    // The same range must go here, or the rows below would take over the heights of the removed
    // ones.
    rowHeights_.erase(rowHeights_.begin() + begin, rowHeights_.begin() + end);
    // Puts one empty row back if none is left.
    SetRows(Rows());
}

void Grid::SwapRows(int a, int b)
{
    if (!Holds({a, 0}) || !Holds({b, 0}))
        return;
    std::swap(cells_[a], cells_[b]);
    std::swap(rowHeights_[a], rowHeights_[b]);
    Reshaped();
}

void Grid::SwapCols(int a, int b)
{
    if (!Holds({0, a}) || !Holds({0, b}))
        return;
    for (QStringList& row : cells_)
        row.swapItemsAt(a, b);
    std::swap(columns_[a], columns_[b]);
    Reshaped();
}

void Grid::SetCurrent(Cell cell)
{
    // reach_ comes along, so that a later Shift with an arrow key extends from here and not from
    // an older corner.
    current_ = reach_ = Inside(cell);
    viewport()->update();
}

void Grid::Select(Block block)
{
    // Both corners are brought inside, since Clip indexes the cells by the selection without a
    // check.
    selection_ = Block::Between(Inside({block.top, block.left}), Inside({block.bottom, block.right}));
    viewport()->update();
}

void Grid::GoTo(Cell cell)
{
    SetCurrent(cell);
    ExtendSelection(current_);
}

void Grid::Fill(Block block, const QString& text)
{
    // Limiting the loops, rather than moving the corners with Inside, lets a block wholly outside
    // fill nothing instead of a cell at the edge.
    for (int row = std::max(block.top, 0); row <= std::min(block.bottom, Rows() - 1); ++row) {
        for (int col = std::max(block.left, 0); col <= std::min(block.right, Cols() - 1); ++col)
            cells_[row][col] = text;
    }
    viewport()->update();
}

QString Grid::Clip() const
{
    QStringList rows;
    for (int row = selection_.top; row <= selection_.bottom; ++row)
        rows << cells_[row].mid(selection_.left, selection_.right - selection_.left + 1).join(u'\t');
    return rows.join(u'\r');
}

void Grid::SetFixedRows(int rows)
{
    // Asked before the change, so that a grid at its top stays there. On unfreezing, the bar would
    // otherwise keep its 1 and leave row 0 out of view.
    const bool atTop = TopRow() == fixedRows_;
    fixedRows_ = std::clamp(rows, 0, 1);
    Reshaped();
    if (atTop)
        SetTopRow(0);
}

void Grid::SetFixedCols(int cols)
{
    const bool atLeft = LeftCol() == fixedCols_;
    fixedCols_ = std::clamp(cols, 0, 1);
    Reshaped();
    if (atLeft)
        SetLeftCol(0);
}

int Grid::ColWidth(int col) const
{
    return Holds({0, col}) ? columns_[col].width : 0;
}

void Grid::SetColWidth(int col, int twips)
{
    if (!Holds({0, col}) || columns_[col].width == twips)
        return;
    columns_[col].width = std::max(twips, 0);
    Reshaped();
}

int Grid::WidestText(int col) const
{
    if (!Holds({0, col}))
        return 0;
    // Adding up the widths of the characters is a hundred times quicker than shaping each text.
    const QFontMetricsF metrics(font());
    // 0 marks a character that has not been measured yet.
    std::array<qreal, 256> known{};
    const auto advance = [&](QChar character) {
        if (character.unicode() >= known.size())
            return metrics.horizontalAdvance(character);
        qreal& width = known[character.unicode()];
        return width > 0 ? width : width = metrics.horizontalAdvance(character);
    };
    qreal widest = 0;
    for (const QStringList& row : cells_) {
        qreal width = 0;
        for (const QChar character : row[col])
            width += advance(character);
        widest = std::max(widest, width);
    }
    return Twips(static_cast<int>(std::ceil(widest)));
}

int Grid::RowHeight(int row) const
{
    if (!Holds({row, 0}))
        return 0;
    return rowHeights_[row] > 0 ? rowHeights_[row] : std::max(fontRowHeight_, leastRowHeight_);
}

void Grid::SetRowHeight(int row, int twips)
{
    if (!Holds({row, 0}))
        return;
    // A stored 0 means no height of its own, so 0 and less become Hidden.
    rowHeights_[row] = std::max(twips, Hidden);
    Reshaped();
}

void Grid::SetLeastRowHeight(int twips)
{
    if (std::exchange(leastRowHeight_, twips) != twips)
        Reshaped();
}

void Grid::ResetRowHeights()
{
    // RowHeight indexes this list, so Reshaped has to refill it, with zeros, before a height is
    // asked for.
    rowHeights_.clear();
    Reshaped();
}

Qt::Alignment Grid::ColAlignment(int col) const
{
    return Holds({0, col}) ? columns_[col].alignment : Qt::AlignLeft;
}

void Grid::SetColAlignment(int col, Qt::Alignment alignment)
{
    if (!Holds({0, col}))
        return;
    // Vertical flags are dropped, as PaintCell adds its own centring.
    columns_[col].alignment = alignment & Qt::AlignHorizontal_Mask;
    viewport()->update();
}

void Grid::SetGridLines(bool on)
{
    gridLines_ = on;
    viewport()->update();
}

int Grid::TopRow() const
{
    return verticalScrollBar()->value();
}

int Grid::LeftCol() const
{
    return horizontalScrollBar()->value();
}

void Grid::SetTopRow(int row)
{
    // The bar keeps the value within the range that Reshaped gave it.
    verticalScrollBar()->setValue(row);
}

void Grid::SetLeftCol(int col)
{
    horizontalScrollBar()->setValue(col);
}

void Grid::ScrollTo(Cell cell)
{
    cell = Inside(cell);
    SetTopRow(Down().FirstShowing(cell.row));
    SetLeftCol(Across().FirstShowing(cell.col));
}

QRect Grid::CellRect(Cell cell) const
{
    const std::optional<Axis::Line> row = Down().Find(cell.row);
    const std::optional<Axis::Line> col = Across().Find(cell.col);
    return row && col ? QRect(col->start, row->start, col->span - 1, row->span - 1) : QRect();
}

std::optional<Cell> Grid::CellAt(QPoint inViewport) const
{
    const std::optional<int> row = Down().IndexAt(inViewport.y());
    const std::optional<int> col = Across().IndexAt(inViewport.x());
    return row && col ? std::optional(Cell{*row, *col}) : std::nullopt;
}

void Grid::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.setFont(font());
    const std::vector<Axis::Line> cols = Across().OnView();
    for (const Axis::Line& row : Down().OnView()) {
        for (const Axis::Line& col : cols) {
            if (const QRect area(col.start, row.start, col.span, row.span); area.intersects(event->rect()))
                PaintCell(painter, {row.index, col.index}, area);
        }
    }
    // Painted last, so that no cell covers it. A thin pen draws one pixel past the width and
    // height, hence the smaller rectangle.
    if (const QRect current = CellRect(current_); hasFocus() && !current.isNull()) {
        painter.setPen(colours::Accent);
        painter.drawRect(current.adjusted(0, 0, -1, -1));
    }
}

void Grid::PaintCell(QPainter& painter, Cell cell, const QRect& area) const
{
    constexpr QColor Frozen(0xdf, 0xe5, 0xed);
    constexpr QColor Selected(0xcf, 0xe3, 0xf7);
    constexpr QColor Line(0xd0, 0xd7, 0xe0);

    const QRect inner = area.adjusted(0, 0, -1, -1);
    const QColor paper = IsFrozen(cell) ? Frozen : selection_.Contains(cell) ? Selected : palette().base().color();
    // The line colour fills the whole area and the paper then the inner part, which leaves one
    // pixel of line at the right and bottom.
    painter.fillRect(area, !gridLines_ ? paper : IsFrozen(cell) ? colours::Edge : Line);
    painter.fillRect(inner, paper);

    const QString& text = cells_[cell.row][cell.col];
    if (text.isEmpty())
        return;
    const QFontMetrics metrics = painter.fontMetrics();
    const int spare = inner.width() - metrics.horizontalAdvance(text);
    // The margin gives way before the text is cut: with 20 pixels to spare it is 2, with 3 it is
    // 1, and with none it is 0.
    const int margin = std::clamp(spare / 2, 0, TextMargin);
    painter.setPen(ForeColor());
    painter.drawText(inner.adjusted(margin, 0, -margin, 0),
                     static_cast<int>(columns_[cell.col].alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                     spare >= 0 ? text : metrics.elidedText(text, Qt::ElideRight, inner.width()));
}

void Grid::resizeEvent(QResizeEvent*)
{
    Reshaped();
}

void Grid::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fontRowHeight_ = RowHeightFor(font());
        Reshaped();
    }
}

void Grid::scrollContentsBy(int, int)
{
    // The bars count lines, not pixels, and frozen lines stay put, so everything is repainted
    // rather than shifted.
    viewport()->update();
    emit ViewChanged();
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit RightClicked(event->globalPosition().toPoint());
    if (event->button() != Qt::LeftButton)
        return;

    // An edge goes before the cell under it. pressed_ then stays empty, so that moving resizes the
    // column and selects nothing.
    resizedColumn_ = ColumnEdgeAt(event->pos());
    pressed_ = lastPressed_ = std::nullopt;
    pressPlace_ = event->pos();
    if (!resizedColumn_)
        PressCell(*event);
}

void Grid::PressCell(const QMouseEvent& event)
{
    // Kept as hit, frozen or not, because ExtendSelection reads it to choose whole columns or
    // rows. With row 0 frozen and row 5 on top, a press on row 0 of column 3 makes row 5 of that
    // column current and selects the column from row 1 down.
    pressed_ = lastPressed_ = CellAt(event.pos());
    if (!pressed_)
        return;
    if (!event.modifiers().testFlag(Qt::ShiftModifier))
        SetCurrent(NearestFree(*pressed_));
    ExtendSelection(NearestFree(*pressed_));
}

void Grid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint place = event->pos();
    if (!event->buttons().testFlag(Qt::LeftButton))
        viewport()->setCursor(ColumnEdgeAt(place) ? Qt::SplitHCursor : Qt::ArrowCursor);
    else if (const auto column = resizedColumn_ ? Across().Find(*resizedColumn_) : std::nullopt)
        SetColWidth(column->index, std::max(Twips(place.x() - column->start), LeastDraggedWidth));
    else if (pressed_ && (place - pressPlace_).manhattanLength() > EdgeGrip)
        ExtendSelection({pressed_->row < fixedRows_ ? Row() : Down().Reached(place.y()),
                         pressed_->col < fixedCols_ ? Col() : Across().Reached(place.x())});
}

void Grid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The edges take up much of a narrow heading, so one that is not dragged counts as the heading.
    if (std::exchange(resizedColumn_, std::nullopt) && event->pos() == pressPlace_)
        PressCell(*event);
    // Emptied before the signal, or a handler that calls GoTo after a click on a heading would
    // select the whole column.
    if (const std::optional<Cell> cell = std::exchange(pressed_, std::nullopt))
        emit Clicked(*cell);
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return mousePressEvent(event);

    // The first click may have scrolled its cell into view, from under the pointer.
    if (!lastPressed_ || event->pos() != pressPlace_)
        PressCell(*event);
    // The release that follows must not send Clicked as well.
    pressed_.reset();
    if (lastPressed_)
        emit DoubleClicked(*lastPressed_);
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    emit KeyDown(event->key(), event->modifiers());
    const bool extending = event->modifiers().testFlag(Qt::ShiftModifier);
    // With Shift the current cell stays as the anchor and only reach_ moves.
    if (const std::optional<Cell> target = KeyTarget(*event, extending ? reach_ : current_)) {
        if (!extending)
            SetCurrent(NearestFree(*target));
        ExtendSelection(NearestFree(*target));
    } else if (event->text().isEmpty() || event->key() == Qt::Key_Delete) {
        // Delete can carry a control character as its text, so it is named here to go on to the
        // parent instead of out as KeyTyped.
        event->ignore();
    } else {
        emit KeyTyped(event->text().front());
    }
}

void Grid::keyReleaseEvent(QKeyEvent* event)
{
    emit KeyUp(event->key());
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport and the scroll bars each have their own coordinates, so the place is taken by
    // way of the screen.
    if (event->type() == QEvent::MouseMove)
        emit MouseMoved(mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()));
    return QAbstractScrollArea::eventFilter(watched, event);
}

Grid::Axis Grid::Down() const
{
    // Position and room are those of this moment, while heights are looked up later through the
    // grid, so make an Axis anew after any change.
    return {Rows(), fixedRows_, TopRow(), viewport()->height(), [this](int row) { return RowHeight(row); }};
}

Grid::Axis Grid::Across() const
{
    return {Cols(), fixedCols_, LeftCol(), viewport()->width(), [this](int col) { return ColWidth(col); }};
}

Cell Grid::Inside(Cell cell) const
{
    // std::clamp needs at least one row and one column here, which SetRows and SetCols see to.
    return {std::clamp(cell.row, 0, Rows() - 1), std::clamp(cell.col, 0, Cols() - 1)};
}

Cell Grid::NearestFree(Cell cell) const
{
    // If the only row is frozen, TopRow() is 1 and Inside brings it back to 0, so that row is
    // current after all.
    return Inside({cell.row < fixedRows_ ? TopRow() : cell.row, cell.col < fixedCols_ ? LeftCol() : cell.col});
}

void Grid::Reshaped()
{
    // Comes first, because Down() asks RowHeight, which indexes this list for the rows of cells_.
    rowHeights_.resize(cells_.size());
    current_ = Inside(current_);
    reach_ = Inside(reach_);
    Select(selection_);
    verticalScrollBar()->setRange(fixedRows_, Down().FirstEndingWith(Rows() - 1));
    // Page depends on the top row, which the new range may just have moved.
    verticalScrollBar()->setPageStep(Down().Page());
    horizontalScrollBar()->setRange(fixedCols_, Across().FirstEndingWith(Cols() - 1));
    horizontalScrollBar()->setPageStep(Across().Page());
    emit ViewChanged();
}

std::optional<int> Grid::ColumnEdgeAt(QPoint place) const
{
    if (Down().IndexAt(place.y()) != 0)
        return std::nullopt;
    for (const Axis::Line& column : Across().OnView()) {
        // A column that starts at 100 with a span of 41 is caught from 137 to 143. Where two grips
        // overlap, the left column wins.
        if (std::abs(place.x() - (column.start + column.span - 1)) <= EdgeGrip)
            return column.index;
    }
    return std::nullopt;
}

void Grid::ExtendSelection(Cell to)
{
    reach_ = Inside(to);
    Block block = Block::Between(current_, reach_);
    // A press where both are frozen passes both tests and selects all free cells.
    if (pressed_ && pressed_->row < fixedRows_) {
        block.top = fixedRows_;
        block.bottom = Rows() - 1;
    }
    if (pressed_ && pressed_->col < fixedCols_) {
        block.left = fixedCols_;
        block.right = Cols() - 1;
    }
    Select(block);
    ScrollTo(reach_);
}

std::optional<Cell> Grid::KeyTarget(const QKeyEvent& event, Cell from) const
{
    const bool toCorner = event.modifiers().testFlag(Qt::ControlModifier);
    const auto moved = [&](int rows, int cols) {
        return Cell{Down().Step(from.row, rows), Across().Step(from.col, cols)};
    };
    switch (event.key()) {
    case Qt::Key_Up: return moved(-1, 0);
    case Qt::Key_Down: return moved(1, 0);
    case Qt::Key_Left: return moved(0, -1);
    case Qt::Key_Right: return moved(0, 1);
    case Qt::Key_PageUp: return moved(-Down().Page(), 0);
    case Qt::Key_PageDown: return moved(Down().Page(), 0);
    // Step stops at the ends, so a count as large as the grid reaches the outermost shown line
    // from anywhere.
    case Qt::Key_Home: return moved(toCorner ? -Rows() : 0, -Cols());
    case Qt::Key_End: return moved(toCorner ? Rows() : 0, Cols());
    default: return std::nullopt;
    }
}

} // namespace volley
