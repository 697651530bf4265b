/*
 * Compiles reports of a small season from files in a test folder and compares their text, cells
 * and warnings with what is expected. The fixture holds one request: Turn and Show set what is
 * displayed, the filter picks the matches, and Compile lays out the columns, keeps the warnings
 * and returns the pages. Rows goes through Compile as well, so the warnings are those of the
 * latest call to either. Tests change the season by writing over its files first: tigers.GAM holds
 * the matches, the numbered files the players. The league file alone is compiled without Compile.
 */
#include "core/stats/season_report.h"
#include "core/stats/stat_table.h"
#include "support/folder_test.h"
#include "support/small_season.h"

namespace volley {
namespace {

using enum Stat;
using enum ReportOption;
using small_season::Block;
using small_season::Record;
using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Field;
using testing::IsEmpty;

auto Says(const QString& text)
{
    return Field(&DataWarning::text, text);
}

class SeasonReportTest : public FolderTest {
protected:
    SeasonReportTest()
    {
        request.files = TeamFiles::At(Path("tigers.tm"));
        // Put writes the season's files and gives back the team, so request.files has to be set
        // before it.
        request.team = small_season::Put(request.files);
        request.headingTemplate = "Year$ Team Stats for Team$";
        request.officialLabel = "Referee";
        request.definition.options = {};
        Turn({Offense, Defense, ServingPassing, GameUserDefined, Percentages, AbbreviatedHeadings});
        Show({Kills, Attacks});
    }

    void Turn(std::initializer_list<ReportOption> options, bool on = true)
    {
        // Options add up: one that was turned on stays on until it is turned off, whereas Show
        // starts again from nothing.
        for (const ReportOption option : options)
            request.definition.Set(option, on);
    }

    void Show(std::initializer_list<Stat> stats)
    {
        request.definition.chosen = {};
        for (const Stat stat : stats)
            request.definition.chosen[stat] = true;
    }

    /// No pages when the compile did not complete.
    Report Compile(const QString& subject = TeamSubject, const Progress& progress = NoProgress)
    {
        request.subject = subject;
        // The layout follows from the definition, so it is built anew here; otherwise a Turn or
        // Show since the last compile would not reach the columns.
        request.layout = {BuildStatHeadings(request.definition, UserStatNames())};
        const Compiled<Report> compiled = CompileStatsReport(request, progress);
        warnings = compiled.warnings;
        return compiled.result.value_or(Report());
    }

    /// The rows under the column headings, their cells parted by bars.
    QStringList Rows(const QString& subject = TeamSubject)
    {
        // Only the first page is read and there must be one, so tests that expect no pages look at
        // Compile itself.
        const Table table = Compile(subject).at(0).rows;
        QStringList rows;
        for (const QStringList& row : table)
            rows << row.join(u'|');
        return rows.mid(1);
    }

    SeasonRequest request;
    std::vector<DataWarning> warnings;
};

TEST_F(SeasonReportTest, TheTeamReportAsItIsWritten)
{
    // The team row is worked out from sums, not from the rows above it: K% is (12 kills - 2
    // errors) / 32 attacks = 31.250. Player rows count an assisted block whole, so 3 + 2 + 1 stand
    // above a team figure of 1 + 5 / 2 = 3.500. Figures below 1 lose their leading zero in the
    // team row, as in .857.
    Turn({PlayerNumbers, Age, Grade, Height});
    Show({Kills, Games, KillEfficiency, KillsPerGame, BlockEfficiency, TotalBlocks, Matches});

    // The team has played 4 + 5 + 0 + 2 + 3 games, and its 5 assisted blocks count half.
    EXPECT_THAT(FormatReport(Compile()),
                ElementsAre("TEAM", "2026 Team Stats for Tigers (ALL)", "Wins=  2 Losses=  1 Ties=  2",
                            ":end:", "Player\t#\tAge\tGrade\tHeight\tK\tG\tK%\tK/G\tB%\tTB\tM\t",
                            "Ann\t7\t17\t11\t5-9\t9\t3\t35.000\t3.000\t50.000\t3.000\t2\t",
                            "Bea\t12\t\t\t\t1\t1\t20.000\t1.000\t66.667\t2.000\t1\t",
                            "Cy\t\t\t\t\t2\t1\t28.571\t2.000\t100.000\t1.000\t1\t", "",
                            "Total for Team \t\t\t\t\t12\t14\t31.250\t.857\t31.250\t3.500\t5\t", ":KEY:",
                            "[K]-Kills \t[G]-Games \t[K%]-Kill Efficiency \t[K/G]-Kills/Game \t[B%]-Block Efficiency "
                            "\t[TB]-Total Blocks \t[M]-Matches \t",
                            ":ENDKEY:"));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(SeasonReportTest, APlayersReportAsItIsWritten)
{
    // In a player's own report the number, age and height go into the title instead of into
    // columns. Trimmed opponent names keep 15 characters. The total efficiency is (9 - 2) / 20 =
    // 0.350 over both matches, not the mean of 0.250 and 0.750.
    Turn({PlayerNumbers, Age, Height, ShowGameTypes, ShowGameDates, TrimOpponentNames});
    Turn({Percentages, AbbreviatedHeadings}, false);
    Show({KillEfficiency, KillsPerGame});

    EXPECT_THAT(FormatReport(Compile(" Ann")),
                ElementsAre(" Ann", "2026 Tigers Stats for Ann #7 \r Age: 17  Height: 5-9  (ALL)", ":end:",
                            "GAME\tType\tDate\tKill Efficiency\tKills/Game\t", "Owls\tSeason\t09/01/26\t0.250\t3.000\t",
                            "Riverside Acade\tPlayoffs\t09/08/26\t0.750\t3.000\t", "Totals\t\t\t0.350\t3.000\t",
                            ":KEY:", "[K%]-Kill Efficiency \t[K/G]-Kills/Game \t", ":ENDKEY:"));
}

TEST_F(SeasonReportTest, AFigureJustBelowAHalfIsRoundedDown)
{
    // (119 - 48) / 364 is 19.50549 percent and 1381 / 99 is 13.94949. Rounding to four places
    // first would make them 19.5055 and 13.9495, and a second rounding would then push the third
    // place up.
    Put("tigers.2",
        "Bea\r\n" +
            Block(1, {{1, {1, 1}, {{Digs, 1381}, {Games, 99}, {Kills, 119}, {AttackErrors, 48}, {Attacks, 364}}}}));
    Show({DigsPerGame, KillEfficiency});
    EXPECT_THAT(Rows("Bea"), ElementsAre("Owls|19.505|13.949", "Totals|19.505|13.949"));
    Turn({Percentages}, false);
    EXPECT_THAT(Rows("Bea"), ElementsAre("Owls|0.195|13.949", "Totals|0.195|13.949"));
}

TEST_F(SeasonReportTest, EachFilterPicksItsMatchesAndIsNamedInTheTitle)
{
    // These dates count only in cases that set useFromDate or useToDate, so the other titles leave
    // them out. The title drops the blank after the first date.
    request.definition.fromDate = "09/08/26 ";
    request.definition.toDate = "10/1/26";
    Show({Kills, Attacks, Games});
    // Opponent, location and official must match to the letter, capitals and a blank at the end
    // included, though the title drops that blank. One tied match is neither home nor away and
    // passes all the home and away cases, so 1-0-2 at home and 1-1-1 away add up to one tie more
    // than the season's 2-1-2.
    const struct {
        MatchFilter filter;
        const char* words;
        const char* record;
        const char* killsAttacksGames;
    } cases[] = {
        {{.types = {"Season"}}, "(:SEASON:)", "Wins=  1 Losses=  0 Ties=  1", "7|21|4"},
        {{.types = {"Playoffs", "season forfeit"}},
         "(:PLAYOFFS:SEASON FORFEIT:)",
         "Wins=  0 Losses=  1 Ties=  1",
         "5|11|5"},
        {{.types = {"ALL-STAR"}}, "(:ALL-STAR:)", "Wins=  0 Losses=  0 Ties=  1", "0|0|2"},
        {{.away = false}, "(ALL)(Home)", "Wins=  1 Losses=  0 Ties=  2", "7|21|6"},
        {{.home = false}, "(ALL)(Away)", "Wins=  1 Losses=  1 Ties=  1", "5|11|8"},
        {{.home = false, .away = false}, "(ALL)", "Wins=  0 Losses=  0 Ties=  1", "0|0|0"},
        {{.opponent = "Riverside Academy Hawks "},
         "(ALL)(vs Riverside Academy Hawks)",
         "Wins=  0 Losses=  1",
         "5|11|5"},
        {{.opponent = "Riverside Academy Hawks"}, "(ALL)(vs Riverside Academy Hawks)", "Wins=  0 Losses=  0", "0|0|0"},
        {{.location = "Gym", .official = "Smith"}, "(ALL)(at Gym)(Referee: Smith)", "Wins=  2 Losses=  0", "7|21|7"},
        {{.opponent = "owls"}, "(ALL)(vs owls)", "Wins=  0 Losses=  0", "0|0|0"},
        {{.opponent = "Owl"}, "(ALL)(vs Owl)", "Wins=  0 Losses=  0", "0|0|0"},
        {{.location = "gym"}, "(ALL)(at gym)", "Wins=  0 Losses=  0", "0|0|0"},
        {{.official = "SMITH"}, "(ALL)(Referee: SMITH)", "Wins=  0 Losses=  0", "0|0|0"},
        {{.useFromDate = true}, "(ALL)(from 09/08/26)", "Wins=  1 Losses=  1 Ties=  2", "5|11|10"},
        {{.useToDate = true}, "(ALL)(to 10/1/26)", "Wins=  2 Losses=  1 Ties=  1", "12|32|12"},
        {{.useFromDate = true, .useToDate = true}, "(ALL)(09/08/26-10/1/26)", "Wins=  1 Losses=  1 Ties=  1", "5|11|8"},
        {{.slot = 2}, "(ALL)(Game 2)", "Wins=  1 Losses=  2 Ties=  2", "2|6|3"},
        {{.types = {"Playoffs"}, .slot = 5}, "(:PLAYOFFS:)(Game 5)", "Wins=  0 Losses=  1", "3|4|1"},
        {{.cell = {3, 0}}, "(ALL)(Rot 3)", "Wins=  2 Losses=  1 Ties=  2", "6|15|14"},
        {{.cell = {0, 1}, .attackTypeName = "Tip "}, "(ALL)(Att Tip)", "Wins=  2 Losses=  1 Ties=  2", "9|21|14"},
        {{.away = false, .cell = {3, 2}, .attackTypeName = "Slide"},
         "(ALL)(Rot 3)(Att Slide)(Home)",
         "Wins=  1 Losses=  0 Ties=  2",
         "3|11|6"},
    };
    // A rotation or attack type narrows the kills and attacks but leaves the record and the games
    // alone. A slot changes all of them: game 2 turns 2-1-2 into 1-2-2 and leaves 3 games of 14.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.words);
        request.filter = test.filter;
        EXPECT_THAT(Compile().at(0).heading,
                    ElementsAre("2026 Team Stats for Tigers " + QString(test.words), test.record));
        EXPECT_EQ(Rows().last(), "Total for Team |" + QString(test.killsAttacksGames));
    }
}

TEST_F(SeasonReportTest, ARotationHasOnlyItsOwnRatingButTheWholeMatchsGames)
{
    Put("tigers.2", "Bea\r\n" + Block(1, {{1, {1, 1}, {{Serves, 2}, {ServeRatingPoints, 6}, {ServeRating, 3}}}}));
    Show({Serves, Games, ServeRating});
    // Both serves were made in rotation 1, rated 6 / 2 = 3.000. Rotation 2 has no serves and no
    // rating but still one game, since games are not split by rotation.
    request.filter.cell.rotation = 1;
    EXPECT_THAT(Rows("Bea"), ElementsAre("Owls|2|1|3.000", "Totals|2|1|3.000"));
    request.filter.cell.rotation = 2;
    EXPECT_THAT(Rows("Bea"), ElementsAre("Owls|0|1|0.000", "Totals|0|1|0.000"));
    EXPECT_EQ(Rows().last(), "Total for Team |0|14|.000");
}

TEST_F(SeasonReportTest, TheTeamHasPlayedAtLeastTheGamesOfItsBusiestPlayer)
{
    Show({Games});
    QByteArray games;
    // Five games in each of four matches give Bea 20, more than the 14 the team has from its
    // matches. The team row takes the larger number; adding up the players would give 3 + 20 + 1 =
    // 24.
    for (const int match : {1, 2, 4, 6})
        games += Block(match, {{1, {1, 1}, {}}, {2, {1, 1}, {}}, {3, {1, 1}, {}}, {4, {1, 1}, {}}, {5, {1, 1}, {}}});
    Put("tigers.2", "Bea\r\n" + games);
    EXPECT_THAT(Rows(), ElementsAre("Ann|3", "Bea|20", "Cy|1", "", "Total for Team |20"));
}

TEST_F(SeasonReportTest, OpponentsCoachesAndThoseWhoLeftHaveTheirOwnRules)
{
    // The position moves Bea into Others beside Cy: 1 + 2 kills, and three assisted blocks at half
    // make 1.500. The opponents' 20 kills stay out of the team's 12.
    request.team.players[1].position = "Off- Cut from Team";
    Turn({OpponentsStats, ShowCoaches, GroupCutAndTraded, PlayerNumbers});
    Show({Kills, Games, TotalBlocks});
    EXPECT_THAT(Rows(), ElementsAre("Ann|7|9|3|3.000", "Opponents||20|1|0.000", "Dee||0|0|0.000", "Others||3|2|1.500",
                                    "", "Total for Team ||12|14|3.500"));

    Turn({OpponentsStats, ShowCoaches}, false);
    // The word coach in the notes changes nothing for Ann, but in the number it makes Bea a coach.
    // With coaches hidden she leaves both Others and the total, which drops by her one kill to 11.
    // Opponents and Dee can still be asked for by name.
    request.team.players[0].notes = "Coach's pick";
    request.team.players[1].number = "12 coach";
    EXPECT_THAT(Rows(), ElementsAre("Ann|7|9|3|3.000", "Others||2|1|0.500", "", "Total for Team ||11|14|2.500"));
    EXPECT_EQ(Rows("Opponents").last(), "Totals|20|1|0.000");
    EXPECT_THAT(Rows("Dee"), ElementsAre("Totals|0|0|0.000"));
}

TEST_F(SeasonReportTest, EveryPlayerComesUnderHerOwnHeadingWithOneKeyAtTheEnd)
{
    const QStringList lines = FormatReport(Compile(EveryPlayerSubject));
    // Dee has a page here although ShowCoaches is off, and the opponents have none.
    EXPECT_THAT(lines.filter("Stats for"), ElementsAre(Holds("Ann"), Holds("Bea"), Holds("Cy"), Holds("Dee")));
    EXPECT_THAT(lines.filter("Totals"),
                ElementsAre("Totals\t9\t20\t", "Totals\t1\t5\t", "Totals\t2\t7\t", "Totals\t0\t0\t"));
    // indexOf finds the first :KEY:, so its place third from the end shows that no earlier page
    // has a key.
    EXPECT_EQ(lines.indexOf(":KEY:"), lines.size() - 3);
}

TEST_F(SeasonReportTest, SeparateReportsHaveAPageForEachSectionWithStats)
{
    Turn({SeparateReports});
    Show({Kills, Digs, Serves});
    // The attack type is named only on the attack page, as it has no bearing on blocks and digs.
    // The record, too, stands only on that page, joined to the report's name by a carriage return.
    request.filter = {.types = {"Playoffs"}, .cell = {0, 1}, .attackTypeName = "Tip"};
    QStringList steps;
    Report pages = Compile(TeamSubject, [&](int, const QString& text) {
        steps << text;
        return true;
    });

    ASSERT_EQ(pages.size(), 3u);
    EXPECT_THAT(pages[0].heading,
                ElementsAre(Holds("(:PLAYOFFS:)(Att Tip)"), "Wins=  0 Losses=  1\rAttack / Assist Report"));
    EXPECT_THAT(pages[1].heading, ElementsAre("2026 Team Stats for Tigers (:PLAYOFFS:)", "Blocking / Dig Report"));
    EXPECT_EQ(pages[2].heading[1], "Serving Report");
    EXPECT_EQ(pages[2].key, "[S]-Serves \t");
    EXPECT_EQ(steps.last(), "Compiling data for TEAM : Serving");

    // With game dates on, the serving page carries the record where the report's name stood. Digs
    // are no longer chosen, so the page for them goes.
    Turn({ShowGameDates});
    Show({Kills, Serves});
    pages = Compile();
    EXPECT_THAT(pages, ElementsAre(Field(&ReportPage::title, "Offense"), Field(&ReportPage::title, "Serving")));
    EXPECT_EQ(pages.back().heading[1], "Wins=  0 Losses=  1");
}

TEST_F(SeasonReportTest, ABoundThatIsNoDateIsReportedOnceAndABlankOneIsNoBound)
{
    request.filter.useFromDate = true;
    // There is no month 13, so the bound lets through just one tied match of the five, and the
    // warning is not repeated for each match tested.
    request.definition.fromDate = "13/45/26";
    EXPECT_EQ(Compile().at(0).heading[1], "Wins=  0 Losses=  0 Ties=  1");
    EXPECT_THAT(warnings, ElementsAre(Field(&DataWarning::text, Holds("an invalid date value"))));

    request.definition.fromDate = "  ";
    EXPECT_EQ(Rows().last(), "Total for Team |12|32");
}

TEST_F(SeasonReportTest, OlderAndDamagedBlocksAreReadAsFarAsTheyGo)
{
    // Blocks -1 and 0 are left out with their 40 and 30 kills, so the total is 3 + 2 + 1 = 6. The
    // season has no match 9, so that row lacks an opponent and a type, but its kill counts.
    Put("tigers.2", "Bea\r\nGame# | 1\r\n3|8|\r\n\r\n\r\n\r\n\r\n\r\n" + QByteArray("\r\n") +
                        Block(2, {{1, {1, 1}, {{Kills, 2}}}}) + Block(-1, {{1, {1, 1}, {{Kills, 40}}}}) +
                        Block(0, {{1, {1, 1}, {{Kills, 30}}}}) + Block(9, {{1, {1, 1}, {{Kills, 1}}}}) + "stray");
    // Separate reports put the digs on another page, yet the warnings are not repeated for it.
    Turn({ShowGameTypes, SeparateReports});
    Show({Kills, Attacks, Digs});

    EXPECT_THAT(Rows("Bea"),
                ElementsAre("Owls|Season|3|8", "Riverside Academy Hawks |Playoffs|2|0", "||1|0", "Totals||6|8"));
    const QString advice = "\nSkipping.  To repair make a change in the Game form\nto resave player's stats";
    EXPECT_THAT(warnings, ElementsAre(Says("Bad data order found in Bea Stats before game  1" + advice),
                                      Says("Bad game number found in Bea Stats " + advice),
                                      Says("Bad game number found in Bea Stats " + advice),
                                      Says("Bad data order found in Bea Stats before game  9" + advice)));
}

TEST_F(SeasonReportTest, APlayersFileThatCannotBeReadEndsTheReportWhereItStands)
{
    const QStringList team{
        "TEAM",        "2026 Team Stats for Tigers (ALL)", "Wins=  2 Losses=  1 Ties=  2", ":end:", "Player\tK\tTA\t",
        "Ann\t9\t20\t"};
    // A player's page gets a line for each match as it is read, so damage at the end costs it only
    // the Totals. A row of the team report needs the whole file, so there the damaged player has
    // no row.
    const QStringList ann{"ALL",           "2026 Tigers Stats for Ann (ALL)",  ":end:",          "GAME\tK\tTA\t",
                          "Owls\t6\t16\t", "Riverside Academy Hawks \t3\t4\t", "Totals\t9\t20\t"};
    const QStringList bea{"ALL",           "2026 Tigers Stats for Bea (ALL)", ":end:", "GAME\tK\tTA\t", "Owls\t1\t5\t",
                          "Totals\t1\t5\t"};
    const QStringList cy{"ALL", "2026 Tigers Stats for Cy (ALL)", ":end:", "GAME\tK\tTA\t",
                         "Riverside Academy Hawks \t2\t7\t"};
    const struct {
        QLatin1StringView subject;
        const char* player;
        std::initializer_list<ReportOption> options;
        QStringList lines;
    } cases[] = {
        {TeamSubject, "3", {}, team + QStringList{"Bea\t1\t5\t"}},
        // Cy, who was traded, waits for the Others row, which comes after the last player.
        {TeamSubject, "5", {GroupCutAndTraded, ShowCoaches}, team + QStringList{"Bea\t1\t5\t"}},
        {TeamSubject, "1", {}, team.mid(0, 5)},
        {EveryPlayerSubject, "3", {}, ann + bea + cy},
        {EveryPlayerSubject, "1", {}, ann.mid(0, 6)},
    };
    for (const auto& test : cases) {
        for (const small_season::Damage& damage : small_season::Damages) {
            SCOPED_TRACE(QString("%1 with tigers.%2, %3").arg(test.subject, test.player, damage.error).toStdString());
            // The season is written afresh each time, since the block added below would otherwise
            // still be in the file for the next case.
            small_season::Put(request.files);
            // What the file held before the damaged block is read whole.
            const QString path = request.files.PlayerPath(test.player);
            WriteBytes(path, ReadBytes(path) + damage.block);
            // The request lives on from case to case, so the options that an earlier case turned
            // on are cleared first.
            Turn({GroupCutAndTraded, ShowCoaches}, false);
            Turn(test.options);

            EXPECT_THAT(FormatReport(Compile(test.subject)), ElementsAreArray(test.lines));
            EXPECT_THAT(warnings, ElementsAre(Says(damage.error + QString(" on line 0 with ") + path +
                                                   "\n\nFor game number  6")));
        }
    }

    // The second record lacks its type. That leaves no pages at all, whereas a damaged player file
    // leaves those written before it.
    Put("tigers.GAM", Record("1|Owls|||3|0|||Season") + Record("2|Owls|||3|0||"));
    EXPECT_THAT(Compile(), IsEmpty());
    EXPECT_THAT(warnings, ElementsAre(Field(&DataWarning::text, Holds("Possible Problem with Game #  2\n"))));

    RemoveFile(Path("tigers.GAM"));
    EXPECT_THAT(Compile(), IsEmpty());
    EXPECT_THAT(warnings, ElementsAre(Field(&DataWarning::text, Holds("NO GAME DATA AVAILABLE"))));
}

TEST_F(SeasonReportTest, AMatchFileThatIsThereButCannotBeReadHasItsFailureToldFirst)
{
    // Text and error number are checked together, and nullopt asks for a warning that has no
    // number.
    const auto warning = [](const char* text, std::optional<ErrorNumber> error) {
        return AllOf(Field(&DataWarning::text, Holds(text)), Field(&DataWarning::error, error));
    };
    Put("tigers.GAM", Record("1|Owls|||3|0|||Season") + Record("2|Owls|||3|0||"));
    EXPECT_THAT(Compile(), IsEmpty());
    EXPECT_THAT(warnings, ElementsAre(warning("Possible Problem with Game #  2\n", ErrorNumber::IllegalCall)));

    RemoveFile(Path("tigers.GAM"));
    EXPECT_THAT(Compile(), IsEmpty());
    EXPECT_THAT(warnings, ElementsAre(warning("NO GAME DATA AVAILABLE", std::nullopt)));
    // A folder of that name is there but cannot be opened as a file. The text is the same as for a
    // missing file, so only the error number tells the two apart.
    MakeFolder(Path("tigers.GAM"));
    EXPECT_THAT(Compile(), IsEmpty());
    EXPECT_THAT(warnings, ElementsAre(warning("NO GAME DATA AVAILABLE", ErrorNumber::PathAccess)));
}

TEST_F(SeasonReportTest, AnyNumberOfMatchesCountsButNotARecordCutShort)
{
    // All 501 whole records carry the number 1, yet Bea's block for match 501 finds its opponent,
    // so a match is known by its place in the file. The record cut short adds no win and brings
    // the only warning.
    Put("tigers.GAM", Record("1|Owls|||3|0|||Season").repeated(501) + "502|Owls|||3|0|||Season\r\n");
    Put("tigers.2", "Bea\r\n" + Block(501, {{1, {1, 1}, {{Kills, 2}}}}));
    EXPECT_THAT(Rows("Bea"), ElementsAre("Owls|2|0", "Totals|2|0"));
    EXPECT_EQ(Compile().at(0).heading[1], "Wins=  501 Losses=  0");
    EXPECT_THAT(warnings, ElementsAre(Says("Problem with file " + Path("tigers.GAM"))));
}

TEST_F(SeasonReportTest, TheLeagueFileHoldsAllStatsTimes100WhateverTheDefinitionShows)
{
    // Of these settings only the grouping shows in the lines, with Cy's 2 kills and 7 attacks
    // under Others. No number follows Ann's name, and there is one set of lines for all sections.
    Turn({GroupCutAndTraded, PlayerNumbers, SeparateReports});
    Turn({Percentages}, false);
    QStringList lines = CompileLeagueFile(request, {2026, 10, 4}).result.value();
    std::ranges::transform(lines, lines.begin(), DecodeLeagueLine);

    // Two heading lines are followed by Ann, Bea, Others and the team.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "|Tigers|10-04-2026||");
    // Scored and Given add up to the season's 14 games.
    EXPECT_EQ(lines[1], "Tigers:2026 Wins=  2 Losses=  1 Ties=  2 Scored=  9 Given=  5");
    EXPECT_TRUE(lines[2].startsWith("Ann\tTigers:2026\t9\t20\t2\t"));
    EXPECT_TRUE(lines[4].startsWith("Others\tTigers:2026\t2\t7\t"));
    // K% is still (12 - 2) / 32 times 100 = 31.250 with Percentages off. replace changes lines[5]
    // itself, so a later check of that line would find bars instead of tabs.
    EXPECT_EQ(
        lines[5].replace(u'\t', u'|'),
        "Tigers|Team Totals:2026|12|32|2|0|0|0|0|0|0|4|0|0|10|0|0|0|0|1|5|1|8|0|0|14|0|0|0|.000|2.500|0|0|0|0|0|0|"
        "31.250|.857|.000|.000|2.286|.000|100.000|.000|.250|31.250|.000|.286|3.500|.000|.000|.000|5|");
}

} // namespace
} // namespace volley
