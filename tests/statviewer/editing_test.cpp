/*
 * Edits a loaded report in the viewer through its menus, buttons and shortcuts, and compares the
 * resulting table as text. In that text, rows are split by bars and cells by commas, with row 0
 * holding the headings and a star marking the sorted column. Every test starts from the same
 * one-page report of three players and a totals row. The steps within a test build on each other,
 * since sorting, moving and deleting change which row or column the next click hits.
 */
#include "statviewer/viewer_test.h"

#include <QApplication>
#include <QClipboard>

namespace volley {
namespace {

using testing::ElementsAre;

class EditingTest : public ViewerTest {
protected:
    EditingTest() { ShowReport(OnePage); }
};

TEST_F(EditingTest, SortsByDoubleClickListAndMenuMarkingOneColumn)
{
    SortOn(2);
    // Falling K (9, 5, 3) and rising TA (4, 15, 20) give the same row order, so the star tells the
    // two sorts apart here and below.
    EXPECT_EQ(Shown(), "Player,TA,*K|Bea,4,9|Cy,15,5|Ann,20,3|Totals,39,17");
    EXPECT_EQ(Stats().Selection(), (Block{1, 2, 4, 2}));
    EXPECT_EQ(desktop.beeps, 1);

    Choose("frmListbox/cmbSort", "TA");
    Press(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(Shown(), "Player,*TA,K|Bea,4,9|Cy,15,5|Ann,20,3|Totals,39,17");
    EXPECT_TRUE(IsChecked("mnuSortD"));
    EXPECT_FALSE(IsChecked("mnuSort"));

    // With the total row no longer held at the bottom, its 39 sorts above Ann's 20. With marking
    // off, no heading gets a star.
    Menu("mnuTotalRow");
    Menu("mnuMarkColumn");
    Menu("mnuSort");
    EXPECT_EQ(Shown(), "Player,TA,K|Totals,39,17|Ann,20,3|Cy,15,5|Bea,4,9");
}

TEST_F(EditingTest, AMinimumFilterExplainsItselfUntilItHasAValue)
{
    ExpectMessage("the players with Total Attacks below the cutoff");
    Menu("mnuMin_0");
    // The entry stays switched on after the message, so setting a value is enough. Bea's 4 attacks
    // are below 10, which puts her under Cy and Ann although her 9 kills are the highest.
    Shared().pageSetup.minimums[0] = "10";
    SortOn(2);
    EXPECT_EQ(Shown(), "Player,TA,*K|Cy,15,5|Ann,20,3|Bea,4,9|Totals,39,17");
    Menu("mnuMin_0");
    EXPECT_FALSE(IsChecked("mnuMin_0"));
}

TEST_F(EditingTest, ALongSortCanBeCancelled)
{
    // Two rows repeated 1500 times and the heading make 3001 rows, enough for the sort to be
    // interrupted.
    ShowReport("S|:end:|P,K," + QString("|a,1,|b,2,").repeated(1500));
    CancelJobAt("Sorting by K");
    ExpectMessage("Ok to Cancel", QMessageBox::Yes);
    SortOn(1);
    // A finished sort beeps, a cancelled one does not, and no row may be lost on the way.
    EXPECT_EQ(desktop.beeps, 0);
    EXPECT_EQ(Stats().Rows(), 3001);
}

TEST_F(EditingTest, MovesRowsAndColumnsUpToTheEdges)
{
    SortOn(2);
    Stats().SetColWidth(2, 900);
    ClickCell(2, 2);
    Click("Align3D1_1");
    // Cy stands in row 2, so the first click takes him to row 1 and the second meets the headings.
    for (const char* button : {"imgMoveGrid_0", "imgMoveGrid_0"})
        Click(button);
    EXPECT_EQ(Text("panelStatus"), " Could not move row past the end of the grid");

    ClickCell(1, 2);
    for (const char* button : {"imgMoveGrid_2", "imgMoveGrid_2"})
        Click(button);
    EXPECT_EQ(Text("panelStatus"), " Could not move Column past the end of the grid");
    EXPECT_EQ(Shown(), "Player,*K,TA|Cy,5,15|Bea,9,4|Ann,3,20|Totals,17,39");
    EXPECT_THAT(Items("frmListbox/cmbSort"), ElementsAre("Player", "K", "TA"));
    // The width of 900 was set on K and travels with it to column 1. The right alignment is found
    // at column 2, where TA now stands.
    EXPECT_EQ(Stats().ColWidth(1), 900);
    EXPECT_EQ(Stats().ColAlignment(2), Qt::AlignRight);

    // K goes back to the right, so column 1 is TA again. Sorting on it must take the star off K.
    Click("imgMoveGrid_3");
    SortOn(1);
    EXPECT_EQ(Stats().Cells().front(), (QStringList{"Player", "*TA", "K"}));
}

TEST_F(EditingTest, TheSortListFollowsWhateverBecomesRowZero)
{
    SortOn(1);
    // The heading row has to be released first, so that it can be selected and deleted like any
    // other. Ann's row then becomes row 0 and fills the sort list.
    Menu("mnuFixedHeadings");
    ClickCell(0, 1);
    Press(Qt::CTRL | Qt::Key_R);
    EXPECT_THAT(Items("frmListbox/cmbSort"), ElementsAre("Ann", "20", "3"));

    Click("imgMoveGrid_1");
    Menu("mnuSave_1");
    EXPECT_EQ(Shown(), "Cy,15,5|Ann,20,3|Bea,4,9|Totals,39,17");
}

TEST_F(EditingTest, HidesColumnsDeletesRowsAndClearsCells)
{
    ClickCell(1, 1);
    Press(Qt::CTRL | Qt::Key_H);
    EXPECT_TRUE(Stats().CellRect({1, 1}).isNull());
    // The shortcut that brings hidden columns back has to work with the focus in the sort list
    // too.
    Focus("frmListbox/cmbSort");
    Press(Qt::CTRL | Qt::Key_A);
    EXPECT_FALSE(Stats().CellRect({1, 1}).isNull());

    ClickCell(1, 1);
    // The selection now spans rows 1 and 2, so Ann and Bea are both deleted.
    Press(Qt::SHIFT | Qt::Key_Down);
    Menu("mnuHideColumn_2");
    EXPECT_EQ(Shown(), "Player,TA,K|Cy,15,5|Totals,39,17");

    for (const auto answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
        // On the second pass this check shows that Cancel cleared nothing.
        EXPECT_EQ(Stats().Text(1, 1), "15");
        ExpectMessage("clear all the data in the table", answer, "Clear Cells");
        Menu("mnuClearTable_1");
    }
    EXPECT_EQ(Shown(), "Player,TA,K|Cy,,|Totals,,");
}

TEST_F(EditingTest, CopiesTheSelectionOrTheWholeTable)
{
    ClickCell(2, 0);
    ExpectMessage("To copy names or headings");
    Menu("mnuCopy_0");
    // A click on the name selects Bea's row, but the name itself is not copied.
    EXPECT_EQ(QApplication::clipboard()->text(), "4\t9");

    Click("txtStats_2");
    Menu("mnuSelectAll");
    EXPECT_EQ(QApplication::clipboard()->text(), Shown().replace(u',', u'\t').replace(u'|', u'\r'));
    // Copying everything takes the headings and names along, yet they must still be fixed
    // afterwards.
    EXPECT_EQ(Stats().FixedRows() + Stats().FixedCols(), 2);
}

TEST_F(EditingTest, EditStatHeadingsShowsTheFileLineForLine)
{
    RemoveFile("headings.inf");
    ExpectMessage("Caution:");
    ExpectMessage("There is a problem with file headings.inf");
    Menu("mnuHeadings");
    Obstruct("headings.inf");
    ExpectMessage("Caution:");
    ExpectError(ErrorNumber::PathAccess);
    Menu("mnuHeadings");
    Unobstruct("headings.inf");

    // The first line has no comma and the second has two. Both must come through the editor
    // unchanged, along with the fifty after them.
    const QStringList lines = QStringList{"K", "TA,Total, all"} + QStringList(50, "X,Y");
    WriteLines("headings.inf", lines);
    ExpectMessage("Caution:");
    ExpectDialog("frmDefault", [] { Click("cmdOk_1"); });
    ExpectMessage("To use your own headings");
    Menu("mnuHeadings");
    EXPECT_EQ(Lines("headings.inf"), lines);
}

} // namespace
} // namespace volley
