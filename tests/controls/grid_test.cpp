/*
 * Checks scrolling, selection, mouse handling and resizing on a grid that starts with 30000 rows
 * of 12 columns and a frozen first row and column. Tests ask the grid for a cell's rectangle to
 * find where to click, and read the outcome from Current, Selection and Clip.
 */
#include "controls/grid.h"
#include "controls/twips.h"
#include "support/widget_test.h"

#include <QTest>

namespace volley {
namespace {

using testing::ElementsAre;

class GridTest : public WidgetTest {
protected:
    GridTest()
    {
        std::vector<QStringList> cells(30000);
        // Each text names its place: row 3, column 2 holds "c3", so copied text tells which cells
        // it came from.
        for (int row = 0; QStringList & texts : cells) {
            for (const QChar letter : QString("abcdefghijkl"))
                texts << letter + QString::number(row);
            ++row;
        }
        grid.SetCells(cells);
        grid.SetFixedRows(1);
        grid.SetFixedCols(1);
        grid.resize(260, 200);
        grid.show();
        grid.activateWindow();
        grid.setFocus();
        Settle();
    }

    QPoint Middle(Cell cell) const { return grid.CellRect(cell).center(); }

    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(grid.viewport(), to);
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, to);
    }

    Grid grid;
};

TEST_F(GridTest, TheFrozenRowAndColumnStayWhileTheRestScrolls)
{
    const QRect firstFree = grid.CellRect({1, 1});
    grid.SetTopRow(20000);
    grid.SetLeftCol(4);
    EXPECT_EQ(grid.CellRect({0, 0}).topLeft(), QPoint(0, 0));
    // The top row and left column count only cells that scroll: {20000, 4} lands where {1, 1} was.
    EXPECT_EQ(grid.CellRect({20000, 4}), firstFree);
    EXPECT_TRUE(grid.CellRect({1, 1}).isNull());

    Press(Qt::CTRL | Qt::Key_End);
    EXPECT_EQ(grid.Current(), (Cell{29999, 11}));
    EXPECT_TRUE(grid.viewport()->rect().contains(grid.CellRect(grid.Current())));
    Press(Qt::CTRL | Qt::Key_Home);
    EXPECT_EQ(grid.Current(), (Cell{1, 1}));

    grid.SetFixedRows(0);
    EXPECT_EQ(grid.TopRow(), 0);
    Press(Qt::Key_Up);
    EXPECT_EQ(grid.Current(), (Cell{0, 1}));
}

TEST_F(GridTest, AFrozenHeadingSelectsItsColumnWithoutBecomingCurrent)
{
    std::vector<Cell> clicked;
    std::vector<Cell> doubleClicked;
    QObject::connect(&grid, &Grid::Clicked, [&](Cell cell) { clicked.push_back(cell); });
    QObject::connect(&grid, &Grid::DoubleClicked, [&](Cell cell) { doubleClicked.push_back(cell); });
    DoubleClickAt(*grid.viewport(), Middle({0, 2}));
    EXPECT_THAT(clicked, ElementsAre(Cell{0, 2}));
    EXPECT_THAT(doubleClicked, ElementsAre(Cell{0, 2}));
    // Current moves to the first free row of the column, and the selection runs from there to the
    // last row, leaving the heading out.
    EXPECT_EQ(grid.Current(), (Cell{1, 2}));
    EXPECT_EQ(grid.Selection(), (Block{1, 2, 29999, 2}));
}

TEST_F(GridTest, DraggingAndShiftSelectABlockAndKeysSkipHiddenColumns)
{
    // Dragged up and left, the block is still copied from its top left cell, while the cell where
    // the drag began stays current.
    Drag(Middle({3, 2}), Middle({2, 1}));
    EXPECT_EQ(grid.Clip(), "b2\tc2\rb3\tc3");
    EXPECT_EQ(grid.Current(), (Cell{3, 2}));

    grid.SetColWidth(3, Grid::Hidden);
    // Column 3 is passed over, so Right leads from "c3" to "e3".
    Press(Qt::Key_Right);
    Press(Qt::SHIFT | Qt::Key_Down);
    EXPECT_EQ(grid.Clip(), "e3\re4");
}

TEST_F(GridTest, DraggingAHeadingsEdgeSetsTheWidth)
{
    const QPoint edge = grid.CellRect({0, 0}).topRight() + QPoint(1, 4);
    Drag(edge, edge + QPoint(30, 0));
    EXPECT_EQ(grid.ColWidth(0), Grid::DefaultColWidth + Twips(30));
}

TEST_F(GridTest, AnEdgeThatIsNotDraggedIsClickedLikeItsHeading)
{
    std::vector<Cell> doubleClicked;
    QObject::connect(&grid, &Grid::DoubleClicked, [&](Cell cell) { doubleClicked.push_back(cell); });

    ClickAt(*grid.viewport(), grid.CellRect({0, 2}).topRight() + QPoint(-1, 4));
    EXPECT_EQ(grid.Selection().left, 2);
    DoubleClickAt(*grid.viewport(), grid.CellRect({0, 3}).topLeft() + QPoint(1, 4));
    EXPECT_THAT(doubleClicked, ElementsAre(Cell{0, 3}));
}

TEST_F(GridTest, ShrinkingKeepsTheCurrentCellTheSelectionAndTheViewInside)
{
    grid.GoTo({29999, 11});
    // The first row sets the width: {"c"} is padded to two cells and "f" is cut off. The current
    // cell moves from {29999, 11} to the last one left, "e".
    grid.SetCells({{"a", "b"}, {"c"}, {"d", "e", "f"}});
    EXPECT_THAT(grid.Cells(), ElementsAre(QStringList{"a", "b"}, QStringList{"c", ""}, QStringList{"d", "e"}));
    EXPECT_EQ(grid.Clip(), "e");
    EXPECT_EQ(grid.TopRow(), 1);

    // Removing past the end leaves one blank row, not an empty grid.
    grid.RemoveRows(0, 5);
    Press(Qt::Key_Down);
    EXPECT_THAT(grid.Cells(), ElementsAre(QStringList{"", ""}));
    EXPECT_EQ(grid.Current(), (Cell{0, 1}));
}

} // namespace
} // namespace volley
