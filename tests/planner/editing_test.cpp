/*
 * Types, clicks and drags through the planner's sheets and checks the cells, the floating editor
 * and the pick list files. A plan is opened from rows written as text with | between cells, and
 * Rows() gives the sheet back in the same form without trailing empty cells. ClickCell() brings
 * the editor, txtStatGrid or cmbSelect, to a cell; what is typed there goes to the sheet, while
 * IsEdited() tells whether the plan counts as changed. Columns may bring their own spin button or
 * pick list, and the latter is kept in a text file.
 */
#include "controls/twips.h"
#include "planner/planner_test.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace volley {
namespace {

using enum PlanType;

class PlanEditingTest : public PlannerTest {
protected:
    // Highlights a block as a user would, by pressing in one cell and releasing in another.
    // Positions are those of the viewport, which receives the mouse events of a scrolling widget,
    // and Settle() lets the sheet respond before the test goes on.
    static void Drag(Cell from, Cell to)
    {
        QTest::mousePress(Shown().viewport(), Qt::LeftButton, {}, Middle(from));
        QTest::mouseMove(Shown().viewport(), Middle(to));
        QTest::mouseRelease(Shown().viewport(), Qt::LeftButton, {}, Middle(to));
        Settle();
    }

    // Compares the top left corners in screen coordinates, since box and viewport need not share a
    // parent. Size is not looked at, and a box that is scrolled out of sight can still pass, so
    // tests check those separately.
    static bool EditorLiesOn(Cell cell)
    {
        const QWidget& box = Find("txtStatGrid");
        return box.isVisible() &&
               box.mapToGlobal(QPoint()) == Shown().viewport()->mapToGlobal(Shown().CellRect(cell).topLeft());
    }

    static QString Status() { return Text("frmPlanner/lblStatusLine"); }
};

TEST_F(PlanEditingTest, APracticeIsTypedRowByRow)
{
    ClickCell({1, 1});
    EXPECT_TRUE(IsShown("vscrollRunsGiven"));
    EXPECT_FALSE(IsShown("cmbSelect"));
    // Minutes, start, a skipped end and the activity. The end comes from the first two, 6:00 PM
    // plus 15 minutes, and the row gets its number unasked.
    Type("15\n6:00 pm\n\nWarm up");
    EXPECT_EQ(Focused(), "cmbSelect");
    EXPECT_FALSE(IsShown("vscrollRunsGiven"));
    EXPECT_EQ(Rows(), QStringList({"1|15|6:00 PM|6:15 PM|Warm up"}));

    // Five Enters run through the rest of row 1 to the start cell of row 2. The 9:00 AM typed
    // there does not last, because a later row starts when the one before ends; 6:45 PM as the end
    // then makes 30 minutes.
    Type("\n\n\n\n\n9:00 AM\n6:45 pm");
    Press(Qt::Key_Escape);
    EXPECT_EQ(Text("txtStatGrid"), "6:45 PM");
    EXPECT_EQ(Rows().last(), "2|30|6:15 PM|6:45 PM");
    EXPECT_TRUE(IsEdited());
}

TEST_F(PlanEditingTest, WalkingThroughAPlanChangesNothing)
{
    // The first activity runs over midnight: 45 minutes from 11:30 PM give 12:15 AM. Working the
    // times out again must come to the same text, or the plan would count as edited.
    const QStringList rows{"1|45|11:30 PM|12:15 AM|Serve", "2|10|12:15 AM|12:25 AM"};
    OpenPlan(Practice, 0, rows);
    ClickCell({1, 0});
    Type("\n\n\n\n\n\n\n\n\n\n");
    ChooseTab(1);
    ChooseTab(0);
    EXPECT_EQ(Rows(), rows);
    EXPECT_FALSE(IsEdited());
}

TEST_F(PlanEditingTest, AnActivityWithoutTimesGetsThemWhenTheEditorReachesTheTimetable)
{
    OpenPlan(Practice, 0, {"1|10|6:00 PM|6:10 PM", "2"});
    ClickCell({2, 0});
    EXPECT_EQ(Rows().last(), "2");
    // Two Enters lead from the number to the start column. There the row takes 6:10 PM from the
    // end of row 1 as both start and end, and this filling in is not an edit.
    Type("\n\n");
    EXPECT_EQ(Text("txtStatGrid"), "6:10 PM");
    EXPECT_EQ(Rows().last(), "2||6:10 PM|6:10 PM");
    EXPECT_FALSE(IsEdited());
}

TEST_F(PlanEditingTest, ArrowsLeaveTheCellFromTheEndsOfItsText)
{
    OpenPlan(TeamSchedule, 0, {"1|06/05/16|Sunday"});
    ClickCell({1, 1});
    // Pairs of a key and the cell that is current after it. In the filled cell the first Right
    // stays within the text and the second leaves; the empty cell {2, 3} is left by a single Left.
    // Down from the last row adds one, and Up in the first row or Left in the first column goes
    // nowhere.
    const std::pair<Qt::Key, Cell> steps[] = {
        {Qt::Key_Up, {1, 1}},   {Qt::Key_Right, {1, 1}}, {Qt::Key_Right, {1, 2}}, {Qt::Key_Left, {1, 2}},
        {Qt::Key_Down, {2, 2}}, {Qt::Key_Right, {2, 3}}, {Qt::Key_Left, {2, 2}},  {Qt::Key_Up, {1, 2}},
        {Qt::Key_Left, {1, 1}}, {Qt::Key_Left, {1, 0}},  {Qt::Key_Left, {1, 0}},
    };
    for (const auto& [key, cell] : steps) {
        Press(key);
        ASSERT_EQ(Shown().Current(), cell);
        EXPECT_TRUE(EditorLiesOn(cell));
    }
    EXPECT_EQ(Rows(), QStringList({"1|06/05/16|Sunday", ""}));
}

TEST_F(PlanEditingTest, TheEditorStaysOnItsCellAndWidensItsColumn)
{
    OpenPlan(Other, 0, QStringList(60, "x"));
    ClickCell({5, 1});
    Shown().SetTopRow(3);
    EXPECT_TRUE(EditorLiesOn({5, 1}));
    Shown().SetTopRow(30);
    // The box is scrolled out of sight, not put away, so its visible region is asked for instead
    // of whether it is shown.
    EXPECT_TRUE(Find("txtStatGrid").visibleRegion().isEmpty());

    const int width = Shown().ColWidth(1);
    Type("A text much wider than its column");
    EXPECT_TRUE(EditorLiesOn({5, 1}));
    EXPECT_GT(Shown().ColWidth(1), width);
    EXPECT_EQ(Find("txtStatGrid").width(), Shown().CellRect({5, 1}).width());

    QTest::mouseMove(Shown().viewport(), {Shown().viewport()->width() - 2, 60});
    EXPECT_FALSE(IsShown("txtStatGrid"));
    EXPECT_EQ(Focused(), "StatGrid_1");
}

TEST_F(PlanEditingTest, TheEditorIsPutAwayInAStripOf380TwipsAtTheSheetsRightEdge)
{
    OpenPlan(Other, 0, {"a|b"});
    QWidget& frame = *Find("frmPlanner").parentWidget();
    // Two widths, to show that the strip moves with the sheet's right edge instead of lying at a
    // fixed place.
    for (const int width : {600, 733}) {
        frame.resize(width, frame.height());
        Settle();
        Grid& sheet = Shown();
        const auto moveTo = [&sheet](int twipsFromRight) {
            const int x = sheet.width() - twipsFromRight / TwipsPerPixel;
            // The distance is measured on the whole sheet, but the viewport takes the mouse move,
            // so the point is converted from one to the other.
            QTest::mouseMove(sheet.viewport(), sheet.viewport()->mapFrom(&sheet, QPoint(x, 20)));
            Settle();
        };
        // Needed in both passes, as the first one ends with the editor put away.
        ClickCell({1, 1});
        // 390 twips lie just outside the strip and 375 just inside it.
        moveTo(390);
        EXPECT_TRUE(IsShown("txtStatGrid")) << sheet.width();
        moveTo(375);
        EXPECT_FALSE(IsShown("txtStatGrid")) << sheet.width();
        EXPECT_EQ(Focused(), "StatGrid_1");
    }
}

TEST_F(PlanEditingTest, TheSpinButtonStepsAllButALaterStartTime)
{
    OpenPlan(Practice, 0, {"1|10|6:00 PM|6:10 PM", "2"});
    ClickCell({1, 3});
    const QWidget& spin = Find("vscrollRunsGiven");
    // The cell is moved into screen coordinates to be comparable with the spin button, which must
    // fit entirely inside it.
    const QRect cell = Shown().CellRect({1, 3}).translated(Shown().viewport()->mapToGlobal(QPoint()));
    EXPECT_TRUE(cell.contains(QRect(spin.mapToGlobal(QPoint()), spin.size()))) << "it covers the next cell";
    Step("vscrollRunsGiven", 2);
    EXPECT_EQ(Text("txtStatGrid"), "6:12 PM");
    ClickCell({2, 2});
    ExpectMessage("You can only edit the Start Time for the first event.");
    Step("vscrollRunsGiven", 1);
    // Two steps on the end time also raise the minutes from 10 to 12. Row 2 follows with 6:12 PM,
    // and the refused step leaves it there.
    EXPECT_EQ(Rows(), QStringList({"1|12|6:00 PM|6:12 PM", "2||6:12 PM|6:12 PM"}));
}

TEST_F(PlanEditingTest, ThePickListPicksCopiesAndAdds)
{
    Put("sched4.txt", " Gym ");
    OpenPlan(TeamSchedule, 0, {"1", "2", "3"});
    ClickCell({1, 4});
    EXPECT_EQ(Items("cmbSelect"), QStringList({"<Copy Above>", "<Quick Add>", "<Edit List>", " Gym "}));
    Choose("cmbSelect", " Gym ");
    EXPECT_FALSE(IsShown("cmbSelect"));
    EXPECT_EQ(Focused(), "txtStatGrid");

    Press(Qt::Key_Down);
    Choose("cmbSelect", "<Copy Above>");
    Press(Qt::Key_Down);
    // The text and the confirmation are both announced first, because they come up within the one
    // Choose() below.
    ExpectInput("Enter Text", " Beach ");
    ExpectMessage("OK To Add  Beach ");
    Choose("cmbSelect", "<Quick Add>");
    // The leading space is lost on the way into a cell, whereas the list file keeps both entries
    // with their spaces.
    EXPECT_EQ(Rows(), QStringList({"1||||Gym ", "2||||Gym ", "3||||Beach"}));
    EXPECT_EQ(Bytes("sched4.txt"), " Gym \r\n Beach \r\n");
}

TEST_F(PlanEditingTest, AListThatCannotBeReadIsReportedOnceAndKept)
{
    Put("sched4.txt", " Gym ");
    OpenPlan(TeamSchedule, 0, {"1", "2", "3"});
    // The list is read when the editor reaches the column, so obstructing the file after the plan
    // is open still makes that read fail.
    Obstruct("sched4.txt");
    ExpectError(ErrorNumber::PathAccess);
    ClickCell({1, 4});
    EXPECT_EQ(Items("cmbSelect"), QStringList({"<Copy Above>", "<Quick Add>", "<Edit List>"}));
    // Told once, and not again at each cell of the column.
    Press(Qt::Key_Down);
    EXPECT_EQ(Items("cmbSelect").size(), 3);

    Unobstruct("sched4.txt");
    // The next cell of the column tries the file again, since the earlier read brought nothing.
    // The first three entries are commands, which is why mid(3) skips them.
    Press(Qt::Key_Down);
    EXPECT_EQ(Items("cmbSelect").mid(3), QStringList({" Gym "}));
    EXPECT_EQ(Bytes("sched4.txt"), " Gym ");
}

TEST_F(PlanEditingTest, AQuickAddPastedWithATabGivesTheCellABlank)
{
    ClickCell({1, 4});
    // A tab key pressed in a dialog would move the focus, so the tabs arrive by the clipboard. In
    // the cell the leading space goes and both tabs turn into blanks, the last one included; the
    // list file keeps the text as pasted.
    QApplication::clipboard()->setText(" Net\tDrills\t");
    ExpectDialog("QInputDialog", [] {
        Press(Qt::CTRL | Qt::Key_V);
        Press(Qt::Key_Return);
    });
    ExpectMessage("OK To Add  Net\tDrills");
    Choose("cmbSelect", "<Quick Add>");
    EXPECT_EQ(Rows(), QStringList({"1||12:00 PM||Net Drills "}));
    EXPECT_EQ(Bytes("plan4.txt"), " Net\tDrills\t\r\n");
}

TEST_F(PlanEditingTest, ACommandThatComesToNothingLeavesTheCellsText)
{
    OpenPlan(League, 0, {"1|Ants||||ants.tm"});
    // Choosing a command puts its name into the box for a moment. If nothing comes of it, the
    // cell's own text must be back and the plan still unedited.
    const auto expectUntouched = [](const QString& command, const QString& text) {
        Choose("cmbSelect", command);
        EXPECT_EQ(Text("cmbSelect"), text) << qPrintable(command);
        EXPECT_FALSE(IsEdited());
    };

    Obstruct("planteam.dat");
    ExpectError(ErrorNumber::PathAccess);
    ClickCell({1, 1});
    // Row 1 has only the headings above it, so there is nothing to copy.
    expectUntouched("<Copy Above>", "Ants");
    ExpectInput("Enter Text", std::nullopt);
    expectUntouched("<Quick Add>", "Ants");
    // A list that cannot be read is told as such, and is neither taken for a full disk nor edited as an empty one.
    ExpectInput("Enter Text", "Bees");
    ExpectMessage("OK To Add Bees");
    ExpectError(ErrorNumber::PathAccess);
    expectUntouched("<Quick Add>", "Ants");
    ExpectError(ErrorNumber::PathAccess);
    expectUntouched("<Edit List>", "Ants");

    ClickCell({1, 5});
    EXPECT_EQ(Items("cmbSelect"), QStringList({"<Browse>", "<Edit List>", "<Help>"}));
    ExpectMessage("electroncially", QMessageBox::Ok, "Linking Team Files");
    expectUntouched("<Help>", "ants.tm");
    ExpectFileDialog(std::nullopt);
    expectUntouched("<Browse>", "ants.tm");
    // A tab in the name makes the path unfit for a plan file, so the choice is refused. The
    // ordinary team file chosen last goes in with its full path.
    Put("a\tb.tm", {});
    ExpectDialog("frmCmnDlg", [] { DoubleClickItem("filOpenList", "a\tb.tm"); });
    ExpectMessage("This path has characters that a plan file cannot hold");
    expectUntouched("<Browse>", "ants.tm");

    PutTeam();
    ExpectFileDialog("tigers.tm");
    Choose("cmbSelect", "<Browse>");
    EXPECT_EQ(Shown().Text(1, 5), Path("tigers.tm"));
}

TEST_F(PlanEditingTest, TheDraftsColumnsAfterTheRatingTakeTheirOwnLists)
{
    Plan plan = NewPlan(Draft);
    plan.sheets[draft::Ratings].AddRow({"2", "Zoe", "Reds", "7", "Tall"});
    // The sheet gets Round and Notes behind Rating. Columns 4 and 5 must then offer pick lists
    // named after their number, draft3_4.txt and draft3_5.txt, and no spin button.
    plan.sheets[draft::Picks] = Sheet({"#", "Name", "Team", "Rating", "Round", "Notes"});
    WriteLines("draft.pln", FormatPlan(plan));
    Put("draft3_4.txt", "First\r\n");
    ExpectFileDialog("draft.pln");
    Menu("frmPlanner/mnuOpenPlan");
    ChooseTab(draft::Picks);

    ClickCell({1, draft::Rating});
    EXPECT_TRUE(IsShown("vscrollRunsGiven"));
    for (const int col : {4, 5}) {
        ClickCell({1, col});
        EXPECT_FALSE(IsShown("vscrollRunsGiven")) << col;
        EXPECT_EQ(Focused(), "cmbSelect") << col;
        EXPECT_EQ(Items("cmbSelect").mid(3), col == 4 ? QStringList{"First"} : QStringList()) << col;
    }
    // The test wrote just the list for column 4; this one was made when the editor reached column
    // 5.
    EXPECT_TRUE(Has("draft3_5.txt"));
}

TEST_F(PlanEditingTest, EditListRewritesTheFileAndRefillsTheList)
{
    ClickCell({1, 4});
    // The file goes after the click, so it is missing when <Edit List> asks for it, and the
    // command has to make a new one.
    RemoveFile("plan4.txt");
    ExpectMessage("A new selection file will be created for this column");
    ExpectDialog("frmDefault", [] {
        Fill("TextBox", "Serve\nPass");
        Click("cmdOk_1");
    });
    Choose("cmbSelect", "<Edit List>");
    EXPECT_EQ(Bytes("plan4.txt"), "Serve\r\nPass\r\n");
    EXPECT_EQ(Items("cmbSelect").mid(3), QStringList({"Serve", "Pass"}));
    EXPECT_EQ(Text("cmbSelect"), "");
}

TEST_F(PlanEditingTest, OnTheSheetADigitStartsEditingAndAShownEditorFollowsTheArrows)
{
    OpenPlan(Other, 0, {"a|b"});
    Press(Qt::Key_Down);
    Type("15");
    // The first digit opens the editor, and the cell gets a blank in front of the number.
    EXPECT_EQ(Rows(), QStringList({"a|b", "| 15"}));

    Focus("StatGrid_1");
    Press(Qt::Key_Up);
    EXPECT_TRUE(EditorLiesOn({1, 1}));
    Type("-");
    Type("c");
    // Of the two keys typed after Up, the - leaves nothing, while the c is added behind the b.
    EXPECT_EQ(Rows(), QStringList({"a|bc", "| 15"}));
}

TEST_F(PlanEditingTest, DeleteClearsTheHighlightedBlockAfterAQuestion)
{
    OpenPlan(Other, 0, {"a|b|c|d", "e|f|g|h", "i|j|k|l"});
    ClickCell({1, 1});
    Focus("StatGrid_1");
    // The block grows from {1, 1} to {2, 2}, so b, c, f and g are what Delete clears once Yes is
    // answered.
    Press(Qt::SHIFT | Qt::Key_Down);
    Press(Qt::SHIFT | Qt::Key_Right);
    ExpectMessage("Ok to delete all highlighted cells ?", QMessageBox::No);
    Press(Qt::Key_Delete);
    EXPECT_FALSE(IsEdited());
    // Esc answers No.
    ExpectMessageKey("Ok to delete all highlighted cells ?", Qt::Key_Escape);
    Press(Qt::Key_Delete);
    EXPECT_FALSE(IsEdited());

    ExpectMessage("Ok to delete all highlighted cells ?", QMessageBox::Yes);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Rows(), QStringList({"a|||d", "e|||h", "i|j|k|l"}));
    EXPECT_EQ(Text("txtStatGrid"), "");
    EXPECT_TRUE(IsEdited());
    // The current cell is left on the block's bottom right,
    Type("7");
    EXPECT_EQ(Rows(), QStringList({"a|||d", "e|| 7|h", "i|j|k|l"}));

    // and the block stays highlighted. Enter answers Yes.
    Drag({1, 3}, {2, 3});
    ExpectMessageKey("Ok to delete all highlighted cells ?", Qt::Key_Return);
    Focus("StatGrid_1");
    Press(Qt::Key_Delete);
    EXPECT_EQ(Rows(), QStringList({"a", "e|| 7", "i|j|k|l"}));
    // Both rows of the block go, although the editor stands on one cell, because the highlight
    // outlived the clearing.
    Menu("frmPlanner/mnuDeleteRow");
    EXPECT_EQ(Rows(), QStringList({"i|j|k|l"}));
}

TEST_F(PlanEditingTest, DeletingRowsLeavesTheHighlightOnTheCurrentCell)
{
    OpenPlan(Other, 0, {"A", "B", "C", "D", "E"});
    // Rows 2 and 3 are touched by the drag, so B and C go together. After that the highlight must
    // shrink to one cell, or the next deletion would take more than row 2.
    Drag({2, 1}, {3, 2});
    Menu("frmPlanner/mnuDeleteRow");
    EXPECT_EQ(Rows(), QStringList({"A", "D", "E"}));
    EXPECT_TRUE(IsEdited());

    ExpectMessage("Ok to delete the entire contents of row  2", QMessageBox::Yes, "CONFIRM DELETE DATA");
    Click("cmdPush_7");
    Type("7");
    EXPECT_EQ(Rows(), QStringList({"A", "E| 7"}));

    Menu("frmPlanner/mnuDeleteRow");
    Menu("frmPlanner/mnuDeleteRow");
    ExpectMessage("You can't delete the last row");
    Menu("frmPlanner/mnuDeleteRow");
    Type("7");
    // What remains is one row of seven empty cells, and the 7 typed after the refusal leaves no
    // trace.
    EXPECT_EQ(Shown().Cells(), std::vector{QStringList(7)});
}

TEST_F(PlanEditingTest, MovesRenumberAndKeepTheEditorOnTheRow)
{
    OpenPlan(Practice, 0, {"1|10|6:00 PM|6:10 PM|Run", "2|20|6:10 PM|6:30 PM|Serve"});
    ClickCell({2, 4});
    Click("cmdUpDown_0");
    // Numbers and times belong to the place, minutes and activity to the row. Serve brings its 20
    // minutes to the top and runs from 6:00 to 6:20 PM, and Run follows until 6:30 PM.
    EXPECT_EQ(Rows(), QStringList({"1|20|6:00 PM|6:20 PM|Serve", "2|10|6:20 PM|6:30 PM|Run"}));
    EXPECT_TRUE(EditorLiesOn({1, 4}));
    Menu("mnuMove_0");
    EXPECT_EQ(Status(), " Could not move row past the end of the grid");

    // With numbering switched off, the move down carries the numbers along, so they read 2 and 1,
    // but the times are still worked out anew.
    Menu("mnuAutoNumber");
    Menu("mnuMove_1");
    ExpectMessage("To add new lines press the down arrow");
    Click("cmdUpDown_1");
    EXPECT_EQ(Status(), "Click here to move row up or down");
    EXPECT_EQ(Rows(), QStringList({"2|10|6:00 PM|6:10 PM|Run", "1|20|6:10 PM|6:30 PM|Serve"}));

    // A column move takes the heading and the width with it: Activity goes from column 4 to 5.
    const int width = Shown().ColWidth(4);
    Find<QAction>("mnuMove_3").trigger();
    EXPECT_EQ(Shown().Text(0, 5), "Activity");
    EXPECT_EQ(Shown().ColWidth(5), width);
}

TEST_F(PlanEditingTest, ADoubleClickSortsAndTheMenuSetsTheDirection)
{
    OpenPlan(Draft, 0, {"1|Bea|z", "2|Cy|x", "3|Ann|y"});
    DoubleClickAt(*Shown().viewport(), Middle({0, 1}));
    EXPECT_EQ(Rows(), QStringList({"1|Ann|y", "2|Bea|z", "3|Cy|x"}));
    // A double click on an ordinary cell sorts by its column just as one on the heading does, and
    // the first column is numbered afresh afterwards.
    DoubleClickAt(*Shown().viewport(), Middle({3, 2}));
    EXPECT_EQ(Rows(), QStringList({"1|Cy|x", "2|Ann|y", "3|Bea|z"}));
    EXPECT_TRUE(EditorLiesOn({1, 2}));

    ClickAt(*Shown().viewport(), Middle({1, 2}), Qt::RightButton);
    EXPECT_EQ(QApplication::activePopupWidget(), &Find("frmPlanner/mnuTable"));
    Menu("frmPlanner/mnuSortD");
    EXPECT_EQ(Rows(), QStringList({"1|Bea|z", "2|Ann|y", "3|Cy|x"}));
    EXPECT_FALSE(IsChecked("frmPlanner/mnuSort"));

    // The sort is stopped halfway and keeps what it has done. A finished one would put Cy with x
    // on top; here just Bea and Ann have changed places, and the numbers are still in order.
    CancelJobAt("Sorting by Address");
    ExpectMessage("Ok to Cancel", QMessageBox::Yes);
    Menu("frmPlanner/mnuSort");
    EXPECT_EQ(Rows(), QStringList({"1|Ann|y", "2|Bea|z", "3|Cy|x"}));
}

TEST_F(PlanEditingTest, HeadingsTakeTextUntilTheRowsAreRenumbered)
{
    // While chkHeadings is off, a click on a heading puts the editor in the first row below it.
    ClickCell({0, 5});
    EXPECT_TRUE(EditorLiesOn({1, 5}));
    ExpectMessage("NOTE:  If you change the headings");
    Click("chkHeadings");
    ClickCell({0, 5});
    Type("Court");
    EXPECT_EQ(Shown().Text(0, 5), "Court");

    // Sorting takes the editor off the heading and back to row 1, although chkHeadings stays
    // checked.
    Menu("frmPlanner/mnuSort");
    EXPECT_TRUE(IsChecked("chkHeadings"));
    EXPECT_TRUE(EditorLiesOn({1, 5}));
}

TEST_F(PlanEditingTest, TheEditMenuWorksOnTheSelectedTextOfABox)
{
    OpenPlan(Practice, 0, {"abc"});
    ClickCell({1, 0});
    Find<QLineEdit>("txtStatGrid").setSelection(0, 2);
    // Takes the two selected characters out of the box, leaving c, and the next command puts ab
    // into column 5.
    Menu("frmPlanner/mnuCopyPaste_2");
    ClickCell({1, 5});
    Menu("frmPlanner/mnuCopyPaste_3");
    EXPECT_EQ(Rows(), QStringList({"c|||||ab"}));

    Focus("StatGrid_1");
    Menu("frmPlanner/mnuCopyPaste_1");
    // With the focus on the sheet no text is selected, and the ab from before does not stay on the
    // clipboard either.
    EXPECT_EQ(QApplication::clipboard()->text(), "");
}

TEST_F(PlanEditingTest, RatingsLeadToADraftWhosePicksComeBack)
{
    // The last two columns add up to the rating: 3 and 4 give Zoe 7, and Amy's single 1 gives 1.
    OpenPlan(Draft, 1, {"1|Zoe||||||3|4", "2|Amy||||||1"});
    ExpectMessage("Batting, Fielding and Pitching", QMessageBox::Yes, "Calculate Ratings");
    Menu("mnuRatings");
    ChooseTab(2);
    EXPECT_FALSE(IsShown("mnuRatings"));
    ClickCell({1, 2});
    Type("Reds");
    Press(Qt::Key_Down);
    Choose("cmbSelect", "<Copy Above>");
    ChooseTab(1);
    // The team typed for Zoe and copied down to Amy on the other tab has come back into the third
    // column here.
    EXPECT_EQ(Rows(), QStringList({"1|Zoe|Reds|7||||3|4", "2|Amy|Reds|1||||1"}));
}

} // namespace
} // namespace volley
