/*
 * Presses the team form's buttons for the roster report, statistics, games and closing, and checks
 * what is asked, what reaches the team file and which window comes up. Dialogs are announced in
 * the order in which they will appear, so the expectations also fix the order of the questions,
 * and a click without one checks that nothing is asked. The constructor puts the files in place
 * before a test starts the team.
 */
#include "core/files/files.h"
#include "core/settings/user_stat_names.h"
#include "team_form_test.h"

namespace volley {
namespace {

class CommandsTest : public TeamFormTest {
protected:
    /// The files that the Game Form and the filter dialog would otherwise announce as missing.
    CommandsTest()
    {
        Put("tigers.GAM", "1|Eagles|10/01/26" + QByteArray("\r\n").repeated(8) + "1|\r\n");
        Put("attack.dat", "Tip\r\nQuick\r\n");
        Put("opponent.dat", "Eagles\r\n");
        Put("tigers.def", EncodeLines(UserStatNames().Lines()));
    }

    void ExpectFilterFor(const QString& who)
    {
        // The name is captured by value because the lambda runs when the dialog comes up, after
        // this function has returned and a temporary passed as `who` is gone. Escape closes the
        // dialog, as ExpectDialog requires.
        ExpectDialog("frmSorttype", [who] {
            EXPECT_EQ(Find("frmSorttype").windowTitle(), "Stat Filter for " + who);
            Press(Qt::Key_Escape);
        });
    }
};

TEST_F(CommandsTest, TheRosterReportShowsTheStoredPlayers)
{
    StartWithTeam();
    ExpectMessage("Do you want to include player notes?", Cancel, "Print Team Roster");
    Click("cmdRoster");
    EXPECT_FALSE(Has("tigers.str"));

    Fill("txtName", "Anna");
    ExpectMessage("include player notes", No);
    // Cancel leaves the edit unsaved but does not stop the report: it lists the stored Ann, while
    // the box keeps Anna.
    ExpectMessage("Ok to save changes to Anna?", Cancel);
    Click("cmdRoster");
    EXPECT_EQ(Frame().Current(), WindowId::StatViewer);
    EXPECT_EQ(Frame().Find<ViewerWindow>()->Path(), Path("tigers.str"));
    EXPECT_EQ(Lines("tigers.str").mid(4).join(u'/').remove(u'\t'), "Ann11/Bea12/Cy13");
    EXPECT_EQ(Text("txtName"), "Anna");

    Frame().SwitchTo(WindowId::TeamForm);
    ExpectMessage("include player notes", Yes);
    ExpectMessage("Ok to save changes to Anna?", Yes);
    Click("cmdRoster");
    EXPECT_TRUE(Lines("tigers.str")[3].endsWith("Notes\t"));
    EXPECT_TRUE(Lines("tigers.str")[4].startsWith("Anna\t"));
    EXPECT_EQ(Text("lstPlayers"), "Cy");
}

TEST_F(CommandsTest, ARosterThatCannotBeWrittenIsNotShown)
{
    StartWithTeam({"Ann"});
    Obstruct("tigers.str");
    ExpectMessage("include player notes", No);
    ExpectError(ErrorNumber::PathAccess);
    Click("cmdRoster");
    EXPECT_FALSE(Frame().IsOpen(WindowId::StatViewer));
    EXPECT_FALSE(IsShown("frmStatus"));
}

TEST_F(CommandsTest, StatisticsAreOfTheSelectedPlayerAndLeaveEditsUnsaved)
{
    StartWithTeam();
    Fill("txtInnings", "20");
    ExpectFilterFor("Bea");
    DoubleClickItem("lstPlayers", "Bea");
    Fill("txtName", "Beatrix");
    ExpectFilterFor("Bea");
    // No save question is announced, so one would fail the test: the filter goes by the selected
    // Bea, not by the typed Beatrix.
    Click("cmdStats");
    ExpectFilterFor("TEAM");
    Click("cmdTeamStats");
    EXPECT_EQ(Text("frmTeamsOpen/txtInnings"), "20");

    ExpectMessage("OK TO SAVE PLAYER CHANGES");
    Click("cmdAddPlayer");
    // After Add, cmdStats falls back to the team's statistics instead of a player's.
    ExpectFilterFor("TEAM");
    Click("cmdStats");
}

TEST_F(CommandsTest, AnUnusableNumberOfAttackTypesStopsTheCommandOnce)
{
    // `mended` is the number put in place of the stored one. With nullptr the correction is
    // silent: -1 becomes 15 without a message, while 30 becomes 25 after one.
    const struct {
        const char *stored, *button, *message, *mended;
    } cases[] = {
        {"", "cmdNewGame", "Set the number of attack types", "25"},
        {"", "cmdStats", "Set the number of attack types", "15"},
        {"-1", "cmdTeamStats", nullptr, "15"},
        {"30", "cmdTeamStats", "You can't track more than 25", "25"},
    };
    for (const auto& each : cases) {
        StartWithFile("Tigers|2026|" + QByteArray(each.stored) + "|\r\n|||\r\nAnn|1\r\n");
        if (each.message)
            ExpectMessage(each.message);
        Click(each.button);
        EXPECT_EQ(Shared().open->team.attackTypes, each.mended);
        EXPECT_EQ(Focused(), "txtInnings");
    }
}

TEST_F(CommandsTest, GamesSavesFirstAndThenLocksTheRoster)
{
    StartWithTeam({});
    ExpectMessage("Please Enter players first");
    Click("cmdNewGame");

    StartWithTeam();
    Fill("txtTeam", "Lions");
    Fill("txtName", "Anna");
    ExpectMessage("OK To Save Changes To tigers.tm", Cancel);
    Click("cmdNewGame");
    EXPECT_FALSE(Frame().IsOpen(WindowId::GameForm));

    ExpectMessage("OK To Save Changes To tigers.tm");
    Click("cmdNewGame");
    EXPECT_EQ(Frame().Current(), WindowId::GameForm);
    // One agreed question stores both edits: the team's name and the player's.
    EXPECT_EQ(Stored().name + Stored().players[0].name, "LionsAnna");

    Frame().SwitchTo(WindowId::TeamForm);
    for (const char* button : {"frmTeamsOpen/cmdSavePlayer", "frmTeamsOpen/cmdDeletePlayer", "GroupPush3D1_1"}) {
        ExpectMessage("You must exit the Game form first");
        Click(button);
    }
    // With the match unchanged, closing the team takes the Game form with it.
    Click("cmdTeamClose");
    EXPECT_FALSE(Frame().IsOpen(WindowId::GameForm) || TeamIsOpen());
}

TEST_F(CommandsTest, AChangedMatchRefusesBothWaysOfClosing)
{
    StartWithTeam();
    Fill("txtName", "Anna");
    Frame().SwitchTo(WindowId::GameForm);
    Fill("txtRunsGiven_3", "25");
    Frame().SwitchTo(WindowId::TeamForm);
    ExpectMessage("You must save changes in the Game form first");
    Click("cmdTeamClose");
    ExpectMessage("You must save changes in the game form first");
    CloseBox();
    EXPECT_TRUE(TeamIsOpen());

    // Anna's edit is still waiting, so the refused closings have dropped nothing.
    ExpectMessage("Ok to save changes to Anna?", Cancel);
    Choose("frmTeamsOpen/lstPlayers", "Bea");
}

} // namespace
} // namespace volley
