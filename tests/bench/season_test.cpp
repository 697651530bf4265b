#include "core/files/files.h"
#include "core/matches/box_values.h"
#include "core/matches/match_file.h"
#include "core/matches/player_file.h"
#include "core/matches/stat_entry.h"
#include "core/team/team_file.h"
#include "core/text/numbers.h"
#include "season.h"
#include "support/folder_test.h"

namespace volley {
namespace {

using Season = FolderTest;

TEST_F(Season, AgreesWithItself)
{
    const TeamFiles files{Path(), "herons.tm"};
    const Team team = WriteSeason(files, {.players = 15, .lineup = 14, .matches = 4, .attackTypes = 9});
    EXPECT_EQ(ParseTeam(Lines("herons.tm")), team);

    const MatchFile matches(Bytes("herons.GAM"));
    ASSERT_EQ(matches.Count(), 4);
    for (int number = 1; number <= matches.Count(); ++number) {
        const Match match = matches.Record(number);
        const MatchStats totals = matches.Totals(number).Parse(9).stats;
        ASSERT_EQ(match.lineup.size(), 14U);
        EXPECT_EQ(std::max(WholeNumber(match.header.gamesWon.own), WholeNumber(match.header.gamesWon.opponent)), 3);
        EXPECT_EQ(totals[MatchSlot].Total(Stat::Assists), totals[MatchSlot].Total(Stat::Kills));
        // Every point but the last is followed by a serve of whoever won it.
        EXPECT_NEAR(totals[1].Total(Stat::Serves), LeadingNumber(match.header.points[0].own), 1);

        const BreakdownCell cell{3, 2};
        float attacks = 0;
        for (const LineupEntry& entry : match.lineup) {
            const PlayerFile file(ReadBytes(files.PlayerPath(entry.playerId)));
            ASSERT_TRUE(file.Find(number));
            const StatVector stats = file.Find(number)->stats.Slot(MatchSlot, 9);
            EXPECT_GT(stats.Total(Stat::Games), 0);
            EXPECT_THAT(CheckStatEntry(BoxValues(stats, cell)), testing::IsEmpty());
            attacks += stats.At(Stat::Attacks, cell);
        }
        EXPECT_EQ(totals[MatchSlot].At(Stat::Attacks, cell), attacks);
    }
}

} // namespace
} // namespace volley
