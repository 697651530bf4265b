/*
 * Writes page setups to PAGESET.INF and reads them back, and checks how typed margins and row
 * counts are brought to values the program accepts. The file tests work in the folder of their
 * fixture and compare either the raw lines or the setup read from them. The rule tests at the end
 * call the functions directly and need no file.
 */
#include "core/settings/page_setup.h"
#include "support/folder_test.h"

namespace volley {
namespace {

using PageSetupFileTest = FolderTest;

TEST_F(PageSetupFileTest, WithoutAFileTheDefaultsHoldAndAreWrittenAsSixteenLines)
{
    WritePageSetup(ReadPageSetup());
    EXPECT_EQ(Bytes("PAGESET.INF"), "True\r\nFalse\r\nFalse\r\nFalse\r\n.5\r\n.5\r\n.5\r\n.5\r\nAll\r\n0\r\n0\r\n"
                                    "True\r\nTrue\r\nTrue\r\nYear$ Team Stats for Team$\r\nTrue\r\n");
}

// The file has one line per setting, so the break in the heading is stored as "<CF>" and turned
// back on reading; a real break would push the last setting down a line.
TEST_F(PageSetupFileTest, EverySettingComesBackEvenWithABreakInTheHeading)
{
    const PageSetup setup{.header = std::nullopt,
                          .margins = {"1.00", ".75", "2", "x"},
                          .leaderRows = "1500",
                          .minimums = {"20", "-3"},
                          .pageBreak = false,
                          .namesOnAllPages = false,
                          .heading = " Year$ Stats, Team$\nGo!",
                          .paperMiser = false};
    WritePageSetup(setup);
    EXPECT_EQ(Lines("PAGESET.INF").size(), 16);
    EXPECT_EQ(Lines("PAGESET.INF").at(14), " Year$ Stats, Team$<CF>Go!");
    EXPECT_EQ(ReadPageSetup(), setup);
}

// Ten lines are given, and settings beyond them keep their defaults. A left margin of 12 falls
// back to ".50", -1 is raised to ".25", and a leader count of 0 reads as the default.
TEST_F(PageSetupFileTest, AShortFileSetsWhatItHasUnderTheTypingRules)
{
    Put("pageset.inf", "-1\r\ntrue\r\nFalse\r\n0\r\n 12 \r\n-1\r\n 1.25 \r\n.3\r\n0\r\n 7\r\n");
    EXPECT_EQ(
        ReadPageSetup(),
        (PageSetup{.header = PageHeader::PageNumber, .margins = {".50", ".25", "1.25", ".3"}, .minimums = {"7", "0"}}));
}

// A margin that is no number is kept, without its blanks.
TEST_F(PageSetupFileTest, MarginsAndCountsLoseTheirBlanksAndTheHeadingKeepsThem)
{
    Put("PAGESET.INF", "True\r\nFalse\r\nFalse\r\nFalse\r\n 1.25 \r\n .75\r\n2 \r\n  x  \r\n 2000 \r\n 20 \r\n"
                       " -3 \r\nTrue\r\nTrue\r\nTrue\r\n  Year$ Stats  \r\nTrue\r\n");
    const PageSetup setup = ReadPageSetup();
    const std::pair<QString, QString> texts[] = {
        {setup.margins[PageSetup::Left], "1.25"},
        {setup.margins[PageSetup::Right], ".75"},
        {setup.margins[PageSetup::Top], "2"},
        {setup.margins[PageSetup::Bottom], "x"},
        {setup.leaderRows, "2000"},
        {setup.minimums[0], "20"},
        {setup.minimums[1], "-3"},
        {setup.heading, "  Year$ Stats  "},
    };
    for (const auto& [read, expected] : texts)
        EXPECT_EQ(read, expected);
}

TEST(PageSetupRules, AMarginStepsAlongMultiplesOfFiveHundredths)
{
    const struct {
        const char* from;
        int step;
        double least;
        const char* to;
    } cases[] = {{".5", 1, 0, ".55"},     {".57", 1, 0, ".60"},   {".52", -1, 0, ".45"},   {"1", 1, 0, "1.05"},
                 {".7", 1, 0, ".75"},     {"1.15", 1, 0, "1.20"}, {"9.95", 1, 0, "10.00"}, {"10.00", 1, 0, ".50"},
                 {".25", -1, .25, ".25"}, {".2", 1, .25, ".25"},  {".15", -1, .13, ".13"}, {"none", 1, 0, ".05"}};
    for (const auto& [from, step, least, to] : cases)
        EXPECT_EQ(SteppedMargin(from, step, least), to) << from;
}

// The number at the start counts and loses its fraction. Zero, a negative number or an empty box
// means "All".
TEST(PageSetupRules, TheLeaderBoxHoldsAWholeNumberOrAll)
{
    for (const auto& [typed, shown] :
         {std::pair{"25", "25"}, {"2.5", "2"}, {"7x", "7"}, {"0", "All"}, {"-4", "All"}, {"", "All"}, {"2000", "2000"}})
        EXPECT_EQ(CheckedLeaderRows(typed), shown) << typed;
}

} // namespace
} // namespace volley
