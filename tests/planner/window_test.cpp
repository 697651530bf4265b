/*
 * Drives the planner through its menus, boxes and cells, then compares window text, shown rows and
 * the bytes of saved files. Dialogs and messages are announced before the action that raises them,
 * because that action returns only when they have been answered. A plan starts as untitled.pln,
 * while OpenPlan gives it the file my.pln, which decides whether a later save asks for a name.
 */
#include "planner/planner_test.h"

namespace volley {
namespace {

using enum PlanType;

// Only the start of the question, so one constant serves named and untitled plans. A test that
// cares about the file appends its path.
constexpr auto SaveQuestion = "Ok to save changes to ";

TEST_F(PlannerTest, ChoosingATypeLaysOutANewPlanOnceTheOldOneMayGo)
{
    EXPECT_EQ(Text("cmbType"), "Plan a Practice");
    EXPECT_EQ(Rows(), QStringList({"1||12:00 PM"}));
    EXPECT_FALSE(IsShown("GroupPushSch_0"));
    Fill("frmPlanner/txtNotes", "Bring balls");

    // The note typed above makes the plan an edited one. After Cancel the list has to fall back to
    // the old type, or it would name a plan that isn't open.
    ExpectMessage(SaveQuestion, QMessageBox::Cancel);
    Choose("cmbType", "Schedule/Track a League");
    EXPECT_EQ(Text("cmbType"), "Plan a Practice");
    EXPECT_EQ(Text("frmPlanner/txtNotes"), "Bring balls");

    ExpectMessage(SaveQuestion, QMessageBox::No);
    Choose("cmbType", "Schedule/Track a League");
    EXPECT_EQ(Text("cmbType"), "Schedule/Track a League");
    EXPECT_EQ(Tabs().tabText(2), "Standings");
    EXPECT_EQ(Text("frmPlanner/txtNotes"), "");
    EXPECT_EQ(Text("frmPlanner"), "VexloPlanner untitled.pln");
}

TEST_F(PlannerTest, ASavedPlanComesBackWithTheNotesOfEachSheet)
{
    Choose("cmbType", "Plan a Team Schedule");
    Fill("frmPlanner/txtNotes", ":end:\nHome games");
    ChooseTab(1);
    Type("06/05/16\n");
    Fill("frmPlanner/txtNotes", "Hall");
    // The name is given without an ending, and the plan is stored as fall.pln.
    ExpectFileDialog("fall");
    Menu("mnuSavePlan");
    EXPECT_EQ(Text("frmPlanner"), "VexloPlanner " + Path("fall.pln"));

    // No save question is announced here, as the plan has just been saved.
    Choose("cmbType", "Other");
    ExpectFileDialog("fall.pln");
    Menu("mnuOpenPlan");
    EXPECT_EQ(Text("cmbType"), "Plan a Team Schedule");
    EXPECT_EQ(Text("frmPlanner/txtNotes"), ":end:\nHome games");
    ChooseTab(1);
    EXPECT_EQ(Text("frmPlanner/txtNotes"), "Hall");
    // The date typed on the second sheet has become a row on the third, with its weekday worked
    // out: 5 June 2016 was a Sunday.
    ChooseTab(2);
    EXPECT_EQ(Rows(), QStringList({"1|06/05/16|Sunday|||Practice"}));
    EXPECT_FALSE(IsEdited());
}

TEST_F(PlannerTest, NeitherADamagedFileNorARefusedSaveCostsAPlan)
{
    OpenPlan(Other, 0, {"mine"});
    Put("bad.pln", "no plan");
    ExpectFileDialog("bad.pln");
    ExpectMessage("bad.pln is not a plan file");
    Menu("mnuOpenPlan");
    EXPECT_EQ(Text("frmPlanner"), "VexloPlanner " + Path("my.pln"));

    // The ending is added before the check for an existing file, so "bad" runs into bad.pln.
    ExpectFileDialog("bad");
    ExpectMessage("bad.pln already exists", QMessageBox::No);
    Menu("mnuSavePlanAs");
    EXPECT_EQ(Bytes("bad.pln"), "no plan");
    ExpectFileDialog("");
    ExpectMessage("Please enter a valid file name");
    Menu("mnuSavePlanAs");

    Type("1");
    // From here my.pln can't be written. Answering Yes therefore fails, and the planner must stay
    // open with the edit.
    Obstruct("my.pln");
    ExpectMessage(SaveQuestion + Path("my.pln"), QMessageBox::Yes);
    ExpectError(ErrorNumber::PathAccess);
    Menu("mnuClosePlanner");
    EXPECT_EQ(Rows(), QStringList({"mine| 1"}));
    EXPECT_TRUE(IsEdited());
}

TEST_F(PlannerTest, ANewPlanTakesThePlaceOfAFileOnlyOnceTheCoachAgrees)
{
    const QString replace = Path("old.pln") + " already exists.\nOk to replace it?";
    Put("old.pln", "old plan");
    ExpectFileDialog("old");
    ExpectMessage(replace, QMessageBox::No, "Save the Plan As");
    Menu("mnuSavePlanAs");
    ExpectFileDialog("old");
    // Escape counts as No, and Return further down as Yes.
    ExpectMessageKey(replace, Qt::Key_Escape);
    Menu("mnuSavePlan");
    EXPECT_EQ(Bytes("old.pln"), "old plan");
    EXPECT_EQ(Text("frmPlanner"), "VexloPlanner untitled.pln");

    ExpectFileDialog("old");
    ExpectMessage(replace, QMessageBox::Yes);
    Menu("mnuSavePlanAs");
    EXPECT_THAT(Bytes("old.pln"), Holds("\t12:00 PM\t"));
    EXPECT_EQ(Text("frmPlanner"), "VexloPlanner " + Path("old.pln"));

    // Puts the old bytes back, so that the last check can only pass if the second save writes the
    // file again.
    Put("old.pln", "old plan");
    Menu("mnuNewPlan");
    ExpectFileDialog("old");
    ExpectMessageKey(replace, Qt::Key_Return);
    Menu("mnuSavePlan");
    EXPECT_THAT(Bytes("old.pln"), Holds("\t12:00 PM\t"));
}

TEST_F(PlannerTest, TheMainWindowSavesThePlanAndAsksAboutItAtExit)
{
    EXPECT_TRUE(IsChecked("GroupPushForm_0"));
    OpenPlan(Other, 0, {"mine"});
    Type("1");
    Click("Picture1/GroupPush3D1_1");
    EXPECT_THAT(Bytes("my.pln"), Holds("mine\t 1\t"));

    Type("2");
    ExpectMessage(SaveQuestion, QMessageBox::Cancel);
    EXPECT_FALSE(Frame().Widget()->close());
    EXPECT_TRUE(IsEdited());
}

TEST_F(PlannerTest, ClosingKeepsTheOptionsAndShowsTheStartScreen)
{
    Menu("frmPlanner/mnuSortD");
    Menu("mnuAutoNumber");
    // The start screen is closed first, so that seeing it afterwards proves that closing the
    // planner brought it up.
    Frame().Close(WindowId::StartScreen);
    Menu("mnuClosePlanner");
    EXPECT_EQ(Bytes("planner.ini"), "False\r\nFalse\r\nTrue\r\n");
    EXPECT_TRUE(IsShown("frmAbout"));
    EXPECT_FALSE(IsShown("cmbType"));

    ShowPlanner();
    EXPECT_TRUE(IsChecked("frmPlanner/mnuSortD"));
    EXPECT_FALSE(IsChecked("mnuAutoNumber"));
    EXPECT_EQ(Items("cmbType").size(), 5);
}

TEST_F(PlannerTest, PrintShowsTheSheetOnViewInTheStatViewerWithoutAsking)
{
    OpenPlan(Draft, 1, {"1|Zoe"});
    Type("Amy");
    // Taken after the edit, to show that printing neither saves the plan nor clears its edited
    // mark.
    const QByteArray stored = Bytes("my.pln");
    Shared().pageSetup.pageBreak = false;
    Click("Picture1/GroupEdit3D1_0");

    ASSERT_EQ(Frame().Current(), WindowId::StatViewer);
    const Grid& report = Frame().Find<ViewerWindow>()->ReportGrid();
    EXPECT_EQ(report.Text(0, 4), "Height");
    EXPECT_EQ(report.Text(1, 1), "Amy");
    EXPECT_TRUE(Shared().pageSetup.pageBreak);
    EXPECT_EQ(Bytes("my.pln"), stored);
    EXPECT_TRUE(IsEdited());
}

TEST_F(PlannerTest, TheNoticeOfNewPrintoutOptionsWaitsForAReport)
{
    // Without this file new options are due, but printing a plan must not announce them. The
    // notice comes with the definition loaded afterwards.
    RemoveFile("PRINTOUT.INF");
    StartWithTeam();
    ShowPlanner();
    Menu("mnuPrintPlan");

    Frame().Show(WindowId::TeamForm);
    ExpectMessage("Creating new printout options");
    Frame().Statistics().LoadDefinition();
}

TEST_F(PlannerTest, ALeagueIsScheduledScoredAndRanked)
{
    Choose("cmbType", "Schedule/Track a League");
    ExpectMessage("First enter the names");
    Click("GroupPushSch_0");

    OpenPlan(League, 0, {"1|Ants", "2|Bees"});
    Click("GroupPushSch_0");
    ClickCell({1, 5});
    // Enter moves on to the next cell: 1 goes into column 5, the second Enter passes over Bees in
    // column 6, and 3 lands in column 7.
    Type("1\n\n3");
    ExpectMessage("Ok to replace all games", QMessageBox::No);
    Click("GroupPushSch_0");
    EXPECT_EQ(Rows(), QStringList({"1||||Ants|1|Bees|3"}));

    Click("GroupPushSch_1");
    // Bees won 3 to 1, so they move above Ants although they were entered second.
    EXPECT_EQ(Rows(), QStringList({"1|Bees|1|0|0| 0|3|1", "2|Ants|0|1|0| 1|1|3"}));

    ChooseTab(0);
    ClickCell({1, 5});
    Type("gone.tm");
    ExpectMessage("could be read from gone.tm");
    Click("GroupPushSch_1");
}

} // namespace
} // namespace volley
