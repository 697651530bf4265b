/*
 * Feeds small league files through ParseLeagueTeam and LeagueMerge and compares the resulting
 * pages cell by cell. LeagueLines turns readable text into the stored form, KillsAndErrors sets up
 * the columns, and Tigers is the team that several tests share. A merge fills two places at once:
 * Add writes player rows into the table the caller passes, while totals and standings gather
 * inside the LeagueMerge until Totals and Standings are called. Each table starts with a heading
 * row, because Add places values by the headings it finds there.
 */
#include "core/reports/league_merge.h"
#include "support/folder_test.h"

namespace volley {
namespace {

using testing::ElementsAre;

// Works on its own copy of the list, and a caller can still append raw stored lines to the result,
// as the damaged file test does.
QStringList LeagueLines(QStringList lines)
{
    std::ranges::transform(lines, lines.begin(), EncodeLeagueLine);
    return lines;
}

MergeOptions KillsAndErrors()
{
    MergeOptions options;
    options.layout.headings[Stat::Kills] = {"K", "Kills", true};
    options.layout.headings[Stat::Attacks] = {"TA", "Total Attacks", false};
    options.layout.headings[Stat::AttackErrors] = {"E", "Errors", true};
    // With the first and third places exchanged, E stands left of K, so a merge that kept the
    // file's order, kills first, would fail.
    std::swap(options.layout.order[0], options.layout.order[2]);
    return options;
}

// The first player has a line break inside the name, which must come out as two blanks. The second
// row ends after one value, so its errors read 0. The last row has Team Totals in its team text
// and belongs on the totals page.
LeagueTeam Tigers()
{
    return ParseLeagueTeam("t.lea", LeagueLines({"|Tigers|12-13-2026||",
                                                 "Tigers:2024 Wins=  5 Losses=  3 Ties=  0 Scored=  120 Given=  97",
                                                 "Zoé\r\n:next:x\tTigers:2024\t12\t30\t0.500\t",
                                                 "Short\tTigers:2024\t1", "Tigers\tTeam Totals:2024\t13\t30\t-2\t"}));
}

TEST(LeagueMerge, LaysATeamOutOnThreePages)
{
    LeagueMerge merge(KillsAndErrors(), "Fall");
    Table players{merge.HeadingRow()};
    merge.Add(Tigers(), players);

    EXPECT_EQ(Tigers().entry, "Tigers:12-13-2026");
    EXPECT_EQ(players, (Table{{"Name", "Team", "E", "K"},
                              {"Zoé  :next:x", "Tigers:2024", " .5", " 12"},
                              {"Short", "Tigers:2024", " 0", " 1"}}));
    EXPECT_THAT(FormatPage(merge.Totals()), ElementsAre("Team Totals", "Fall", "Team Totals:", ":end:",
                                                        "Name\tTeam\tE\tK\t", "Tigers\tTeam Totals:2024\t-2\t 13\t"));
    // 5 wins in 8 games are 625 per mille. 120 / 97 is 1.24, shown as 1.2:1, and the averages are
    // 120 / 8 = 15.0 and 97 / 8 = 12.1.
    EXPECT_THAT(FormatPage(merge.Standings()),
                ElementsAre("League Standings:", "Fall", "League Standings:", ":end:",
                            "Team\tYear\tWins\tLosses\tTies\tWinning%\tRun Scored (RS)\tRuns Given Up (RGU)\tRatio\t"
                            "Avg RS\tAvg RGU\tGames Back\t",
                            "Tigers\t2024\t5\t3\t0\t625\t120\t97\t1.2:1\t15.0\t12.1\t\t"));
}

TEST(LeagueMerge, AHeadingThatTwoStatsShareGoesToTheSelectedOne)
{
    for (const bool abbreviated : {true, false}) {
        MergeOptions options = KillsAndErrors();
        // Total Attacks, which is not selected, stands left of Kills under both of its headings.
        options.layout.headings[Stat::Attacks] = {"K", "Kills", false};
        options.abbreviated = abbreviated;
        LeagueMerge merge(options, "Fall");
        Table players{merge.HeadingRow()};
        merge.Add(Tigers(), players);
        // Had the shared heading gone to Total Attacks, the last cell would be 30.
        EXPECT_THAT(players[1], ElementsAre("Zoé  :next:x", "Tigers:2024", " .5", " 12")) << abbreviated;
    }
}

TEST(LeagueMerge, ComputesTheStandingsOfAnyRecord)
{
    // A tie counts as half a win: 1-2-1 gives 1.5 / 4 = 0.375. The first team's name itself
    // contains a colon and "Wins=", so the record can't be split at the first of either. An
    // average over no games is a bare 0, but 0 runs over 80 games give 0.0.
    const std::pair<const char*, const char*> cases[] = {
        {"14U: Wins=Blue:2026 Wins=  1 Losses=  2 Ties=  1 Scored=  6 Given=  8",
         "14U: Wins=Blue|2026|1|2|1|0.375|6|8|0.8:1|1.5|2.0|"},
        {"New:\t2026 Wins=  0 Losses=  0 Ties=  0 Scored=  0 Given=  0", "New|2026|0|0|0|0.000|0|0|0.0:1|0|0|"},
        // Quotients of counts, rounded as the fractions they are: 7 / 20 is a half, which no single holds.
        {"Reds:2026 Wins=  7 Losses=  13 Ties=  0 Scored=  7 Given=  20", "Reds|2026|7|13|0|0.350|7|20|0.4:1|0.4|1.0|"},
        // 7 / 80 is 0.0875, and its single a hair below it.
        {"Gulls:2026 Wins=  7 Losses=  73 Ties=  0 Scored=  0 Given=  0", "Gulls|2026|7|73|0|0.088|0|0|0.0:1|0.0|0.0|"},
        {"nonsense", "nonsense||0|0|0|0.000|0|0|0.0:1|0|0|"},
        // No runs given, or fewer than none: the ratio is 0, however many were scored.
        {"Owls:2026 Wins=  2 Losses=  0 Ties=  0 Scored=  6 Given=  0", "Owls|2026|2|0|0|1.000|6|0|0.0:1|3.0|0.0|"},
        {"Hawks:2026 Wins=  1 Losses=  1 Ties=  0 Scored=  6 Given= -4", "Hawks|2026|1|1|0|0.500|6|-4|0.0:1|3.0|-2.0|"},
    };
    for (const auto& [record, cells] : cases) {
        LeagueMerge merge({.perMille = false}, "");
        Table players{merge.HeadingRow()};
        merge.Add(ParseLeagueTeam("", LeagueLines({"|", record})), players);
        // The row ends in an empty Games Back cell, hence the closing bar in the expected texts.
        EXPECT_EQ(merge.Standings().rows.back().join(u'|'), cells);
    }
}

TEST(LeagueMerge, AddsUnderThePagesOwnHeadingsAndStartsOtherPagesAfresh)
{
    const ReportPage defense{.subject = "TEAM", .rows = {{"Player", "Digs"}, {"Ann", "4"}}};
    const ReportPage standings{.subject = "League Standings:",
                               .rows = {{"Team", "Winning%", "Wins"}, {"A", "0.500", "1"}}};
    // The defense page is no totals page, so its rows are dropped and the totals begin with the
    // merge's own headings. The standings page is continued in its own three columns, and its new
    // percentage reads 0.625, where a page begun with the same options shows 625.
    LeagueMerge merge(KillsAndErrors(), "Fall", defense, standings);
    Table players{{"Player", "Total Attacks", "Team", "Age", "Kills"}};
    merge.Add(Tigers(), players);

    // Total Attacks is filled although it is not selected, because the table already has that
    // heading. Age matches no stat and stays empty.
    EXPECT_THAT(players.back(), ElementsAre("Short", " 0", "Tigers:2024", "", " 1"));
    EXPECT_EQ(merge.Totals().rows.front(), merge.HeadingRow());
    EXPECT_THAT(merge.Standings().rows.back(), ElementsAre("Tigers", "0.625", "5"));
}

// Only the merged team's entry and the record's year lose their blanks, and a TAB that parts the year from its colon.
TEST(LeagueMerge, EveryTextKeepsItsBlanksButTheEntryAndTheYear)
{
    const LeagueTeam team = ParseLeagueTeam(
        "t.lea", LeagueLines({"| Tigers | 12-13-2026 ||", " Tigers :\t\t2024  Wins= 5 Losses= 3 Ties= 0",
                              " Ann \t Tigers:2024 \t12\t"}));
    // These two checks end the test when they fail, since the table below dereferences the record
    // and takes the first row.
    ASSERT_TRUE(team.record);
    ASSERT_EQ(team.rows.size(), 1U);
    const std::pair<QString, QString> texts[] = {
        {team.entry, "Tigers : 12-13-2026"}, {team.record->team, " Tigers "},
        {team.record->year, "\t2024"},       {LeagueRecord::Parse(" Owls :  99  Wins= 2").year, "99"},
        {team.rows[0].name, " Ann "},        {team.rows[0].teamText, " Tigers:2024 "},
    };
    for (const auto& [read, expected] : texts)
        EXPECT_EQ(read, expected);
}

TEST(LeagueMerge, ADamagedFileIsReadUpToTheDamage)
{
    EXPECT_EQ(ParseLeagueTeam("", {}).failure, ErrorNumber::PastEndOfFile);

    // The last two lines are appended unencoded. 256 is no character code, so reading stops there:
    // Ann is kept and the 65 adds no row. Without a header the entry falls back to the file name.
    const LeagueTeam file = ParseLeagueTeam("odd.lea", LeagueLines({"no header", "A:1", "Ann"}) << " 256,"
                                                                                                << " 65,");
    EXPECT_EQ(file.entry, "odd.lea:");
    EXPECT_EQ(file.note, "no header");
    EXPECT_EQ(file.rows.size(), 1U);
    EXPECT_EQ(file.failure, ErrorNumber::IllegalCall);

    // 1E+39 exceeds the largest single, about 3.4E+38. Bea's half-read row is dropped whole, and
    // Cy's after it is not read.
    const LeagueTeam tooLarge = ParseLeagueTeam(
        "big.lea", LeagueLines({"|Big|", "Big:1", "Ann\tBig:1\t1\t", "Bea\tBig:1\t1E+39\t", "Cy\tBig:1\t1\t"}));
    EXPECT_EQ(tooLarge.rows.size(), 1U);
    EXPECT_EQ(tooLarge.failure, ErrorNumber::Overflow);
}

TEST(LeagueMerge, EachCodeFrom0To255IsACharacterAndNoOtherIs)
{
    // A code counts only with its closing comma, so in " 65, 66" the 66 is lost. TAB stays a TAB,
    // while 0, 10 and 127 become blanks.
    const std::pair<const char*, QString> lines[] = {
        {" 97, 98,", "ab"},       {" 255, 0,", "ÿ "}, {" 128, 146,", "€’"},
        {" 9, 10, 127,", "\t  "}, {" 65, 66", "A"},   {"", ""},
    };
    for (const auto& [stored, plain] : lines)
        EXPECT_EQ(DecodeLeagueLine(stored), plain) << stored;
    for (const char* stored : {" -1,", " 65, -255,", " 256,"})
        EXPECT_THROW(DecodeLeagueLine(stored), FileError) << stored;
}

// Older releases wrote the Others row with no team text, and an empty field for each player column in its place.
TEST(LeagueMerge, AnOthersRowWithoutTeamTextHasAnEmptyTeam)
{
    // The values are numbered from 1, so a row read one field off shows at once: Kills must be 1,
    // and Matches, the last, StatCount.
    QString values;
    for (int value = 1; value <= StatCount; ++value)
        values += QString::number(value) + u'\t';
    const std::pair<QString, QString> rows[] = {
        {"Others\t" + values, ""},
        {"Others\t\t\t\t\t" + values, ""},
        {"Others\tTigers:2026\t" + values, "Tigers:2026"},
    };
    for (const auto& [line, team] : rows) {
        const LeagueRow row = LeagueRow::Parse(line);
        EXPECT_EQ(row.name, "Others");
        EXPECT_EQ(row.teamText, team);
        EXPECT_EQ(row.values[Stat::Kills], 1);
        EXPECT_EQ(row.values[Stat::Matches], StatCount);
    }

    LeagueMerge merge(KillsAndErrors(), "Fall");
    Table players{merge.HeadingRow()};
    merge.Add(ParseLeagueTeam("t.lea", LeagueLines({"|Tigers|12-13-2026||", "Tigers:2026", rows[0].first})), players);
    EXPECT_THAT(players.back(), ElementsAre("Others", "", " 3", " 1"));
}

} // namespace
} // namespace volley
