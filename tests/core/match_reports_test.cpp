/*
 * Builds small volleyball matches in memory, compiles them into match reports, season lists and
 * chart points, and compares the resulting text and numbers with values worked out by hand.
 * StatsOf turns short lists of counts into full match stats, and the fixtures put these behind a
 * team, a lineup or a file of matches. A test that needs stat columns calls Show first, because
 * the column layout in the shared request is built there; it then changes the request or the
 * matches and compiles. The last tests copy a league file between folders and break stats down for
 * charts.
 */
#include "core/files/file_error.h"
#include "core/stats/match_chart.h"
#include "core/stats/match_reports.h"
#include "core/stats/stat_table.h"
#include "support/folder_test.h"

#include <map>

namespace volley {
namespace {

using enum Stat;
using enum ReportOption;
using testing::ElementsAre;

// Counts for one game, numbered from 1, at one cell of the breakdown. The cell is rotation first
// and attack type second: {3, 2} is shown in a heading as rotation 3 with the second attack type.
struct Entered {
    int game;
    BreakdownCell cell;
    std::vector<std::pair<Stat, float>> counts;
};

// Gives the stats of a whole match from a few entries. A game may appear in several entries with
// different cells, and what is not entered keeps its value from EmptyMatchStats. An entry's attack
// number has to lie within attackTypes.
MatchStats StatsOf(const std::vector<Entered>& entries, int attackTypes = 2)
{
    MatchStats stats = EmptyMatchStats(attackTypes);
    for (const Entered& entry : entries) {
        for (const auto& [stat, count] : entry.counts)
            stats[entry.game].Set(stat, entry.cell, count);
    }
    // The match slot is summed after the entries are in, so that each game is added once. Ann's
    // kills of 4 in game 1 and of 3 and 2 in game 2 come to the 9 that her report row shows.
    for (int game = 1; game <= GameCount; ++game)
        stats[MatchSlot] += stats[game];
    return stats;
}

/// A page's rows with "|" between their cells.
QStringList Rows(const ReportPage& page)
{
    QStringList rows;
    for (const QStringList& row : page.rows)
        rows << row.join(u'|');
    return rows;
}

class MatchReports : public testing::Test {
protected:
    // Starts from a new definition with no options, so a second call in a test drops the first
    // choice instead of adding to it.
    void Show(std::initializer_list<Stat> stats, std::initializer_list<ReportOption> options)
    {
        request.definition = {.options = {}};
        for (const Stat stat : stats) {
            request.definition.chosen[stat] = true;
            request.definition.sections[stat] = Section::GameUserDefined;
        }
        for (const ReportOption option : options)
            request.definition.Set(option, true);
        // Comes last because the headings are made from the finished definition. A test that
        // changes the definition afterwards has to build the layout again.
        request.layout = {BuildStatHeadings(request.definition, UserStatNames())};
    }

    // The heading template is filled in per team, here to "2026 Stats" and "of Tigers". The
    // official's label carries blanks on both sides, which the report drops before it adds the
    // colon.
    SeasonRequest request{
        .team = {.name = "Tigers",
                 .year = "2026",
                 .attackTypes = "2",
                 .players = {{.name = "Ann", .id = "1", .grade = "11", .age = "16", .height = "5'9", .number = "7"},
                             {.name = "Bea", .id = "2", .grade = "12"},
                             {.name = "Cy", .id = "3"},
                             {.name = "Opponent", .id = "4"},
                             {.name = "Di", .id = "5"}}},
        .headingTemplate = "Year$ Stats\nof Team$",
        .officialLabel = " Referee "};
};

class MatchReport : public MatchReports {
protected:
    // Hands the report a lineup whose stats are fetched through a callback, so that a test can
    // count the fetches in reads. Each id in the lineup must belong to a player of the request's
    // team, as the result of the lookup is dereferenced unchecked. A player with no stored stats
    // yields nullopt. The result is empty when the progress callback returns false.
    std::optional<Report> Compile(const Progress& progress = NoProgress)
    {
        std::vector<ReportedEntry> lineup;
        for (const LineupEntry& entry : match.lineup) {
            const Player& player = *request.team.FindById(entry.playerId);
            // The id is captured by value, while stored and reads are reached through the fixture.
            // The two blanks before the name do not show up in the finished rows.
            lineup.push_back({player, "  " + player.name, [this, id = player.id] {
                                  ++reads;
                                  return stored.contains(id) ? std::optional(stored[id]) : std::nullopt;
                              }});
        }
        return CompileMatchReport(request, match, lineup, progress);
    }

    // Scores give the team's own points first, then the opponent's. The third game stands at 0 to
    // 0 and gets no column in the score table. The notes contain a line that equals the report's
    // own end mark, which the report has to tell apart from the real one.
    Match match{.header = {.opponent = "Owls",
                           .venue = Venue::Home,
                           .date = "10/14/26",
                           .gamesWon = {"2", "0"},
                           .location = "Main Gym ",
                           .official = "Crew 2",
                           .type = "Season",
                           .points = {{{"25", "18"}, {"26 ", "24"}, {"0", "0"}}}},
                .notes = "Good serving\n:end:",
                .lineup = {{"1"}, {"4"}, {"2", true}, {"3"}}};
    // Keyed by player id. Cy's stats have no game count and the opponent's stand under id 4, so
    // the totals can be checked for what they take in.
    std::map<QString, MatchStats> stored{
        {"1", StatsOf({{1, {1, 1}, {{Games, 1}, {Kills, 4}, {Attacks, 10}, {AttackErrors, 1}, {SoloBlocks, 1}}},
                       {2, {3, 2}, {{Games, 1}, {Kills, 3}, {Attacks, 10}, {Digs, 5}, {BlockAttempts, 2}}},
                       {2, {3, 1}, {{Kills, 2}, {Receptions, 3}, {ThreePointPasses, 1}, {OnePointPasses, 1}}}})},
        {"2", StatsOf({{2, {1, 1}, {{Games, 1}, {AssistedBlocks, 2}, {BlockErrors, 1}, {BlockAttempts, 2}}}})},
        {"3", StatsOf({{1, {2, 1}, {{Kills, 1}, {Attacks, 5}}}})},
        {"4", StatsOf({{1, {1, 1}, {{Games, 3}, {Kills, 6}, {Attacks, 8}}}})}};
    int reads = 0;
};

// Kill efficiency is kills less errors, over attacks: Ann has (9 - 1) / 20, or 40.000, and Bea,
// with no attacks, 0.000 instead of a division by zero. The total is (10 - 1) / 25, or 36.000,
// without the opponent's 6 kills. Matches is chosen too but gets no column in the report of a
// single match. The note ":end:" is written with an apostrophe before it, so that the line that
// closes the heading stays unique.
TEST_F(MatchReport, IsWrittenLineByLine)
{
    Show({Kills, KillEfficiency, Matches}, {Offense, GameUserDefined, Percentages, PlayerNumbers, Age, Grade, Height});
    EXPECT_THAT(FormatReport(*Compile()),
                ElementsAre("Owls", "Tigers vs Owls played on 10/14/26  Match: 2 - 0",
                            "(Home)     Type: Season  Location: Main Gym     Referee: Crew 2", "",
                            "Score by Games      \t1st\t2nd", "Owls \t18\t24", "Tigers \t25\t26", QString(53, u'-'),
                            "Game Notes:", "Good serving", "':end:", "",
                            ":end:", "Player\t#\tAge\tGrade\tHeight\tK\tK%\t", "Ann\t7\t16\t11\t5'9\t9\t40.000\t",
                            "Bea\t\t\t12\t\t0\t0.000\t", "Cy\t\t\t\t\t1\t20.000\t",
                            "Total for Game\t\t\t\t\t10\t36.000\t", ":KEY:", "[K]-Kills \t[K%]-Kill Efficiency \t",
                            ":ENDKEY:"));
}

// Bea's two assisted blocks count in full in her own row, 2.000, but by half in the totals: 1 solo
// + 2 / 2 gives 2.000, and over 3 games 0.667. Block efficiency in the totals is (2 - 1 error) / 4
// attempts, or 25.000. Di has no stored stats and is expected with one game, whereas Cy, whose
// stored stats lack a game count, shows 0.
TEST_F(MatchReport, EachRowHasItsOwnAveragesAndTheTotalsShareAnAssistedBlock)
{
    Show({Games, KillsPerGame, BlocksPerGame, BlockEfficiency, TotalBlocks},
         {Offense, Defense, GameUserDefined, Percentages, OpponentsStats});
    match.lineup.push_back({"5"});
    EXPECT_THAT(Rows(Compile()->front()),
                ElementsAre("Player|G|K/G|B/G|B%|TB", "Ann|2|4.500|0.500|50.000|1.000", "",
                            "Opponent|3|2.000|0.000|0.000|0.000", "", "Bea|1|0.000|2.000|50.000|2.000",
                            "Cy|0|0.000|0.000|0.000|0.000", "Di|1|0.000|0.000|0.000|0.000",
                            "Total for Game|3|3.333|0.667|25.000|2.000"));
}

// The offense page takes just game 2 at rotation 3 and attack 2, which leaves Ann 3 of her 9
// kills. Passing is not split by attack: the serving page counts her receptions although they were
// entered under attack 1, and its heading names no attack. Her rating is (3 + 1) / 3, or 1.333.
TEST_F(MatchReport, CoversTheChosenGameRotationAndAttackOnAPageForEachSection)
{
    Show({Kills, PassingRating}, {Offense, ServingPassing, SeparateReports});
    request.filter = {.slot = 2, .cell = {3, 2}, .attackTypeName = "Quick"};
    QStringList steps;
    const Report report = *Compile([&](int percent, const QString& text) {
        steps << QString::number(percent) + u' ' + text;
        return true;
    });

    ASSERT_EQ(report.size(), 2U);
    EXPECT_EQ(report[0].title, "Offense");
    EXPECT_EQ(report[0].heading[1], "Game: 2 Rotation:3 Attack:Quick ");
    EXPECT_EQ(Rows(report[0])[1], "Ann|3");
    EXPECT_EQ(report[1].title, "Serving");
    EXPECT_EQ(report[1].heading[1], "Game: 2 Rotation:3 ");
    EXPECT_EQ(Rows(report[1])[1], "Ann|1.333");
    EXPECT_EQ(report[1].key, "[P Rat]-Passing Rating \t");
    // The slice spans the end of the first section and the start of the second, to show that the
    // percentage starts over for each page.
    EXPECT_THAT(steps.mid(4, 4),
                ElementsAre("80 Compiling game vs Owls : Offense", "100 Complete", "1 Compiling game vs Owls : Serving",
                            "20 Compiling game vs Owls : Serving"));
    // Two pages are made from four players, and each player's stats are still fetched just once.
    EXPECT_EQ(reads, 4);

    EXPECT_FALSE(Compile([](int percent, const QString& text) { return percent != 40 || !text.endsWith("Offense"); }));
}

// A match with no lineup, venue or date still gives a page with its column headings. A score in
// the third game alone makes a single column named "3rd", not "1st". With no scores at all the
// table goes away, and the rule moves up to its place.
TEST_F(MatchReport, ABareMatchStillHasOneSoundPage)
{
    Show({Games}, {GameUserDefined, SeparateReports});
    match = {.header = {.opponent = "Owls", .points = {{{}, {}, {"15", "9"}}}}};
    const Report report = *Compile();
    ASSERT_EQ(report.size(), 1U);
    EXPECT_FALSE(report[0].title);
    EXPECT_THAT(report[0].heading.mid(1, 6),
                ElementsAre("Type:   Location:      Referee: ", "", "Score by Games      \t3rd", "Owls \t9",
                            "Tigers \t15", Holds("-----")));
    EXPECT_THAT(Rows(report[0]), ElementsAre("Player|G"));

    match.header.points = {};
    EXPECT_THAT(Compile()->front().heading[3], Holds("-----"));
}

class MatchLists : public MatchReports {
protected:
    MatchLists()
    {
        // The header's values go by position: id, opponent, venue, date, time, games won and lost,
        // location, official, type and scores.
        Add({"1",
             "Riverside Academy Owls",
             Venue::Home,
             "10/14/26",
             " 6:00 PM",
             {"2", "1"},
             "Gym",
             "",
             "Season",
             {{{"25", "18"}, {"22", "25"}, {"15", "9"}}}},
            {{1, {1, 1}, {{Kills, 7}, {AssistedBlocks, 2}}}, {3, {2, 2}, {{Kills, 5}}}}, "Long\nmatch");
        Add({"2", "Bears", Venue::Away, "soon", "", {"0", "2"}, "", "", "pre season", {{{"10", "25"}, {"11", "25"}}}},
            {{2, {2, 2}, {{Kills, 2}}}});
        // The type " deleted ", blanks included, keeps this match out of both lists, although its
        // 3 to 0 would count as a win.
        Add({"3", "Gone", Venue::Home, "", "", {"3", "0"}, "", "", " deleted "});
        Add({"4", "Level", Venue::Unmarked, "", "", {"1", "1"}, "", "", "All-Star"});
        Add({"5", "Idle", Venue::Home, "", "", {"0", "0"}, "", "", "Season Forfeit", {{{"3", "1"}}}});
        Add({"6", "Scrimmage", Venue::Away, "", "", {"0", "0"}}, {{1, {1, 1}, {{Kills, 1}, {AttackErrors, 1}}}});
        // Empty games won mean that the match is still to be played: the schedule lists it and the
        // summary does not.
        Add({"7", "Later", Venue::Away, "", "", {"", ""}, "", "", "Season"});
    }

    // Puts the match one place behind the last. Without totals its stats are zero throughout.
    void Add(const MatchHeader& header, const std::vector<Entered>& totals = {}, const QString& notes = {})
    {
        matches = matches.With(matches.Count() + 1, {header, notes}, StatsOf(totals));
    }

    // Takes the report unchecked, so it suits runs that no progress callback can cancel.
    ReportPage Summary() const { return CompileMatchSummary(request, matches).report->front(); }
    ReportPage Schedule(MatchNotes notes = MatchNotes::LeftOut) const
    {
        return CompileMatchSchedule(request, matches, notes).report->front();
    }

    MatchFile matches;
};

// Games are those won plus those lost, and the average runs on from row to row: 12 / 3 is 4.000,
// then 14 / 5 is 2.800, 14 / 7 is 2.000 and 15 / 7 is 2.143. Idle has neither games nor stats, so
// it is marked "np" and stays out of the record of 1 win, 1 loss and 2 ties. Opponent names are
// cut to 15 characters.
TEST_F(MatchLists, TheSummaryHasARowForEachPlayedMatchWithRunningAverages)
{
    Show({Kills, Games, KillsPerGame, TotalBlocks, Matches},
         {Offense, Defense, GameUserDefined, AbbreviatedHeadings, TrimOpponentNames, ShowGameTypes});
    EXPECT_THAT(FormatPage(Summary()).mid(0, 4), ElementsAre("Schedule Summary", "2026 Stats", "of Tigers", ":end:"));
    EXPECT_THAT(Rows(Summary()),
                ElementsAre("Schedule Summary|H/A|Type|Date|w/l|won|lost|K|G|K/G|TB",
                            "Riverside Acade|H|Season|10/14/26|W| 2| 1|12|3|4.000|2.000",
                            "Bears|A|pre season|soon|L| 0| 2|2|2|2.800|0.000",
                            "Level||All-Star||T| 1| 1|0|2|2.000|0.000",
                            "Idle|H|Season Forfeit||np| 0| 0|0|0|2.000|0.000", "Scrimmage|A|||T| 0| 0|1|0|2.143|0.000",
                            "Team Totals|||| 1/ 1/ 2| 3| 4|15|7|2.143|2.000"));
    EXPECT_FALSE(Summary().key);
}

// At 0 to 0 the two lists look at different stats. The attack error makes a tie in the summary and
// leaves the schedule blank, while the kills do the reverse.
TEST_F(MatchLists, ADrawWithoutGamesIsATieOnlyWhenItsStatsShowPlay)
{
    matches = {};
    Add({"1", "Kills", Venue::Home, "", "", {"0", "0"}}, {{1, {1, 1}, {{Kills, 2}}}});
    Add({"2", "Errors", Venue::Home, "", "", {"0", "0"}}, {{1, {1, 1}, {{AttackErrors, 1}}}});
    Show({Kills}, {Offense, GameUserDefined});
    EXPECT_THAT(Rows(Summary()).mid(1),
                ElementsAre("Kills|H||np| 0| 0|2", "Errors|H||T| 0| 0|0", "Team Totals||| 0/ 0/ 1| 0| 0|2"));
    EXPECT_THAT(Rows(Schedule()).mid(1), ElementsAre("1|Date||||Kills|H|| Tie", "2|Date||||Errors|H||"));
}

// The first match has 5 kills in game 3 at the chosen cell and counts one game. Bears ended after
// two games, so that row shows 0 kills and 0 games but keeps its result, and the record still
// covers whole matches. Types match without regard to case, as "Pre Season" finds "pre season".
TEST_F(MatchLists, TheSummaryOfOneGameCountsThatGameWhereItWasPlayed)
{
    Show({Kills, Games}, {Offense, GameUserDefined});
    request.filter = {{"Season", "Pre Season"}, false, false, 3, {2, 2}, "Quick"};
    EXPECT_EQ(Summary().heading.last(), "Game: 3 Rotation:2 Attack:Quick ");
    EXPECT_THAT(Rows(Summary()), ElementsAre("Schedule Summary|Date|w/l|won|lost|Kills|Games",
                                             "Riverside Academy Owls|10/14/26|W| 2| 1|5|1", "Bears|soon|L| 0| 2|0|0",
                                             "Team Totals|| 1/ 1/ 0| 2| 3|5|1"));
    // With no matches the totals row remains, with zeros in place of a division by no games.
    matches = {};
    EXPECT_EQ(Rows(Summary()).last(), "Team Totals|| 0/ 0/ 0| 0| 0|0|0");
}

TEST_F(MatchLists, TheSummaryRefusesATeamRecordTooLargeToHold)
{
    // 1E+39 is more than a float can hold, about 3.4E+38. The match file is built outside the try
    // block, so the error has to come from compiling the summary.
    const MatchFile damaged("1|Owls|||3|0|||Season\r\n|\r\n" + QByteArray("1|1E+39|\r\n").repeated(6) + "|\r\n");
    try {
        CompileMatchSummary(request, damaged);
        ADD_FAILURE() << "no overflow";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::Overflow);
    }
}

// Rows are numbered without a gap for the deleted match. A date that cannot be read, or is empty,
// leaves the word "Date" as the day. The line break in the notes becomes a blank, as a row has to
// stay on one line. Idle has a score of 3 to 1 but no games won or lost, and its scores stay
// blank.
TEST_F(MatchLists, TheScheduleListsEveryMatchWithItsScores)
{
    Show({}, {TrimOpponentNames, ShowGameTypes});
    EXPECT_THAT(FormatPage(Schedule(MatchNotes::Included)),
                ElementsAre("Game Schedule", "2026 Schedule for Tigers for ALL",
                            ":end:", "No.\tDay\tDate\tTime\tLocation\tTeam\tH/A\tType\tScores\tW/L\tNotes\t",
                            "1\tWednesday\t10/14/26\t6:00 PM\tGym\tRiverside Acade\tH\tSeason\t25:18,22:25,15:9\t Won\t"
                            "Long match\t",
                            "2\tDate\tsoon\t\t\tBears\tA\tpre season\t10:25,11:25\t Loss\t\t",
                            "3\tDate\t\t\t\tLevel\t\tAll-Star\t\t Tie\t\t",
                            "4\tDate\t\t\t\tIdle\tH\tSeason Forfeit\t\t\t\t",
                            "5\tDate\t\t\t\tScrimmage\tA\t\t\t Tie\t\t", "6\tDate\t\t\t\tLater\tA\tSeason\t\t\t\t"));
    request.filter.types = QStringList{"Season", "Playoffs"};
    EXPECT_THAT(Schedule().heading, ElementsAre("2026 Schedule for Tigers for :Season:Playoffs:"));
    EXPECT_EQ(Schedule().rows[0].last(), "W/L");
}

TEST_F(MatchLists, BothKnowOnlyWholeTypesAndTheVenue)
{
    // Expected opponents by first letter, in list order. L stands for both Level and Later, and
    // Later appears in the schedule alone, hence "RL" beside "R". "Season" does not take in
    // "Season Forfeit". Level has no venue mark and passes when either home or away is shut out.
    // Opponent, location and the from-date switch narrow neither list.
    const struct {
        MatchFilter filter;
        const char* summary;
        const char* schedule;
    } cases[] = {
        {{.types = {"Pre Season"}}, "B", "B"},
        {{.types = {"Season"}}, "R", "RL"},
        {{.types = {"All-Star"}}, "L", "L"},
        {{.away = false}, "RLI", "RLI"},
        {{.home = false}, "BLS", "BLSL"},
        {{.opponent = "Bears", .location = "Gym", .useFromDate = true}, "RBLIS", "RBLISL"},
    };
    // Drops the letter of the heading row. The column must not be empty in any row, since front()
    // needs a character.
    const auto initials = [](const ReportPage& page, int column) {
        QString letters;
        for (const QStringList& row : page.rows)
            letters += row[column].front();
        return letters.mid(1);
    };
    for (const auto& [filter, summary, schedule] : cases) {
        request.filter = filter;
        // The last letter is cut off because it belongs to the "Team Totals" row.
        EXPECT_EQ(initials(Summary(), 0).chopped(1), summary);
        EXPECT_EQ(initials(Schedule(), 5), schedule);
    }
}

TEST_F(MatchLists, ACancelLeavesNoReportAndTellsWhereTheWalkEnded)
{
    // Level is the fourth of seven matches, where the progress stands at 50.
    const auto untilLevel = [](int percent, const QString& text) { return percent != 50 || !text.endsWith("Level"); };
    for (const MatchListing& listing : {CompileMatchSummary(request, matches, untilLevel),
                                        CompileMatchSchedule(request, matches, MatchNotes::LeftOut, untilLevel)}) {
        EXPECT_FALSE(listing.report);
        EXPECT_EQ(listing.lastMatch, 4);
    }
    EXPECT_EQ(CompileMatchSummary(request, matches).lastMatch, 7);
}

using LeagueDisk = FolderTest;

TEST_F(LeagueDisk, GetsEveryLineOfTheLeagueFile)
{
    Put("data/tigers.lea", " 97,\r\n 98,");
    // The file already there is longer than the new one, so bytes left over from it would show up
    // in the comparison. The copy also ends its last line, which the source leaves open.
    Put("disk/tigers.lea", "older and longer");
    const TeamFiles files{Path("data/"), "tigers.tm"};
    CopyLeagueFile(files, Path("disk/"));
    EXPECT_EQ(Bytes("disk/tigers.lea"), " 97,\r\n 98,\r\n");

    CopyLeagueFile(files, Path());
    EXPECT_FALSE(Has("tigers.lea")) << "the data folder lies on that disk";
    EXPECT_THROW(CopyLeagueFile(files, Path("absent/")), FileError);
}

TEST(MatchChart, BreaksAStatDown)
{
    const MatchStats stats = StatsOf({
        {1, {1, 1}, {{Kills, 3}, {Attacks, 4}, {AttackErrors, 1}, {Receptions, 2}, {ThreePointPasses, 2}}},
        {1, {2, 2}, {{Kills, 1}, {Attacks, 4}, {Receptions, 2}, {PassingRating, 9}, {Games, 1}}},
        {3, {2, 2}, {{Kills, 2}, {Attacks, 8}, {Serves, 4}, {Aces, 1}, {ServeRatingPoints, 10}, {Games, 1}}},
        {3, {6, 1}, {{SoloBlocks, 1}, {AssistedBlocks, 1}, {BlockErrors, 1}, {BlockAttempts, 4}}},
    });
    // Each list starts with the value for the whole match, followed by the single games, rotations
    // or attacks. Ratios are worked out anew for each point: kill efficiency is (6 - 1) / 16 =
    // .3125 overall, (3 - 1) / 4 for attack 1 and 3 / 12 for attack 2. The passing rating comes
    // from the passes, 2 * 3 / 4 = 1.5, and ignores the 9 entered as a rating. These values are
    // exact in binary, so they can be compared with ==.
    const struct {
        Stat stat;
        Breakdown breakdown;
        std::vector<double> values;
    } cases[] = {
        {Kills, Breakdown::Game, {6, 4, 0, 2, 0, 0}},
        {Kills, Breakdown::Rotation, {6, 3, 3, 0, 0, 0, 0}},
        {Kills, Breakdown::Attack, {6, 3, 3}},
        {Games, Breakdown::Game, {2, 1, 0, 1, 0, 0}},
        {KillEfficiency, Breakdown::Attack, {.3125, .5, .25}},
        {AcePercentage, Breakdown::Rotation, {.25, 0, .25, 0, 0, 0, 0}},
        {BlockEfficiency, Breakdown::Game, {.25, 0, 0, .25, 0, 0}},
        {BlockEfficiency, Breakdown::Rotation, {.25, 0, 0, 0, 0, 0, .25}},
        {PassingRating, Breakdown::Game, {1.5, 1.5, 0, 0, 0, 0}},
        {ServeRating, Breakdown::Game, {2.5, 0, 0, 2.5, 0, 0}},
    };
    for (const auto& [stat, breakdown, expected] : cases) {
        std::vector<double> values;
        for (const ChartPoint& point : MatchChartPoints(stats, stat, breakdown))
            values.push_back(point.value);
        EXPECT_EQ(values, expected) << NumberOf(stat);
    }

    // Twenty-five attack types give a last point numbered 25, and 40000 is beyond what a signed
    // 16-bit number holds.
    const auto points = MatchChartPoints(StatsOf({{5, {1, 25}, {{Kills, 40000}}}}, 25), Kills, Breakdown::Attack);
    EXPECT_EQ(points.front(), (ChartPoint{"  All", 40000}));
    EXPECT_EQ(points.back(), (ChartPoint{"     25", 40000}));
}

TEST(MatchChart, OffersEveryBoxAndSixPercentagesAsFarAsTheyAreBrokenDown)
{
    QStringList names;
    QString finest;
    for (const ChartedStat& charted : ChartedStats(UserStatNames({"Tips"}))) {
        names << charted.name;
        // Asks for the finest breakdown first, since a stat that can be charted by attack would
        // otherwise be marked with a coarser letter.
        finest += CanChart(charted.stat, Breakdown::Attack)     ? u'A'
                  : CanChart(charted.stat, Breakdown::Rotation) ? u'R'
                                                                : u'G';
    }
    // Thirty-five boxes come first, then the six percentages. The one user name given takes the
    // first user stat's place, and the rest keep defaults such as "User 8".
    EXPECT_EQ(finest, QString(8, u'A') + QString(15, u'R') + QString(12, u'G') + "AARRRR");
    EXPECT_THAT(names.mid(5, 4), ElementsAre("Assist Errors", "Tips", "Points", "Aces"));
    EXPECT_THAT(names.mid(13, 4), ElementsAre("2pt", "Serve Recept", "Recept Errors", "3pt"));
    EXPECT_THAT(names.mid(34), ElementsAre("User 8", "Kill%", "Assist%", "Serve%", "Ace%", "Recept%", "Block%"));
}

} // namespace
} // namespace volley
