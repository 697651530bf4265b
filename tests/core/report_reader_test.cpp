/*
 * Tests how the lines of a stored report become pages and how pages become lines again. SplitPages
 * cuts the lines at their titles, ParsePage reads one page and reports how far it got, and
 * ParseReport gives the whole report or throws.
 */
#include "core/reports/report_reader.h"
#include "support/folder_test.h"

namespace volley {
namespace {

using testing::ElementsAre;

TEST(ReportReader, ReadsSubjectHeadingRowsAndKey)
{
    // The end marker counts despite its blanks. A column exists where a tab closes its caption, so
    // "no heading" is dropped and three remain. Shorter rows are filled up and Bea's fourth cell
    // is cut. Key lines are joined without a break, and ":next:" among them is plain text.
    const Report report = ParseReport({"TEAM", "2026 Tigers", "", " :end: ", "Player\tK\tTA\tno heading", "Ann\t1",
                                       ":KEY:", "K=Kills \t", ":next:TA=Attacks", ":ENDKEY: ", "", "Bea\t2\t3\t4\t"});
    const ReportPage expected{.subject = "TEAM",
                              .heading = {"2026 Tigers", ""},
                              .rows = {{"Player", "K", "TA"}, {"Ann", "1", ""}, {"", "", ""}, {"Bea", "2", "3"}},
                              .key = "K=Kills \t:next:TA=Attacks"};
    EXPECT_THAT(report, ElementsAre(expected));
}

TEST(ReportReader, EveryTextKeepsItsBlanksButATitleThoseBeforeIt)
{
    const Report report =
        ParseReport({":next:  Offense  ", " TEAM ", " 2026 Tigers ", ":end:", " Player \t K \t", " Ann \t 1 \t",
                     ":KEY:", " K=Kills ", " TA ", ":ENDKEY:", ":next: Defense ", "  ", ":end:", " P \t"});
    // Stops here if a page is missing, as the table below indexes both.
    ASSERT_EQ(report.size(), 2U);
    const std::pair<QString, QString> texts[] = {
        {report[0].title.value(), "Offense  "},        {report[0].subject, " TEAM "},
        {report[0].heading.value(0), " 2026 Tigers "}, {report[0].rows.at(0).at(0), " Player "},
        {report[0].rows.at(0).at(1), " K "},           {report[0].rows.at(1).at(0), " Ann "},
        {report[0].rows.at(1).at(1), " 1 "},           {report[0].key.value(), " K=Kills  TA "},
        {report[1].title.value(), "Defense "},         {report[1].subject, "  "},
        {report[1].rows.at(0).at(0), " P "},
    };
    for (const auto& [read, expected] : texts)
        EXPECT_EQ(read, expected);
}

TEST(ReportReader, ReadsBackWhatWasWritten)
{
    // A key that is absent and one that is empty are different values and must stay so in the
    // file, as must a page without rows and one with a blank row.
    const Report report{{"Offense", "TEAM", {"one", "two"}, {{"Player", "K"}, {"Ann", " 3"}}, "K=Kills"},
                        {"Defense", "", {}, {{"", ""}}, std::nullopt},
                        {"Serving", "Ann", {"three"}, {}, ""}};
    EXPECT_EQ(ParseReport(FormatReport(report)), report);
}

TEST(ReportReader, SplitsAtTitlesIntoAtMostFourPages)
{
    // The line right after a title is the subject, even when it reads ":next:subject". From the
    // fifth title on no page is begun: "e" joins page four and the line ":next:Five" is lost.
    const std::vector<PageText> pages = SplitPages({"a", ":next:  Two", ":next:subject", ":next:Three", ":end:", "P\t",
                                                    "Totals\t", ":next:Four", "d", ":next:Five", "e"});
    ASSERT_EQ(pages.size(), 4U);
    EXPECT_EQ(pages[0].title, std::nullopt);
    EXPECT_EQ(pages[1].title, "Two");
    EXPECT_THAT(pages[1].lines, ElementsAre(":next:subject"));
    EXPECT_FALSE(HasOnlyTotals(pages[1]));
    EXPECT_TRUE(HasOnlyTotals(pages[2]));
    EXPECT_THAT(pages[3].lines, ElementsAre("d", "e"));
}

TEST(ReportReader, ADamagedPageIsReadUpToTheDamage)
{
    // A key left open keeps the two rows before it, a title alone has no subject to read, and a
    // caption row without a tab gives no columns.
    const struct {
        QStringList lines;
        ErrorNumber failure;
        std::size_t rows;
    } cases[] = {
        {{"S", ":end:", "P\t", "Ann\t", ":KEY:", "open"}, ErrorNumber::PastEndOfFile, 2},
        {{":next:Last"}, ErrorNumber::PastEndOfFile, 0},
        {{"S", ":end:", "no columns", "Ann\t"}, ErrorNumber::IllegalCall, 0},
    };
    for (const auto& [lines, failure, rows] : cases) {
        const ParsedPage parsed = ParsePage(SplitPages(lines).front());
        EXPECT_EQ(parsed.failure, failure);
        EXPECT_EQ(parsed.page.rows.size(), rows);
        // The same lines that ParsePage reads in part make ParseReport throw.
        EXPECT_THROW(ParseReport(lines), FileError);
    }
}

} // namespace
} // namespace volley
