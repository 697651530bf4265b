/*
 * Scores rallies by clicking stat boxes and checks that score, serve, rotation and stats move
 * together. The fixture opens game 1 in rotation 1 with Ann and Tip chosen and the other side
 * serving, then switches live scoring on. A click counts for the chosen player, rotation and
 * attack type before the serve and the rotation move on. Score and Dial read the form, while the
 * Stored functions need the player, and for totals the match, to be saved first.
 */
#include "core/files/files.h"
#include "core/matches/match_file.h"
#include "core/team/team_file.h"
#include "game_form_test.h"

namespace volley {
namespace {

using enum Stat;
using testing::ElementsAre;

class LiveScoringTest : public GameFormTest {
protected:
    LiveScoringTest()
    {
        OpenForEntry();
        Click("Command1");
    }

    /// Of game 1: ours, then theirs.
    static QString Score() { return Text("txtRunsGiven_4") + u':' + Text("txtRunsGiven_3"); }

    static QString Dial()
    {
        QStringList captions;
        for (int position = 1; position <= RotationCount; ++position)
            captions << Text("lblFieldPosition_" + QString::number(position));
        return captions.join(u',');
    }
};

TEST_F(LiveScoringTest, AKillOnTheirServeWinsThePointAndRotates)
{
    bool flashed = false;
    // The hook runs in the pause of the flash, when the indicator is hidden; once the click
    // returns it shows again.
    desktop.duringPause = [&] { flashed = !IsShown("lblSideIn"); };
    Click(Box(Kills));
    EXPECT_TRUE(flashed);
    EXPECT_TRUE(IsShown("lblSideIn"));
    EXPECT_EQ(Text("lblSideIn"), "Side In");
    EXPECT_EQ(Text("cmbRotation"), "2");
    // Each caption has moved on one position from 1,6,5,4,3,2, and the last has come round to
    // position 1.
    EXPECT_EQ(Dial(), "2,1,6,5,4,3");
    EXPECT_EQ(Score(), "1:0");
    EXPECT_EQ(Focused(), "lstOrder");
    EXPECT_EQ(Find(Box(Kills)).palette().color(QPalette::Text), QColor(128, 0, 0));

    Click("cmdSaveGame");
    // The kill belongs to rotation 1, where it was made, though the form has moved on to 2. It
    // also counts as an attack and a point.
    const StatVector game = StoredStats(1, 1).value()[1];
    for (const Stat stat : {Kills, Attacks, Points})
        EXPECT_EQ(game.At(stat, {1, 1}), 1);
}

TEST_F(LiveScoringTest, BothTapsOfAFastPairCountAndACountCanBeTakenBack)
{
    Choose("cmbAttack", "Quick");
    DoubleClick(Box(Aces));
    EXPECT_EQ(Score(), "2:0");
    EXPECT_EQ(Text(Box(Serves)), "2");
    EXPECT_EQ(Text("cmbAttack"), "Tip");
    EXPECT_EQ(desktop.beeps, 2);

    // Three steps down from two aces stop at zero and take both points back.
    Step("VScroll2_8", -3);
    EXPECT_EQ(Score(), "0:0");
    EXPECT_EQ(Text(Box(Points)), "0");
    EXPECT_EQ(desktop.beeps, 2 + 3 + 3);
}

TEST_F(LiveScoringTest, EachOptionSwitchesItsOwnPartOff)
{
    // Box 2 governs the beeps, box 0 the score and the serve, and box 1 the counting by a click on
    // a stat box.
    Click("chkFastScore_2");
    Click("chkRally");
    Click(Box(ServeErrors));
    EXPECT_EQ(Score(), "0:0");
    EXPECT_EQ(desktop.beeps, 0);

    Click("chkFastScore_0");
    Click(Box(Kills));
    EXPECT_EQ(Text("lblSideIn"), "Side Out");
    Click("chkFastScore_1");
    Click(Box(Kills));
    EXPECT_EQ(Text(Box(Kills)), "1");

    Click("Command1");
    // Without live scoring a kill no longer adds an attack, so the 1 is still from the first kill.
    Step("VScroll2_0", 1);
    EXPECT_EQ(Text(Box(Attacks)), "1");
    EXPECT_EQ(Text("mnuGameType_11"), "&Game Mode Scoring (Off)");
    EXPECT_EQ(Text("lblGameList"), "Select Player");
}

TEST_F(LiveScoringTest, SideOutScoringAndFastTrackEachFollowTheirOwnBox)
{
    // Without rally scoring the first kill just wins the serve and rotates; the second, on our own
    // serve, scores and stays in rotation 2.
    Click("chkRally");
    Click(Box(Kills));
    EXPECT_EQ(Score(), "0:0");
    EXPECT_EQ(Text("lblSideIn"), "Side In");
    EXPECT_EQ(Text("cmbRotation"), "2");
    Click(Box(Kills));
    EXPECT_EQ(Score(), "1:0");
    EXPECT_EQ(Text("cmbRotation"), "2");

    Click("chkRally");
    Click("chkFastScore_0");
    Click(Box(Kills));
    EXPECT_EQ(Score(), "1:0");
    // The box shows rotation 2 alone: the first kill was made in rotation 1, the other two here.
    EXPECT_EQ(Text(Box(Kills)), "2");
}

TEST_F(LiveScoringTest, TwoGamesArePlayedByLetterKeysAndSaved)
{
    const auto tap = [](const QString& keys, Stat stat) {
        Focus("lstOrder");
        Type(keys);
        Click(Box(stat));
    };
    // Capitals pick the player and small letters the attack type, so Ss is Bea with Quick. Her
    // kill makes 1:0 and rotation 2, the two halves of a block 2:0, the Opponents' kill 2:1 and
    // their serve error 3:1.
    tap("Ss", Kills);
    tap("A", AssistedBlocks);
    tap("S", AssistedBlocks);
    tap("D", Kills);
    tap("M", ServeErrors);
    EXPECT_EQ(Score(), "3:1");
    Click("Periods3D2_2");
    tap("A", ServeErrors);
    tap("D", Aces);
    Click("cmdSaveGame");
    SaveMatch();

    EXPECT_EQ(Text("Command1"), "Live Score");
    const MatchHeader header = StoredMatch(1).header;
    // Points count the games from 0, so index 1 is game 2, lost by Ann's serve error and the
    // Opponents' ace.
    EXPECT_EQ(header.points[1], (volley::Score{"0", "2"}));
    EXPECT_EQ(header.gamesWon, (volley::Score{"1", "1"}));
    const StatVector totals = StoredTotals(1)[MatchSlot];
    // The pair is rotation, then attack type: Bea's kill with Quick in rotation 1. The Opponents'
    // kill is not part of the team's total.
    EXPECT_EQ(totals.At(Kills, {1, 2}), 1);
    EXPECT_EQ(totals.Total(Kills), 1);
    EXPECT_EQ(totals.At(AssistedBlocks, {2, 0}), 2);
}

TEST_F(LiveScoringTest, PointsGoToTheGameWhoseScoreBoxHadTheFocus)
{
    // Their box has twice the game's number plus 1 and ours is one higher, so 9 and 10 belong to
    // game 4. Picking a game afterwards overrides the focus.
    Focus("txtRunsGiven_9");
    EXPECT_EQ(Text("panelinnings"), "4");
    Click(Box(Aces));
    EXPECT_EQ(Text("txtRunsGiven_10"), "1");

    Focus("txtRunsGiven_9");
    Click("Periods3D2_2");
    Step("VScroll2_8", 1);
    EXPECT_EQ(Text("txtRunsGiven_6"), "1");
}

TEST_F(LiveScoringTest, TheIndicatorRotatesByHand)
{
    Choose("cmbRotation", "6");
    Click("imgSideOut_2");
    EXPECT_EQ(Text("cmbRotation"), "1");
    Choose("cmbRotation", "All");
    Click("imgSideOut_2");
    EXPECT_EQ(Text("lblRotation"), "1");
    Click("cmdRotate_1");
    EXPECT_EQ(Dial(), "1,6,5,4,3,2");
    Choose("cmbRotation", "5");
    Click("imgSideOut_2");
    EXPECT_EQ(Text("cmbRotation"), "6");
    EXPECT_EQ(Text("lblRotation"), "6");
}

TEST_F(LiveScoringTest, PlayersAreDroppedOnTheDialSwappedAndPicked)
{
    DragItem("lstOrder", 1, "lblFieldPosition_1");
    // Cy is the one player outside the line-up, so the drop also adds him to its end.
    DragItem("lstAddPlayers", 0, "lblFieldPosition_2");
    EXPECT_THAT(Items("lstOrder"), ElementsAre("Ann", "Bea", "Opponents", "Cy"));
    Drag(Find("lblFieldPosition_2"), {20, 20}, "lblFieldPosition_4");
    EXPECT_EQ(Dial(), "B,4,5,C,3,2");

    Click("lblFieldPosition_1");
    EXPECT_EQ(Text("lstOrder"), "Bea");
    Click("cmdRotate_0");
    EXPECT_EQ(Find("lblFieldPosition_2").palette().color(QPalette::WindowText), QColor(192, 0, 0));
    // This position holds a number and no player, so Bea stays chosen.
    Click("lblFieldPosition_4");
    EXPECT_EQ(Text("lstOrder"), "Bea");

    Click("cmdAddPlayer");
    EXPECT_FALSE(IsShown("pctRotation"));
    EXPECT_EQ(Text("cmdAddPlayer"), "Rotations");
    Click("cmdAddPlayer");
    EXPECT_TRUE(IsShown("pctRotation"));
}

TEST_F(GameFormTest, ALargeTeamIsReachedByEveryLetterKeyAndBeepsOnceForEachAttackType)
{
    // The team's count, the lines of attack.dat and the stats laid out below must all agree on
    // this number.
    constexpr int Types = 9;
    Team team{.name = "Tigers", .year = "2026", .attackTypes = QString::number(Types)};
    std::vector<LineupEntry> lineup;
    for (int id = 1; id <= 10; ++id) {
        team.players.push_back({.name = "Player " + QString::number(id), .id = QString::number(id)});
        lineup.push_back({QString::number(id)});
        WriteLines(Path("tigers." + QString::number(id)), {team.players.back().name});
    }
    WriteLines(Path("tigers.tm"), FormatTeam(team));
    Put("attack.dat", "Tip\r\nQuick\r\nRoll\r\nSlide\r\nPipe\r\nBack\r\nFree\r\nCut\r\nTwo\r\n");
    const MatchHeader header{.number = "1", .opponent = "Eagles", .date = "10/01/26", .type = "Season"};
    Put("tigers.GAM", MatchFile().With(1, {.header = header, .lineup = lineup}, EmptyMatchStats(Types)).Bytes());
    Open();
    Click("Periods3D2_1");
    Choose("cmbRotation", "1");
    Choose("cmbAttack", "Free");
    Click("Command1");

    const std::pair<const char*, const char*> keys[] = {
        {"A", "Player 1"}, {"K", "Player 8"}, {"L", "Player 9"}, {"M", "Player 10"}};
    for (const auto& [key, player] : keys) {
        Focus("lstOrder");
        Type(key);
        EXPECT_EQ(Text("lstOrder"), player) << key;
    }
    const std::pair<const char*, const char*> attacks[] = {{"a", "Tip"}, {"k", "Cut"}, {"l", "Two"}};
    for (const auto& [key, type] : attacks) {
        Focus("lstOrder");
        Type(key);
        EXPECT_EQ(Text("cmbAttack"), type) << key;
    }

    const QString spin = "VScroll2_" + QString::number(NumberOf(Stat::Digs));
    Step(spin, 1);
    EXPECT_EQ(desktop.beeps, 1);
    Step(spin, -1);
    // The step up beeps once and the step down once for each attack type, which makes 10.
    EXPECT_EQ(desktop.beeps, 1 + Types);
}

TEST_F(GameFormTest, TheDialTellsPlayersOfTheSameInitialsApart)
{
    PutTeam({"Ann Berg", "Amy Brown"});
    PutMatch("Eagles", {{"1"}, {"2"}});
    Open();
    Click("Command1");
    DragItem("lstOrder", 1, "lblFieldPosition_1");
    DragItem("lstOrder", 0, "lblFieldPosition_2");
    // Turning back takes Amy from position 1 to 6 and Ann from 2 to 1. Each position must know its
    // player, as the initials are the same.
    Click("cmdRotate_1");

    Click("lblFieldPosition_6");
    EXPECT_EQ(Text("lstOrder"), "Amy Brown");
    Click("lblFieldPosition_1");
    EXPECT_EQ(Text("lstOrder"), "Ann Berg");
}

} // namespace
} // namespace volley
