/*
 * Checks the entry of a match's stats and the files that keep them. The sheet tests drive a
 * StatSheet, whose selected game slot, rotation and attack type decide which cell Enter and Text
 * work on, so the order of the Switch calls matters. Zero as rotation or attack type, and
 * MatchSlot among the games, stand for totals. The rest covers the walk between boxes, the check
 * of totals, stepping, games won, and the reading and rewriting of match, player and attack name
 * files.
 */
#include "core/matches/attack_names.h"
#include "core/matches/match_file.h"
#include "core/matches/match_result.h"
#include "core/matches/player_file.h"
#include "core/matches/stat_entry.h"
#include "core/matches/stat_sheet.h"
#include "core/matches/stepping.h"
#include "support/folder_test.h"

namespace volley {
namespace {

using enum Stat;

// Selects a single game, rotation and attack type, so that all boxes open to typing can be edited;
// choosing a total for one of the three locks some of them.
StatSheet SheetOfANewPlayer()
{
    StatSheet sheet(3);
    sheet.SwitchGameSlot(1);
    sheet.SwitchRotation(1);
    sheet.SwitchAttackType(1);
    sheet.ShowPlayer(std::nullopt);
    return sheet;
}

TEST(StatSheets, EditsStayInTheirCellAndAddUpInEveryTotal)
{
    StatSheet sheet = SheetOfANewPlayer();
    sheet.Enter(Kills, "2");
    // Reading stops at the second point, so this counts as 1.5.
    sheet.Enter(Digs, "1.5.2");
    sheet.SwitchAttackType(3);
    sheet.Enter(Kills, "3");
    sheet.SwitchRotation(5);
    sheet.Enter(Kills, "4");
    sheet.SwitchGameSlot(2);
    EXPECT_EQ(sheet.Text(Kills), "0");
    EXPECT_EQ(sheet.Text(Games), "0");
    // The step lands in rotation 5 and attack type 3 of game 2, because changing the game leaves
    // the other two selections alone.
    sheet.Step(Kills, 1);
    sheet.SwitchGameSlot(MatchSlot);

    // Rotation 5 and type 3 are still selected: 4 + 1 = 5 kills. Games is 2, one for each game
    // with entries. The match has 2 + 3 + 4 + 1 = 10 kills, of which rotation 1 has 2 + 3 = 5 and
    // type 3 has 3 + 4 + 1 = 8.
    EXPECT_EQ(sheet.Text(Kills), "5");
    EXPECT_EQ(sheet.Text(Games), "2");
    const StatVector& match = sheet.Stats()[MatchSlot];
    EXPECT_EQ(match.Total(Kills), 10);
    EXPECT_EQ(match.At(Kills, {1, 0}), 5);
    EXPECT_EQ(match.At(Kills, {0, 3}), 8);
    EXPECT_EQ(match.Total(Digs), 1.5);
}

TEST(StatSheets, TotalsAreForViewingOnly)
{
    const auto editable = [](const StatSheet& sheet) {
        return std::ranges::count_if(BoxStats, [&](Stat stat) { return sheet.IsEditable(stat); });
    };
    // The switches add up, as none is undone: the total of attack types locks 8 boxes, that of
    // rotations another 15, and the match slot the last 12.
    StatSheet sheet = SheetOfANewPlayer();
    EXPECT_EQ(editable(sheet), 35);
    sheet.SwitchAttackType(0);
    EXPECT_EQ(editable(sheet), 27);
    sheet.SwitchRotation(0);
    EXPECT_EQ(editable(sheet), 12);
    sheet.SwitchGameSlot(MatchSlot);
    EXPECT_EQ(editable(sheet), 0);

    // Starts again from an editable cell, so that only ShowTotals can be what locks the boxes.
    sheet = SheetOfANewPlayer();
    sheet.ShowTotals(EmptyMatchStats(3));
    EXPECT_EQ(editable(sheet), 0);
}

TEST(StatSheets, RatingsFollowTheRotationShownAndAreStoredWithIt)
{
    StatSheet sheet = SheetOfANewPlayer();
    // The map hands out its entries in Stat order, not as written here. The typed 9 must give way
    // to 10 / 4 = 2.50, and passing comes to (2 * 3 + 2 * 2 + 1) / 6 = 1.83.
    for (const auto& [stat, text] : std::map<Stat, QString>{{Serves, "4"},
                                                            {ServeRatingPoints, "10"},
                                                            {Receptions, "6"},
                                                            {ThreePointPasses, "2"},
                                                            {TwoPointPasses, "2"},
                                                            {OnePointPasses, "1"},
                                                            {ServeRating, "9"}})
        sheet.Enter(stat, text);
    EXPECT_EQ(sheet.Text(ServeRating), "2.50");
    EXPECT_EQ(sheet.Text(PassingRating), "1.83");
    sheet.Pack();
    // What is stored is the rounded 1.83, not 11 / 6.
    EXPECT_EQ(sheet.Stats()[MatchSlot].Total(PassingRating), 1.83F);

    sheet.SwitchRotation(2);
    EXPECT_EQ(sheet.Text(PassingRating), "0");

    // A box's rating is rounded as the fraction of its counts: 201 / 200 is a half, which no single holds.
    StatSheet half = SheetOfANewPlayer();
    half.Enter(Serves, "200");
    half.Enter(ServeRatingPoints, "201");
    EXPECT_EQ(half.Text(ServeRating), "1.01");
}

TEST(StatEntry, EnterWalksTheMarkedBoxes)
{
    EntryMarks marks;
    EXPECT_EQ(NextBox(Aces, marks), std::nullopt);

    marks.values.fill(true);
    std::vector<int> walk;
    // The starting box is not recorded. Box 34 leads to itself, so the walk has to be bounded by a
    // count and ends in 34 twice.
    for (Stat box = Aces; walk.size() < 24; walk.push_back(NumberOf(box)))
        box = NextBox(box, marks).value();
    EXPECT_EQ(walk,
              (std::vector{9, 10, 11, 12, 16, 14, 15, 13, 22, 3, 4, 5, 0, 1, 2, 6, 7, 17, 18, 19, 20, 21, 34, 34}));
    EXPECT_EQ(NextBox(CenterlineViolations, marks), std::nullopt);
}

TEST(StatEntry, ATotalMayNotBeLessThanItsParts)
{
    StatValues boxes;
    // With 1 in every box, a total of 1 is less than two parts of 1 each. Receptions is held
    // against its errors alone, without the pass grades, so the errors need 2 to exceed it.
    // Equality is enough: totals of 2 raise no complaint.
    boxes.values.fill(1);
    boxes[ReceptionErrors] = 2;
    EXPECT_THAT(CheckStatEntry(boxes), testing::ElementsAre(Holds("Total Attacks"), Holds("( Sets )"),
                                                            Holds("Total Serves"), Holds("Serve Receptions")));
    boxes[Attacks] = boxes[Sets] = boxes[Serves] = boxes[Receptions] = 2;
    EXPECT_THAT(CheckStatEntry(boxes), testing::IsEmpty());
}

TEST(Stepping, CountsDatesAndTimes)
{
    // A time moves by 15 minutes, but a step across the hour lands on a quarter: 6:50 PM goes up
    // to 7:00, not 7:05, and 6:10 PM down to 5:45, not 5:55. A count stops at 0, and text that is
    // no date or time comes back unchanged.
    const std::vector<std::tuple<QString (*)(const QString&, int), QString, int, QString>> cases{
        {StepCount, "", 1, "1"},
        {StepCount, "1.5", 1, "2.5"},
        {StepCount, "0", -1, "0"},
        {StepDate, "12/31/05", 1, "01/01/06"},
        {StepDate, "02/28/08", 1, "02/29/08"},
        {StepDate, "03/01/2000", -1, "02/29/00"},
        {StepDate, "13/45/05", 1, "13/45/05"},
        {StepTime, "11:45 PM", 1, "12:00 AM"},
        {StepTime, "12:00 AM", -1, "11:45 PM"},
        {StepTime, "6:10 PM", -1, "5:45 PM"},
        {StepTime, "6:10 PM", 1, "6:25 PM"},
        {StepTime, "6:50 PM", 1, "7:00 PM"},
        {StepTime, "soon", 1, "soon"}};
    for (const auto& [step, from, direction, to] : cases)
        EXPECT_EQ(step(from, direction), to);
}

TEST(MatchResults, GamesWonComeFromThePointsOrFromTheBoxes)
{
    const auto settled = [](MatchHeader header, bool fromPoints) {
        SettleGamesWon(header, fromPoints);
        return header.gamesWon;
    };
    // By points, an empty score loses to 25 and 7-7 counts for nobody, which gives 2-1. From the
    // boxes, 1.6 is rounded to 2 and a blank becomes 0. Without any points the boxes stay as
    // typed, even when points are asked for.
    const MatchHeader played{.gamesWon = {" 1.6", ""}, .points = {{{"25", "23"}, {"9", "25"}, {"25", ""}, {"7", "7"}}}};
    EXPECT_EQ(settled(played, true), (Score{"2", "1"}));
    EXPECT_EQ(settled(played, false), (Score{"2", "0"}));
    EXPECT_EQ(settled({.gamesWon = {"3", ""}}, true), (Score{"3", ""}));
}

TEST(MatchResults, TheOpponentsPointsOfAllRotationsOnlyRaiseItsScore)
{
    MatchStats opponent = EmptyMatchStats(1);
    // Both games get 4 + 16 = 20 over two rotations, which is below the 25 already noted in the
    // first and above the 10 in the second.
    for (const int game : {1, 2}) {
        opponent[game].Set(Points, {1, 1}, 4);
        opponent[game].Set(Points, {2, 1}, 16);
    }
    MatchHeader header{.points = {{{"18", "25"}, {"18", "10"}}}};
    TakeOpponentPoints(header, opponent);
    EXPECT_EQ(header.points, (std::array<Score, GameCount>{{{"18", "25"}, {"18", "20"}}}));
}

TEST(MatchFiles, AShortHeaderHasNoPointsAndAStumpIsNoPlayer)
{
    const Match match = MatchFile("1|North|||2 |1|||Season|25||\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n4|1").Record(1);
    EXPECT_EQ(match.header.gamesWon.own, "2");
    EXPECT_EQ(match.header.points[0], (Score{"", "25"}));
    EXPECT_EQ(match.header.points[1], (Score{"0", "0"}));
    EXPECT_EQ(match.lineup, std::vector<LineupEntry>{{"4"}});
}

TEST(PlayerFiles, ARewriteTouchesOneBlockAndMendsTheRest)
{
    // Block 1 has a different heading form and must pass through byte for byte. The stray line and
    // the empty block 0 vanish, and block 3 is filled up to six lines. Passing null stats removes
    // block 2 instead of replacing it.
    const QByteArray older = "Game# |1\r\n" + QByteArray("7|8|\r\n").repeated(6);
    const PlayerFile file("free\r\nstray\r\n" + older + "Game# ,| 2\r\n9,\r\nGame# ,| 0\r\nGame# ,| 3\r\n5,\r\n");
    const QByteArray third = "Game# ,| 3\r\n5,\r\n\r\n\r\n\r\n\r\n\r\n";
    const MatchStats stats = EmptyMatchStats(1);

    EXPECT_EQ(file.Rewritten("new", 2, &stats), "new\r\n" + older + FormatPlayerBlock(2, stats) + third);
    EXPECT_EQ(file.Rewritten("new", 2, nullptr), "new\r\n" + older + third);
    EXPECT_EQ(PlayerFile().Rewritten("new", 4, &stats),
              "new\r\nGame# ,| 4\r\n" + (QByteArray("0,").repeated(259) + "\r\n").repeated(6));
}

using AttackNamesTest = FolderTest;

TEST_F(AttackNamesTest, ATeamWithFewerTypesKeepsTheOthersNames)
{
    // Writing two names replaces the first two lines and keeps Quick. Reading four makes up
    // "Attack 4", but stored still counts the 3 names in the file.
    Put("ATTACK.DAT", "Tip\r\nRoll\r\nQuick\r\n");
    WriteAttackNames({"Dump", "Roll"});
    const AttackNames read = ReadAttackNames(4);
    EXPECT_EQ(read.names, (QStringList{"Dump", "Roll", "Quick", "Attack 4"}));
    EXPECT_EQ(read.stored, 3);
}

} // namespace
} // namespace volley
