/*
 * Walks the team form's step-by-step help with F1, Enter and its forward and back buttons, and
 * checks the help text, the blinking controls and the focus it leaves behind. The fixture starts a
 * team and advances to a chosen step, and the tests act from there. The middle of a blink is seen
 * through desktop.duringPause, which must be set before the click or key that starts the blinking.
 */
#include "team_form_test.h"

#include <QApplication>

namespace volley {
namespace {

class AssistantTest : public TeamFormTest {
protected:
    // F1 shows step 0 and an Enter moves on by one, so StartAt(2) presses Enter twice. A
    // duringPause set before this call also sees the pauses of these steps.
    void StartAt(int step)
    {
        StartWithTeam();
        Press(Qt::Key_F1);
        for (int shown = 0; shown < step; ++shown)
            Press(Qt::Key_Return);
    }
};

TEST_F(AssistantTest, AStepBlinksFiveTimesAndChangesItsTextInTheThirdPass)
{
    StartAt(2);
    const QRect neighbour = Find("txtAddress").geometry();
    QStringList seen;
    desktop.duringPause = [&] {
        EXPECT_FALSE(IsShown("txtName"));
        seen << Text("txtHelp").left(4);
    };
    Click("cmdHelpNext_1");
    // The five pauses sample the first four letters of the help: the first three still see the old
    // text, the last two the new one.
    EXPECT_EQ(seen.join(u' '), "Each Each Each TEXT TEXT");
    EXPECT_TRUE(IsShown("txtName"));
    EXPECT_EQ(Find("txtAddress").geometry(), neighbour);
}

TEST_F(AssistantTest, ThePositionStepBlinksOnlyThePanelBehindThePositionBox)
{
    StartAt(25);
    const QRect place = Find("cmbPosition").geometry();
    int pauses = 0;
    desktop.duringPause = [&] {
        ++pauses;
        EXPECT_FALSE(IsShown("PanelPosition"));
        EXPECT_TRUE(IsShown("cmbPosition"));
        EXPECT_EQ(Find("cmbPosition").geometry(), place);
    };
    Click("cmdHelpNext_1");
    EXPECT_EQ(pauses, 5);
    EXPECT_THAT(Text("txtHelp"), Holds("Select Position"));
    EXPECT_TRUE(IsShown("PanelPosition"));
    EXPECT_EQ(Find("frmTeamsOpen").focusWidget()->objectName(), "cmbPosition");
}

TEST_F(AssistantTest, EnterLeadsThroughAllStepsAndOnToTheNextPlayer)
{
    int pauses = 0;
    desktop.duringPause = [&] { ++pauses; };
    StartAt(15);
    for (const char* focus :
         {"txtTeam", "txtTeamYear", "txtInnings", "cmdAddPlayer", "txtName", "txtAddress", "txtCity", "txtState",
          "txtZip", "txtPhone", "cmbPosition", "cmdSavePlayer", "cmdAddPlayer"}) {
        Press(Qt::Key_Return);
        EXPECT_EQ(Find("frmTeamsOpen").focusWidget()->objectName(), focus);
    }
    EXPECT_THAT(Text("txtHelp"), Holds("Congratulations!"));
    // The callback was set before StartAt(15), so this counts the pauses from F1 on, over 15 + 13
    // = 28 presses of Enter: 145 in total.
    EXPECT_EQ(pauses, 26 * 5 + 15);
    EXPECT_TRUE(IsShown("GroupPushForm_1"));

    Click("cmdAddPlayer");
    EXPECT_THAT(Text("txtHelp"), Holds("Ready to Add Players"));
    Type("Di\n");
    EXPECT_THAT(Text("txtHelp"), Holds("Enter player's name"));
    ExpectMessage("OK To Add <Di>");
    Click("cmdSavePlayer");
    EXPECT_THAT(Text("txtHelp"), Holds("mailing address"));
}

TEST_F(AssistantTest, AddOnTheWayToThePositionStepClosesItsListAndTheNameTakesWhatIsTyped)
{
    StartAt(25);
    Click("cmdAddPlayer");
    EXPECT_THAT(Text("txtHelp"), Holds("Select Position"));
    EXPECT_EQ(Find("frmTeamsOpen").focusWidget()->objectName(), "txtName");
    EXPECT_FALSE(QApplication::activePopupWidget());
    Type("Mia");
    EXPECT_EQ(Text("txtName"), "Mia");
    EXPECT_EQ(Text("cmbPosition"), "");
}

TEST_F(AssistantTest, BackStopsAtTheStartAndEscapeResets)
{
    StartAt(1);
    EXPECT_FALSE(IsShown("txtNotes"));
    Click("cmdHelpNext_2");
    // Already back at the start, so this second click must change nothing. Had it been counted,
    // one forward click would not reach the next text.
    Click("cmdHelpNext_2");
    EXPECT_THAT(Text("txtHelp"), Holds("Ready to start demo"));
    Click("cmdHelpNext_1");
    EXPECT_THAT(Text("txtHelp"), Holds("VexloStats consists of:"));

    Press(Qt::Key_Escape);
    EXPECT_TRUE(IsShown("txtNotes"));
    EXPECT_FALSE(IsShown("txtHelp"));
    Focus("lstPlayers");
    Press(Qt::Key_F1);
    EXPECT_THAT(Text("txtHelp"), Holds("Ready to start demo"));
}

TEST_F(AssistantTest, TheCourtCancelsItAndIgnoresItsKey)
{
    StartAt(3);
    Click("cmdField");
    Press(Qt::Key_F1);
    Click("cmdFieldQuit");
    EXPECT_FALSE(IsShown("txtHelp"));
    // A restart begins at step 0, not at the step 3 that the court interrupted.
    Click("cmdHelp");
    EXPECT_THAT(Text("txtHelp"), Holds("Ready to start demo"));
}

} // namespace
} // namespace volley
