/*
 * Checks how raw counts become derived figures, how a report definition becomes headings, columns
 * and pages, and how league lines are encoded, written and read back. Small builders supply the
 * figures and definitions, and a third turns a definition into a column layout. The tests share no
 * state, so their order does not matter. Expected values are literals, so a changed formula,
 * format or column order shows as a differing figure or text.
 */
#include "core/files/file_error.h"
#include "core/stats/derived_stats.h"
#include "core/stats/league_file.h"
#include "core/stats/report_layout.h"
#include "core/stats/stat_rows.h"
#include "core/stats/stat_table.h"
#include "support/folder_test.h"

namespace volley {
namespace {

using enum Stat;
using testing::ElementsAre;

// Stats that a test does not name are relied on to read as zero; one named twice would keep its
// last count.
StatValues Counts(std::initializer_list<std::pair<Stat, float>> counts)
{
    StatValues values;
    for (const auto& [stat, count] : counts)
        values[stat] = count;
    return values;
}

ReportDefinition Choosing(std::initializer_list<Stat> stats, std::initializer_list<ReportOption> options)
{
    // Starts with no option set, so that a test gets the sections it lists and none from a
    // default.
    ReportDefinition definition{.options = {}};
    for (const Stat stat : stats)
        definition.chosen[stat] = true;
    for (const ReportOption option : options)
        definition.Set(option, true);
    return definition;
}

StatLayout LayoutOf(const ReportDefinition& definition)
{
    return {BuildStatHeadings(definition, UserStatNames())};
}

TEST(DerivedStats, FollowTheirFormulas)
{
    const StatValues counts = Counts({{Kills, 10},
                                      {Attacks, 40},
                                      {AttackErrors, 4},
                                      {Assists, 9},
                                      {Sets, 12},
                                      {Points, 7},
                                      {Aces, 3},
                                      {Serves, 20},
                                      {ServeErrors, 2},
                                      {ServeRatingPoints, 45},
                                      {Receptions, 5},
                                      {ReceptionErrors, 1},
                                      {ThreePointPasses, 2},
                                      {TwoPointPasses, 1},
                                      {OnePointPasses, 1},
                                      {SoloBlocks, 1},
                                      {AssistedBlocks, 2},
                                      {BlockErrors, 1},
                                      {BlockAttempts, 4},
                                      {Digs, 11},
                                      {Games, 4}});
    // A player's figures use a factor of 100 and count an assisted block whole; a team's use 1 and
    // count it half. One solo and 2 assisted blocks make 3 against 2, and with 1 error in 4
    // attempts the efficiency is (3 - 1) / 4 = 50 percent against (2 - 1) / 4 = .25. Ratings and
    // averages ignore the factor: passing is (2 * 3 + 1 * 2 + 1) / 5 = 1.8 in both.
    const struct {
        Stat stat;
        float playerTimes100;
        float teamAsFraction;
    } cases[] = {{KillEfficiency, 15, .15f},     {AssistEfficiency, 75, .75f}, {ServeEfficiency, 90, .9f},
                 {AcePercentage, 15, .15f},      {AcesPerError, 1.5f, 1.5f},   {ReceivingEfficiency, 80, .8f},
                 {PassingRating, 1.8f, 1.8f},    {ServeRating, 2.25f, 2.25f},  {TotalBlocks, 3, 2},
                 {BlockEfficiency, 50, .25f},    {BlocksPerGame, .75f, .5f},   {KillsPerGame, 2.5f, 2.5f},
                 {AssistsPerGame, 2.25f, 2.25f}, {AttacksPerGame, 10, 10},     {DigsPerGame, 2.75f, 2.75f},
                 {PointsPerGame, 1.75f, 1.75f},  {ServesPerGame, 5, 5},        {AcesPerGame, .75f, .75f}};
    for (const auto& test : cases) {
        SCOPED_TRACE(NumberOf(test.stat));
        EXPECT_FLOAT_EQ(ComputeDerivedStats(counts, 100)[test.stat], test.playerTimes100);
        EXPECT_FLOAT_EQ(ComputeDerivedStats(counts, 1, AssistedBlock::Half)[test.stat], test.teamAsFraction);
        // The stat itself is preset to 9 and all it is computed from is zero: the 0 shows that the
        // old value is overwritten and that a zero divisor does not give infinity.
        EXPECT_EQ(ComputeDerivedStats(Counts({{test.stat, 9}}), 100)[test.stat], 0) << "without a divisor";
    }
}

TEST(DerivedStats, AMatchRowHasItsOwnEfficiencyButTheRunningAverages)
{
    RunningTotals season(100);
    season.Add(Counts({{Kills, 12}, {Attacks, 12}, {Games, 3}}));
    // The returned row mixes two scopes. Its efficiency is the match's own, 2 / 8 = 25 percent,
    // while kills per game run over the season so far, (12 + 2) / (3 + 2) = 2.8. The season's
    // efficiency comes from the summed counts, 14 / 20 = 70 percent, not from the mean of 100 and
    // 25.
    const StatValues row = season.Add(Counts({{Kills, 2}, {Attacks, 8}, {Games, 2}}));

    EXPECT_FLOAT_EQ(row[KillEfficiency], 25);
    EXPECT_FLOAT_EQ(row[KillsPerGame], 2.8f);
    EXPECT_EQ(row[Matches], 1);
    EXPECT_FLOAT_EQ(season.Totals()[KillEfficiency], 70);
    EXPECT_EQ(season.Totals()[Matches], 2);
}

TEST(StatRows, EachStatHasItsNumberFormat)
{
    // With a factor of 1 a fractional count gets three decimals, but a negative one is rounded to
    // a whole number; with 100, 2.6 becomes "3". Ratings and ratios keep three decimals even when
    // they are whole, and their leading zero unless it is dropped on request.
    const struct {
        Stat stat;
        float value;
        int factor;
        const char* text;
    } cases[] = {{Kills, 3, 1, "3"},
                 {Kills, 2.5f, 1, "2.500"},
                 {Kills, .5f, 1, ".500"},
                 {Kills, 2.6f, 100, "3"},
                 {Kills, -1.25f, 1, "-1"},
                 {Kills, .0004f, 1, ".000"},
                 {Matches, 9, 1, "9"},
                 {ServeRating, 2, 100, "2.000"},
                 {KillEfficiency, .352f, 1, "0.352"},
                 {AcesPerError, 0, 100, "0.000"}};
    for (const auto& test : cases)
        EXPECT_EQ(StatText(test.stat, test.value, test.factor), test.text);
    EXPECT_EQ(StatText(KillEfficiency, .352f, 1, LeadingZero::Dropped), ".352");
}

TEST(StatRows, HeadingsCellsAndKeyFollowTheColumnOrder)
{
    StatLayout layout =
        LayoutOf(Choosing({Kills, AssistErrors, GoodServes}, {ReportOption::Offense, ReportOption::ServingPassing}));
    // Puts assist errors ahead of kills; headings, cells and key must all follow, or figures would
    // stand under the wrong heading.
    std::swap(layout.order[0], layout.order[5]);

    EXPECT_THAT(ColumnHeadings(layout, true), ElementsAre("AE", "K", "Good S"));
    EXPECT_THAT(ColumnHeadings(layout, false), ElementsAre("Assist Errors", "Kills", "Good S"));
    EXPECT_THAT(StatRow({"  Ann ", " 7"}, Counts({{Kills, 4}, {AssistErrors, 1}}), layout, 100),
                ElementsAre("Ann ", " 7", "1", "4", "0"));
    EXPECT_EQ(KeyLine(layout), "[AE]-Assist Errors \t[K]-Kills \t");
}

TEST(StatTable, UserStatsAreHeadedByTheirNames)
{
    const StatHeadings factory = BuildStatHeadings({}, UserStatNames());
    EXPECT_EQ(factory[GoodAttacks], (StatHeading{"GA", "Good Att"}));
    EXPECT_EQ(factory[Points], (StatHeading{"PT", "Points"}));
    EXPECT_EQ(factory[PointsPerGame], (StatHeading{"PT/G", "Points/Game"}));
    EXPECT_EQ(factory[BlockAttempts], (StatHeading{"BAtt", "Block Att"}));

    // Names go to the user stats by position. The brief heading is cut, to ten characters for
    // Points but to five for TwoPointPasses, while the headings per game are built from the whole
    // name.
    const StatHeadings own =
        BuildStatHeadings({}, UserStatNames({"Tips", "Points earned", "", "", "Perfect passes", "Decent passes"}));
    EXPECT_EQ(own[GoodAttacks].brief, "Tips");
    EXPECT_EQ(own[Points].brief, "Points ear");
    EXPECT_EQ(own[PointsPerGame], (StatHeading{"Points earned/G", "Points earned/Game"}));
    EXPECT_EQ(own[ThreePointPasses].brief, "Perfect pa");
    EXPECT_EQ(own[TwoPointPasses].brief, "Decen");
}

TEST(StatTable, AGameStatNeedsBothItsOwnOptionAndThatOfItsSection)
{
    using enum ReportOption;
    // User3 is given no section and so appears under none of the options tried. Games keeps its
    // section: it needs Offense and GameUserDefined together, while Matches, moved here, needs
    // GameUserDefined alone.
    const auto columns = [](std::initializer_list<ReportOption> options) {
        ReportDefinition definition = Choosing({Kills, Aces, TotalBlocks, Games, User2, User3, Matches}, options);
        definition.sections[User2] = Section::Defense;
        definition.sections[User3] = Section::None;
        definition.sections[Matches] = Section::GameUserDefined;
        return LayoutOf(definition).Columns();
    };
    EXPECT_THAT(columns({Offense}), ElementsAre(Kills));
    EXPECT_THAT(columns({ServingPassing}), ElementsAre(Aces));
    EXPECT_THAT(columns({GameUserDefined}), ElementsAre(Matches));
    EXPECT_THAT(columns({Offense, GameUserDefined}), ElementsAre(Kills, Games, Matches));
    EXPECT_THAT(columns({Defense, GameUserDefined}), ElementsAre(User2, TotalBlocks, Matches));
}

TEST(ReportLayout, SeparateReportsGiveEachSectionItsPage)
{
    using enum ReportOption;
    ReportDefinition definition =
        Choosing({Kills, Aces, Digs, Games, Matches}, {Offense, ServingPassing, GameUserDefined, SeparateReports});
    definition.sections[Matches] = Section::GameUserDefined;

    // Matches belongs to no single section page and is repeated on both, while Games stays with
    // Offense. Digs is chosen too, but Defense is not among the options.
    const std::vector<SectionPage> pages = SplitIntoSections(definition, LayoutOf(definition));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].title, "Offense");
    EXPECT_THAT(pages[0].layout.Columns(), ElementsAre(Kills, Games, Matches));
    EXPECT_EQ(pages[1].title, "Serving");
    EXPECT_THAT(pages[1].layout.Columns(), ElementsAre(Aces, Matches));

    // The options stay off once cleared, so the first pass leaves one section and the second none.
    // Either way there is one page without a title, not an empty list.
    for (const ReportOption option : {ServingPassing, Offense}) {
        definition.Set(option, false);
        EXPECT_THAT(SplitIntoSections(definition, LayoutOf(definition)),
                    ElementsAre(testing::Field(&SectionPage::title, std::nullopt)));
    }
}

TEST(ReportLayout, TheHeadingTemplateHasEachTokenReplacedOnce)
{
    const Team team{.name = "Tigers", .year = "2024  "};
    EXPECT_EQ(ExpandHeading("Year$ Team Stats for Team$", team), "2024 Team Stats for Tigers");
    // Case does not matter, and the sign may stand on either side. YEAR$ uses up the trailing
    // form, so the next year$ stays, while $Year is a token of its own.
    EXPECT_EQ(ExpandHeading("$team YEAR$ year$ / $Year", team), "Tigers 2024 year$ / 2024");
}

TEST(LeagueFile, LinesAreStoredAsCharacterCodes)
{
    // The codes are those of Windows-1252, where the euro sign is 128. Read back, 13 and 10 become
    // blanks, and the last 99 is lost because no comma closes it.
    EXPECT_EQ(EncodeLeagueLine("ab\t€"), " 97, 98, 9, 128,");
    EXPECT_EQ(DecodeLeagueLine(" 97, 13, 10, 9, 128, 99"), "a  \t€");
    EXPECT_THROW(DecodeLeagueLine(" 256,"), FileError);
}

TEST(LeagueFile, HeaderAndRecordAreReadBackWhateverTheTeamIsCalled)
{
    // The name itself holds a colon and " Wins=", so a reader that split at the first of either
    // would cut it short.
    const LeagueRecord record{"14U: Wins=1", "2024", {5, 3, 0, 120, 97}};
    EXPECT_EQ(record.Format(), "14U: Wins=1:2024 Wins=  5 Losses=  3 Ties=  0 Scored=  120 Given=  97");
    EXPECT_EQ(LeagueRecord::Parse(record.Format()), record);
    EXPECT_EQ(LeagueRecord::Parse("Owls:99 Wins= 2 Losses= 1"), (LeagueRecord{"Owls", "99", {2, 1}}));

    EXPECT_EQ(LeagueHeader::Parse("|Tigers|12-13-2026"), (LeagueHeader{"Tigers", "12-13-2026"}));
    EXPECT_EQ(LeagueHeader::Parse("plain text"), std::nullopt);
}

TEST(LeagueFile, TheOthersRowIsReadFromItsLastFields)
{
    const LeagueRow others{"Others", "Tigers:2024", Counts({{Kills, 4}, {KillEfficiency, 12.5f}, {Matches, 2}})};
    EXPECT_EQ(LeagueRow::Parse(others.Format()), others);
    // Without the label, or with a run of tabs for it, the figures shift from the left but not
    // from the end. The label is lost here, so only the values are compared.
    for (const char* olderLabel : {"", "\t", "\t\t\t\t"})
        EXPECT_EQ(LeagueRow::Parse(others.Format().replace("\tTigers:2024", olderLabel)).values, others.values);
    EXPECT_EQ(LeagueRow::Parse("Ann\tOwls:99\t3\t8"),
              (LeagueRow{"Ann", "Owls:99", Counts({{Kills, 3}, {Attacks, 8}})}));
}

} // namespace
} // namespace volley
