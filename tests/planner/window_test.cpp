#include "planner/planner_test.h"

namespace volley {
namespace {

using enum PlanType;

constexpr auto SaveQuestion = "Ok to save changes to ";

TEST_F(PlannerTest, ChoosingATypeLaysOutANewPlanOnceTheOldOneMayGo)
{
    EXPECT_EQ(Text("cmbType"), "Plan a Practice");
    EXPECT_EQ(Rows(), QStringList({"1||12:00 PM"}));
    EXPECT_FALSE(IsShown("GroupPushSch_0"));
    Fill("frmPlanner/txtNotes", "Bring balls");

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
    ExpectFileDialog("fall");
    Menu("mnuSavePlan");
    EXPECT_EQ(Text("frmPlanner"), "VexloPlanner " + Path("fall.pln"));

    Choose("cmbType", "Other");
    ExpectFileDialog("fall.pln");
    Menu("mnuOpenPlan");
    EXPECT_EQ(Text("cmbType"), "Plan a Team Schedule");
    EXPECT_EQ(Text("frmPlanner/txtNotes"), ":end:\nHome games");
    ChooseTab(1);
    EXPECT_EQ(Text("frmPlanner/txtNotes"), "Hall");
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

    ExpectFileDialog("bad");
    ExpectMessage("bad.pln already exists", QMessageBox::No);
    Menu("mnuSavePlanAs");
    EXPECT_EQ(Bytes("bad.pln"), "no plan");

    Type("1");
    Obstruct("my.pln");
    ExpectMessage(SaveQuestion + Path("my.pln"), QMessageBox::Yes);
    ExpectError(ErrorNumber::PathAccess);
    Menu("mnuClosePlanner");
    EXPECT_EQ(Rows(), QStringList({"mine| 1"}));
    EXPECT_TRUE(IsEdited());
}

TEST_F(PlannerTest, ALeagueIsScheduledScoredAndRanked)
{
    Choose("cmbType", "Schedule/Track a League");
    ExpectMessage("First enter the names");
    Click("GroupPushSch_0");

    OpenPlan(League, 0, {"1|Ants", "2|Bees"});
    Click("GroupPushSch_0");
    ClickCell({1, 5});
    Type("1\n\n3");
    ExpectMessage("Ok to replace all games", QMessageBox::No);
    Click("GroupPushSch_0");
    EXPECT_EQ(Rows(), QStringList({"1||||Ants|1|Bees|3"}));

    Click("GroupPushSch_1");
    EXPECT_EQ(Rows(), QStringList({"1|Bees|1|0|0| 0|3|1", "2|Ants|0|1|0| 1|1|3"}));

    ChooseTab(0);
    ClickCell({1, 5});
    Type("gone.tm");
    ExpectMessage("could be read from gone.tm");
    Click("GroupPushSch_1");
}

} // namespace
} // namespace volley
