/*
 * Checks how a match file is reduced to wins, losses, ties and games, first from bytes in memory
 * and then from a long file of which just the headers are read. A file with an incomplete header
 * gives no record at all instead of a partial one.
 */
#include "core/team/team_record.h"
#include "support/folder_test.h"

namespace volley {
namespace {

QByteArray Played(const QByteArray& won, const QByteArray& lost, const QByteArray& type = "Season")
{
    // One header line and eight blank ones, the nine lines of a record; with fewer, the next match
    // would be read as part of this one.
    return "1|Lions~H|||" + won + '|' + lost + "|||" + type + QByteArray("\r\n").repeated(9);
}

TEST(TeamRecordTest, CountsMatchesAndGames)
{
    // In the second case 3 to "x" is a win, as "x" counts as 0: 3 + 1 + 2 + 3 = 9 games won and 1
    // + 3 + 2 = 6 lost. Deleted matches are skipped in either spelling, and a sum of 60000 games
    // gives no record.
    const struct {
        QByteArray file;
        std::optional<TeamRecord> record;
    } cases[] = {
        {"", TeamRecord{}},
        {Played("3", "1") + Played("1", "3") + Played("2", "2") + Played("3", "x"), TeamRecord{2, 1, 1, 9, 6}},
        {Played("0", "0") + Played("", "", "playoffs forfeit"), TeamRecord{.ties = 1}},
        {Played("3", "0", "DELETED") + Played("3", "0", "delete") + Played("0", "2"), TeamRecord{0, 1, 0, 0, 2}},
        {Played(" 3 ", "1 ", "Tournament") + "2|Bears|||1|3|||\r\n" + QByteArray("\r\n").repeated(8) +
             "3|Owls|||2|0\r\n" + QByteArray("\r\n").repeated(8),
         TeamRecord{2, 1, 0, 6, 4}},
        {Played("3", "1") + "2|Bears\r\n", std::nullopt},
        {Played("30000", "1") + Played("30000", "1"), std::nullopt},
    };
    for (const auto& each : cases)
        EXPECT_EQ(CalcTeamRecord(MatchFile(each.file)), each.record) << each.file.toStdString();
}

using TeamRecordFileTest = FolderTest;

TEST_F(TeamRecordFileTest, TheHeadersOfALongFileAreEnough)
{
    // Each round of three adds 2 wins, 1 loss, 8 games won and 4 lost, so 2000 rounds make 16000
    // and 8000.
    const QByteArray matches = (Played("3", "1") + Played("2", "3") + Played("3", "0")).repeated(2000);
    Put("long.GAM", matches);
    EXPECT_EQ(CalcTeamRecord(MatchFile::ReadHeaders("long.GAM")), (TeamRecord{4000, 2000, 0, 16000, 8000}));
    Put("long.GAM", matches + "6001|Bears\r\n");
    EXPECT_EQ(CalcTeamRecord(MatchFile::ReadHeaders("long.GAM")), std::nullopt);
}

TEST(TeamRecordTest, TheRatioKeepsItsPointAndDropsItsZeros)
{
    // The ratio has at most two decimals; without a lost game there is none.
    const auto ratio = [](int won, int lost) { return TeamRecord{.gamesWon = won, .gamesLost = lost}.Ratio(); };
    EXPECT_EQ(ratio(7, 2), "3.5");
    EXPECT_EQ(ratio(6, 3), "2.");
    EXPECT_EQ(ratio(1, 3), ".33");
    EXPECT_EQ(ratio(4, 0), std::nullopt);
}

} // namespace
} // namespace volley
