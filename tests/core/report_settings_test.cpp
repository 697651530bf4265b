/*
 * Tests the settings behind a report: the definition with its options, sections and selected
 * stats, the names of the ten reports, the user's own headings and the order of the stats. They
 * lie in text files with one value a line, where the position of a line decides what it means.
 * Most care goes to files that are short, long or damaged, which must still give a usable result.
 * Line numbers in the files count from 1, stats and list indexes from 0.
 */
#include "core/files/files.h"
#include "core/settings/definition_files.h"
#include "core/settings/headings_file.h"
#include "core/settings/stat_order.h"
#include "core/stats/stat_table.h"
#include "support/folder_test.h"

namespace volley {
namespace {

using enum Stat;
using testing::ElementsAre;
using ReportSettingsTest = FolderTest;

/// The lines `first` to `last`, each its own number.
QStringList Numbers(int first, int last)
{
    // Both ends are included, so Numbers(0, 51) names the 52 stats.
    QStringList lines;
    for (int number = first; number <= last; ++number)
        lines << QString::number(number);
    return lines;
}

TEST_F(ReportSettingsTest, ADefinitionIsStoredIn87Lines)
{
    ReportDefinition definition{.fromDate = "1/2/03", .nameColumnWidth = 900};
    definition.sections[CenterlineViolations] = Section::Defense;
    definition.sections[User3] = Section::GameUserDefined;
    definition.sections[Matches] = Section::Serving;
    definition.chosen[Attacks] = definition.chosen[Matches] = true;
    SaveReportOptions("PRINTOUT.INF", definition);

    EXPECT_EQ(Lines("PRINTOUT.INF").join(u'|'), "True|False|False|True|False|True|True|True|True|True|False|True|True|"
                                                "True|False|False|False|True|True|True|True|"
                                                "1/2/03|12/27/95|900|A|B|A|A||A|A|A|A|A| 0|-1|" +
                                                    QString(" 0|").repeated(49) + "-1|S");
    // Written in capitals and asked for in small letters, the file must still be found.
    const LoadedDefinition loaded = LoadReportOptions("printout.inf", FirstDefinition());
    EXPECT_EQ(loaded.definition, definition);
    EXPECT_FALSE(loaded.isNew);
}

TEST_F(ReportSettingsTest, SectionLettersGoBackAsTheyStand)
{
    SaveReportOptions("PRINTOUT.INF", FirstDefinition());
    // The split leaves the carriage return at the end of each line, so the letters put in below
    // need one too, or the bytes could not match.
    QList<QByteArray> lines = Bytes("PRINTOUT.INF").split('\n');
    const QByteArray letters[] = {"C", "a", "?", "AB", " S", "\xe9", "\x81", "", "B", "A\t"};
    for (int line = 25; line <= 34; ++line)
        lines[line - 1] = letters[line - 25] + '\r';
    lines[87 - 1] = "s\r";
    const QByteArray bytes = lines.join('\n');
    Put("PRINTOUT.INF", bytes);

    const LoadedDefinition loaded = LoadReportOptions("PRINTOUT.INF", FirstDefinition());
    EXPECT_EQ(loaded.definition.sections[Games], Section::None);
    // An exact "B" has a meaning, while a "C" reads as no section. Saving must still write the "C"
    // back, so the definition has to carry the letters as read and not just the sections.
    EXPECT_EQ(loaded.definition.sections[User7], Section::Defense);
    SaveReportOptions("PRINTOUT.INF", loaded.definition);
    EXPECT_EQ(Bytes("PRINTOUT.INF"), bytes);
}

TEST_F(ReportSettingsTest, TheDatesAreReadAsTheyWereTyped)
{
    SaveReportOptions("PRINTOUT.INF", FirstDefinition());
    QStringList lines = Lines("PRINTOUT.INF");
    lines[21] = " 1/2/03 ";
    lines[22] = "  12/27/95";
    WriteLines("PRINTOUT.INF", lines);
    const ReportDefinition definition = LoadReportOptions("PRINTOUT.INF", {}).definition;
    const std::pair<QString, QString> dates[] = {{definition.fromDate, " 1/2/03 "}, {definition.toDate, "  12/27/95"}};
    for (const auto& [read, expected] : dates)
        EXPECT_EQ(read, expected);
}

TEST_F(ReportSettingsTest, WhatAShortDefinitionLacksComesFromTheOneBefore)
{
    ReportDefinition previous{.toDate = "5/5/05"};
    previous.sections[Matches] = Section::Defense;
    SaveReportOptions("old.inf", FirstDefinition());
    WriteLines("old.inf", Lines("old.inf").mid(0, 85));
    LoadedDefinition loaded = LoadReportOptions("old.inf", previous);
    EXPECT_FALSE(loaded.isNew);
    EXPECT_TRUE(loaded.definition.chosen[Matches]) << "as the stat before it";
    EXPECT_EQ(loaded.definition.sections[Matches], Section::Defense);

    // Five lines are too few for a definition, so it counts as new, yet they are still used.
    // "false" switches its option off, the other four, "0" and "word" among them, switch theirs
    // on, and the rest stays as in the previous definition.
    WriteLines("short.inf", {"false", "0", "0", "word", "1"});
    loaded = LoadReportOptions("short.inf", previous);
    using enum ReportOption;
    for (const ReportOption option : {Defense, ServingPassing, GameUserDefined, SeparateReports})
        previous.Set(option, true);
    previous.Set(ShowGameDates, false);
    EXPECT_TRUE(loaded.isNew);
    EXPECT_EQ(loaded.definition, previous);
}

TEST_F(ReportSettingsTest, OnlyMinusOneSelectsAStat)
{
    SaveReportOptions("PRINTOUT.INF", FirstDefinition());
    const QStringList lines = Lines("PRINTOUT.INF");
    const std::pair<const char*, bool> ticks[] = {{"-1", true},    {"1", false},   {"True", false},
                                                  {"TRUE", false}, {" -1", false}, {"-1.0", false},
                                                  {" 0", false},   {"0", false},   {"", false}};
    for (const auto& [tick, chosen] : ticks) {
        QStringList changed = lines;
        changed[35 - 1] = changed[86 - 1] = tick; // the lines of stats 0 and 51
        WriteLines("PRINTOUT.INF", changed);
        const ReportDefinition definition = LoadReportOptions("PRINTOUT.INF", {}).definition;
        EXPECT_EQ(definition.chosen[Kills], chosen) << tick;
        EXPECT_EQ(definition.chosen[Matches], chosen) << tick;
        // The line of this stat is not changed, so it shows that a bad tick does not spoil its
        // neighbours.
        EXPECT_TRUE(definition.chosen[Attacks]) << tick;
    }
}

// Of an older file of 85 lines, the matches played take the selection of the stat before them, whatever the definition
// shown before it had.
TEST_F(ReportSettingsTest, AnOlderDefinitionGivesTheMatchesTheSelectionOfTheStatBefore)
{
    for (const bool chosen : {true, false}) {
        ReportDefinition older = FirstDefinition();
        older.chosen[AcesPerError] = chosen;
        SaveReportOptions("old.inf", older);
        WriteLines("old.inf", Lines("old.inf").mid(0, 85));
        ReportDefinition previous;
        // The opposite value, so that a selection taken from the previous definition would be
        // noticed.
        previous.chosen[Matches] = !chosen;
        const LoadedDefinition loaded = LoadReportOptions("old.inf", previous);
        EXPECT_FALSE(loaded.isNew);
        EXPECT_EQ(loaded.definition.chosen[Matches], chosen);
        EXPECT_EQ(loaded.definition.chosen[AcesPerError], chosen);
    }
}

TEST_F(ReportSettingsTest, EachPlaceInTheListHasItsFileAndTheNameReport1TheFirst)
{
    // Position n from 1 on gives "Report" plus n, so the tenth place has Report9.INF. The name
    // counts when it is exactly "Report1", which leads to PRINTOUT.INF from anywhere in the list;
    // a blank after it or a small first letter makes it an ordinary name.
    const struct {
        int position;
        const char* name;
        const char* file;
    } cases[] = {{0, "Report1", "PRINTOUT.INF"}, {0, "Mine", "PRINTOUT.INF"},    {1, "Report2", "Report1.INF"},
                 {4, "Report1", "PRINTOUT.INF"}, {9, "Report10", "Report9.INF"}, {9, "Report1 ", "Report9.INF"},
                 {8, "report1", "Report8.INF"}};
    for (const auto& each : cases)
        EXPECT_EQ(DefinitionFileName(each.position, each.name), each.file) << each.position << each.name;
}

TEST_F(ReportSettingsTest, TheNamesAreTheFirstTenLinesAndThoseMissingAreNumbered)
{
    WriteLines("reports.dat", {"Offense", "", "Serving"});
    EXPECT_THAT(ReadReportNames(), ElementsAre("Offense", "", "Serving", "Report4", "Report5", "Report6", "Report7",
                                               "Report8", "Report9", "Report10"));
    WriteLines("reports.dat", Numbers(1, 12));
    EXPECT_EQ(ReadReportNames(), Numbers(1, 10));
}

// Each line is split at its first comma. A stat past the last line has empty headings, and a 53rd line gives nothing.
TEST_F(ReportSettingsTest, UserHeadingsGoLineByLineToTheFiftyTwoStats)
{
    const StatHeadings builtIn = BuildStatHeadings(FirstDefinition(), UserStatNames());
    // Fills stats 0 to 49, so the next line belongs to stat 50, AcesPerError, and the one after it
    // to Matches.
    const QByteArray lines50 = QByteArray("L,Long\r\n").repeated(50);
    const struct {
        QByteArray file;
        std::vector<std::pair<Stat, std::pair<QString, QString>>> expected;
    } cases[] = {
        {" P , Put away, hard \r\nSwings\r\n",
         {{Kills, {"P", "Put away, hard"}}, {Attacks, {"Swings", ""}}, {AttackErrors, {"", ""}}}},
        {lines50 + "SA/SE,Ace/Error\r\n",
         {{Kills, {"L", "Long"}}, {AcesPerError, {"SA/SE", "Ace/Error"}}, {Matches, {"", ""}}}},
        {lines50 + "F,Fifty\r\nM,Played\r\nX,Beyond\r\nY,Further\r\n",
         {{AcesPerError, {"F", "Fifty"}}, {Matches, {"M", "Played"}}}},
        {"", {{Kills, {"", ""}}, {Matches, {"", ""}}}},
    };
    for (const auto& [file, expected] : cases) {
        SCOPED_TRACE(file.right(30).toStdString());
        Put("headings.inf", file);
        // Stats without a line come out blank although built-in headings are passed in, so a short
        // file does not fall back on them.
        const StatHeadings own = WithUserHeadings(builtIn, ReadLines("headings.inf"));
        for (const auto& [stat, heading] : expected)
            EXPECT_EQ(std::pair(own[stat].brief, own[stat].full), heading) << static_cast<int>(stat);
        // A file that is too short or too long is not a damaged one.
        EXPECT_FALSE(FirstDamagedHeading(ReadLines("headings.inf")));
    }
}

// A NUL in a line that a stat takes is damage, as a crash leaves it; the stats before it keep what their lines say.
TEST_F(ReportSettingsTest, AHeadingsFileIsDamagedFromItsFirstLineWithANul)
{
    const StatHeadings builtIn = BuildStatHeadings(FirstDefinition(), UserStatNames());
    constexpr char torn[] = "P,Put away\r\nT,Tries\r\nE,Err\0rs\r\n\0\0\0\r\n";
    // The length is given because the text contains NULs, at the first of which it would otherwise
    // end. The 1 taken off is the closing NUL of the literal.
    Put("headings.inf", QByteArray(torn, sizeof torn - 1));
    const QStringList lines = ReadLines("headings.inf");
    ASSERT_EQ(FirstDamagedHeading(lines), 2);
    const StatHeadings own = WithUserHeadings(builtIn, lines, 2);
    EXPECT_EQ(own[Attacks], (StatHeading{"T", "Tries", true}));
    EXPECT_EQ(own[AttackErrors], builtIn[AttackErrors]);
    EXPECT_EQ(own[Matches], builtIn[Matches]);

    // The 52 stats are served before the NUL comes, so it harms nothing.
    Put("headings.inf", QByteArray("P,Put away\r\n").repeated(52) + QByteArray("\0\r\n", 3));
    EXPECT_FALSE(FirstDamagedHeading(ReadLines("headings.inf"))) << "the 53rd line is not read";

    // Damage in the first two lines leaves nothing worth keeping: the file is made anew unasked.
    const std::pair<int, bool> asked[] = {{0, false}, {1, false}, {2, true}, {51, true}};
    for (const auto& [damaged, asks] : asked)
        EXPECT_EQ(AsksBeforeRemaking(damaged), asks) << damaged;
}

TEST_F(ReportSettingsTest, ADamagedStatOrderIsTheOrderOfTheNumbers)
{
    // An order is kept if its first 52 lines name each stat once; a 53rd line such as 99 is
    // ignored. If just stat 51 is lacking it is added and the order counts as completed. A missing
    // stat 0, a 52 or a second 7 gives the order of the numbers, which starts with Kills.
    const struct {
        QStringList lines;
        Stat first;
        bool completed;
    } cases[] = {{Numbers(5, 51) + Numbers(0, 4) + QStringList{"99"}, AssistErrors, false},
                 {Numbers(5, 50) + Numbers(0, 4), AssistErrors, true},
                 {Numbers(5, 51), Kills, false},
                 {Numbers(1, 52), Kills, false},
                 {Numbers(1, 51) + QStringList{"7"}, Kills, false},
                 {Numbers(1, 51), Kills, false}};
    for (const auto& test : cases) {
        WriteLines("STATORD.INF", test.lines);
        const LoadedStatOrder loaded = LoadStatOrder();
        EXPECT_EQ(loaded.order[0], test.first);
        EXPECT_EQ(loaded.wasCompleted, test.completed);
        // Whatever the file held, each stat must appear exactly once.
        EXPECT_TRUE(std::ranges::is_permutation(loaded.order, AllStats));
    }
}

TEST_F(ReportSettingsTest, EachStatPickedFollowsTheOneBefore)
{
    WriteLines("STATORD.INF", Numbers(0, 51));
    StatOrdering ordering = StatOrdering::Load();
    // The first pick leaves 5 where it is, 9 goes right behind it and 2 behind 9, which gives 5,
    // 9, 2 and then 6.
    for (const int number : {5, 9, 2})
        ordering.Pick(AllStats[number]);
    SaveStatOrder(ordering.Order());
    EXPECT_THAT(Lines("STATORD.INF").mid(0, 11), ElementsAre("0", "1", "3", "4", "5", "9", "2", "6", "7", "8", "10"));

    for (int click = 0; click < 100; ++click)
        ordering.Pick(AttackErrors);
    // Positions may run beyond the 52 stats and leave gaps. The order goes by their rank, so the
    // stat at 92 is simply the last.
    EXPECT_EQ(ordering.PositionOf(AttackErrors), 92);
    EXPECT_EQ(ordering.Order().back(), AttackErrors);
}

TEST_F(ReportSettingsTest, WithoutAFileTheStatsStandInFactoryOrderFromPosition1)
{
    // The numbers of the stats in factory order: stat 23, Games, comes first and stat 34, User8,
    // last.
    const int factory[] = {23, 51, 0,  1,  2,  6,  35, 36, 39, 3,  4,  5,  37, 38, 7,  45, 17, 18,
                           19, 20, 43, 47, 44, 21, 40, 8,  9,  10, 11, 41, 49, 46, 48, 50, 12, 28,
                           14, 15, 16, 13, 22, 42, 27, 24, 25, 26, 29, 30, 31, 32, 33, 34};
    // No order file has been stored, so Load must give the same as Factory. Its positions count
    // from 1, while those read from a file count from 0.
    for (const StatOrdering& ordering : {StatOrdering::Factory(), StatOrdering::Load()}) {
        std::vector<int> numbers;
        for (const Stat stat : ordering.Order())
            numbers.push_back(NumberOf(stat));
        EXPECT_THAT(numbers, testing::ElementsAreArray(factory));
        EXPECT_EQ(ordering.PositionOf(Games), 1);
        EXPECT_EQ(ordering.PositionOf(User8), 52);
    }
}

TEST_F(ReportSettingsTest, ADoubleClickedStatStandsAtPosition1AndTheNextFollowsIt)
{
    WriteLines("STATORD.INF", Numbers(0, 51));
    StatOrdering ordering = StatOrdering::Load();
    ordering.Pick(DigsPerGame);
    // The counter goes back to 1 as well, so the next pick lands right behind this stat and not
    // behind an earlier one.
    ordering.PutFirst(DigsPerGame);
    EXPECT_EQ(ordering.PositionOf(DigsPerGame), 1);
    EXPECT_EQ(ordering.Counter(), 1);
    ordering.Pick(AssistErrors);
    SaveStatOrder(ordering.Order());
    // Stat 0 stays ahead, since the order read from the file put it at position 0 and "first"
    // means position 1.
    EXPECT_THAT(Lines("STATORD.INF").mid(0, 6), ElementsAre("0", "40", "5", "1", "2", "3"));
}

TEST_F(ReportSettingsTest, StatsThatTheFileLacksFollowAGapInFactoryOrder)
{
    WriteLines("STATORD.INF", Numbers(0, 29));
    const StatOrdering ordering = StatOrdering::Load();
    // The 30 stats of the file take positions 0 to 29 and position 30 stays free. The other 22
    // fill 31 to 52, beginning with Matches, the first in factory order that the file lacks, and
    // ending with User8.
    EXPECT_EQ(ordering.PositionOf(User3), 29);
    EXPECT_EQ(ordering.PositionOf(Matches), 31);
    EXPECT_EQ(ordering.PositionOf(User8), 52);
}

} // namespace
} // namespace volley
