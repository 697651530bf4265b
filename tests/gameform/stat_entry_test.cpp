/*
 * Drives stat entry on the Game Form through its named widgets and checks both what the boxes show
 * and what is stored. A test opens a match, picks a game, rotation, attack type or player, fills
 * boxes by keyboard or spin button, then reads back widgets, stored stats or files. Expected
 * message boxes are queued before the step that raises them, so those lines cannot change places.
 */
#include "game_form_test.h"

#include <QAbstractButton>

namespace volley {
namespace {

using enum Stat;
using testing::ElementsAre;

TEST_F(GameFormTest, StatsAreEnteredByGameRotationAndAttackTypeAndFoundAgain)
{
    OpenForEntry();
    EXPECT_EQ(Text("lblStats"), "  Ann (Game:1, Rotation:1)");
    // Of this text just the 3 counts. Two steps of the spin button then make it 5, the figure read
    // back for Ann in game 1.
    Fill(Box(Attacks), "-a3,");
    Choose("cmbAttack", "Quick");
    Step("VScroll2_1", 2);
    Choose("cmbRotation", "4");
    // Down and then Up end at 1, as read back below; had Down gone from 0 to -1, Up would have
    // ended at 0.
    Focus(Box(Digs));
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up})
        Press(key);
    Click("Periods3D2_2");
    Fill(Box(Attacks), "10");
    Click("cmdSaveGame");
    SaveMatch();

    Open();
    // Until a player is chosen the boxes hold match totals: the 5 attacks of game 1 and the 10 of
    // game 2 make 15.
    EXPECT_EQ(Text(Box(Attacks)), "15");
    EXPECT_EQ(Text(Box(Games)), "2");
    Click("Periods3D2_1");
    Choose("lstOrder", "Ann");
    EXPECT_EQ(Text(Box(Attacks)), "5");
    // Attacks were entered in rotation 1 and digs in rotation 4, so either box is disabled in the
    // other's rotation.
    EXPECT_FALSE(IsEnabled(Box(Digs)));
    Choose("cmbRotation", "4");
    EXPECT_EQ(Text(Box(Digs)), "1");
    EXPECT_TRUE(IsEnabled(Box(Digs)));
    EXPECT_FALSE(IsEnabled(Box(Attacks)));
    EXPECT_EQ(Text("cmdSaveGame"), "&Add Match");
}

TEST_F(GameFormTest, ATypedFigureTakesThePlaceOfTheZeroThatWasThere)
{
    OpenForEntry();
    Click("Periods3D2_2");
    Press(Qt::Key_Return);
    Type("5");
    EXPECT_EQ(Text(Box(Stat::Kills)), "5");

    // A click must leave the 0 ready to be replaced; a caret merely set beside it would give 70 or
    // 07.
    for (const QString& box : {Box(Stat::Digs), QString("txtRunsGiven_4")}) {
        ASSERT_EQ(Text(box), "0");
        ClickAt(Find(box), {6, 12});
        Type("7");
        EXPECT_EQ(Text(box), "7");
    }
}

TEST_F(GameFormTest, ThePointerOverTheBoxesLeavesTheTotalsOnce)
{
    PutMatch("Eagles", {{"1"}});
    Open();
    Hover("pctStats");
    Choose("lstOrder", "Ann");
    ExpectMessage("Setting Rotation 1");
    Hover("Label20_8");
    EXPECT_EQ(Text("lblStats"), "  Ann (Game:1, Rotation:1)");
    EXPECT_TRUE(IsEnabled(Box(Kills)));

    Click("Periods3D2_0");
    Hover("Label20_8");
    EXPECT_FALSE(IsEnabled(Box(Kills)));
    Click(Box(Kills));
    EXPECT_TRUE(IsEnabled(Box(Kills)));
}

TEST_F(GameFormTest, EnterFollowsTheMarksWhichOutliveTheForm)
{
    // Just the -1 makes a stop for Enter, which goes to Kills and from there straight to lstOrder.
    Put("GAME.INF", "-1\r\n1\r\n");
    OpenForEntry();
    Press(Qt::Key_Return);
    EXPECT_EQ(Focused(), Box(Kills));
    Press(Qt::Key_Return);
    EXPECT_EQ(Focused(), "lstOrder");
    Fill(Box(Aces), "0\n\n");
    EXPECT_EQ(Focused(), "cmdSaveGame");
    Press(Qt::Key_Return);

    Find<QAbstractButton>("GroupPushCheck_0").toggle();
    Click("lblStatOn_0");
    Click("GroupPush3D1_1");
    Click("lblStatOn_34");
    Find<QAbstractButton>("GroupPushCheck_0").toggle();
    Click("GroupPush3D1_0");
    Focus(Box(Aces));
    Press(Qt::Key_Return);
    EXPECT_EQ(Focused(), Box(User8));
    Click("cmdReturn");
    // With the first mark taken off and the last one set, 34 zeros and one -1 are written: 35
    // lines, although the file began with two.
    EXPECT_EQ(Bytes("GAME.INF"), QByteArray("0\r\n").repeated(34) + "-1\r\n");
}

TEST_F(GameFormTest, ImplausibleStatsAreWarnedOfAndNotSaved)
{
    OpenForEntry();
    Fill(Box(Kills), "5");
    const auto expectWarning = [this] {
        ExpectMessage("Total Attacks is less than sum of", QMessageBox::Ok, "Stat Input Error for   Ann (Game:1");
    };
    expectWarning();
    Choose("lstOrder", "Bea");
    EXPECT_EQ(Text("lstOrder"), "Ann");
    expectWarning();
    Click("cmdSaveGame");
    EXPECT_EQ(Focused(), Box(Kills));
    EXPECT_EQ(StoredStats(1, 1), std::nullopt);

    // One warning covers the two actions that follow, and the save then stores the 5 kills with no
    // attack added.
    expectWarning();
    Choose("cmbRotation", "2");
    Click("cmdSaveGame");
    EXPECT_EQ(StoredStats(1, 1).value()[1].Total(Kills), 5);
}

TEST_F(GameFormTest, ABoxExplainsItsStatWhileThatKeepsItsName)
{
    OpenForEntry();
    for (const auto& [stat, hint] : std::map<Stat, QString>{{Digs, "DIGS: Player passes"},
                                                            {Points, "POINTS SCORED:"},
                                                            {ServeRatingPoints, "Serve Rating Points:"},
                                                            {GoodAttacks, "Good Att: User Defined"}}) {
        Focus(Box(stat));
        EXPECT_THAT(Status(), Holds(hint));
    }
}

TEST_F(GameFormTest, AnAttackTypeIsRenamedByTypingOverIt)
{
    OpenForEntry();
    Fill(Box(Attacks), "3");
    // Cancel has to come first: it leaves Tip in place for the second round, whereas after OK the
    // old name is gone.
    for (const auto answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
        ExpectMessage("OK to rename Tip to Roll ?", answer, "Set Attack Names");
        Fill("cmbAttack", "Roll\n");
        EXPECT_EQ(Text("cmbAttack"), answer == QMessageBox::Ok ? "Roll" : "Tip");
    }
    EXPECT_THAT(Lines("attack.dat"), ElementsAre("Roll", "Quick"));
    Click("Periods3D2_2");
    EXPECT_EQ(Text(Box(Attacks)), "0");

    Choose("cmbAttack", "All Attacks");
    ExpectMessage("You cannnot rename ALL ATTACKS");
    Fill("cmbAttack", "Any\n");
    EXPECT_EQ(Text("cmbAttack"), "All Attacks");
}

TEST_F(GameFormTest, ASpinButtonCountsWhileTheAttackListHasTheFocus)
{
    OpenForEntry();
    Focus("cmbAttack");
    Step("VScroll2_1", 2);
    EXPECT_EQ(Text(Box(Attacks)), "2");
}

TEST_F(GameFormTest, TheChartPageSavesThePlayerFirst)
{
    OpenForEntry();
    Fill(Box(Digs), "2");
    ExpectMessage("You must save player changes first");
    Menu("mnuFirstGame_6");
    Click("GroupPush3D1_2");
    EXPECT_TRUE(IsShown("pctPitching"));
    EXPECT_FALSE(IsChecked("GroupPush3D1_0"));
    // Nothing here clicks cmdSaveGame; the digs are stored on the way to the chart page.
    EXPECT_EQ(StoredStats(1, 1).value()[1].Total(Digs), 2);
}

TEST_F(GameFormTest, ScrollOffGivesTheSpinButtonsRoomToTheBoxes)
{
    OpenForEntry();
    const int narrow = Find(Box(Aces)).width();
    Click("Command2");
    EXPECT_FALSE(IsShown("VScroll2_8"));
    EXPECT_GT(Find(Box(Aces)).width(), narrow);
    EXPECT_EQ(Text("Command2"), "Scroll On");
    Click("Command2");
    EXPECT_TRUE(IsShown("VScroll2_8"));
}

} // namespace
} // namespace volley
