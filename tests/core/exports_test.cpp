/*
 * Pins down the text of the report exports, which are comma text, tab text, a roster and HTML, and
 * the file names that count as statistics. The tests give a formatter a small page or table and
 * compare the lines it returns. In comma and tab text an entry that a spreadsheet could run as a
 * formula gets a leading apostrophe, while plain numbers stay bare; in HTML the texts are escaped.
 */
#include "core/reports/exports.h"
#include "support/folder_test.h"

namespace volley {
namespace {

using testing::ElementsAre;

TEST(Exports, CommaTextSurvivesQuotesAndRunsNoFormula)
{
    const ReportPage page{.subject = "Lee, Ann",
                          .heading = {"plain", "the \"A\" team", "=1+1"},
                          .rows = {{"=cmd()", "5'10\"", "-.250", "-2+3", "@x", " 4"}}};
    // An entry that starts with = or @ gets the apostrophe, and one with - gets it unless it is a
    // number: "-.250" stays, "-2+3" does not. Inner quotes are doubled. Heading lines are quoted
    // only where needed, row entries every time.
    EXPECT_THAT(FormatCommaText(page), ElementsAre(R"("Lee, Ann")", "plain", R"("the ""A"" team")", "'=1+1",
                                                   R"x("'=cmd()","5'10""","-.250","'-2+3","'@x"," 4")x"));
}

TEST(Exports, TabTextRunsNoFormulaButKeepsPlainNumbersBare)
{
    const ReportPage page{.subject = "@Team",
                          .heading = {"plain", "Us\tR\tH\tE", "=1+1\t-10\t+x"},
                          .rows = {{"Player", "+/-", "K", "E"},
                                   {R"(=HYPERLINK("http://x.test/?a=1","Ann"))", "+1", "-10", "-"},
                                   {"@a", "+x", " -2.5", "Bea Lee"}}};
    // A tabbed heading line is checked entry by entry, so of "=1+1", "-10" and "+x" only the
    // number stays bare. A lone "-" is no number. Rows end in a tab, heading lines do not.
    EXPECT_THAT(FormatTabText(page),
                ElementsAre("'@Team", "plain", "Us\tR\tH\tE", "'=1+1\t-10\t'+x", "Player\t'+/-\tK\tE\t",
                            "'=HYPERLINK(\"http://x.test/?a=1\",\"Ann\")\t+1\t-10\t'-\t",
                            "'@a\t'+x\t -2.5\tBea Lee\t"));
}

TEST(Exports, TheRosterSkipsWhoIsNoPlayerButCountsTheirRows)
{
    Table rows{{"#", "Num", " Position ", "#"}, {"Ann", "x", "P ", "7"},  {"opponents", "", "", ""},
               {" Opponent", "", "RC", "1"},    {" Totals ", "", "", ""}, {"Total for Team", "", "", ""}};
    // The heading and five rows make six, so three blanks follow and Bea is the ninth row below
    // the heading, Cat the tenth. The last field turns to 0 for Cat, though only three players are
    // written before that line, because skipped rows count too.
    rows.resize(9, {" ", "", "", ""});
    rows.push_back({"Bea", "", "Setter", "12"});
    rows.push_back({"Cat", "", "P", ""});
    EXPECT_THAT(FormatRoster(rows, "Tigers"),
                ElementsAre(R"("V0.01")", R"("Tigers","")", R"("Ann",7,"1", 1)", R"(" Opponent",1,"10", 1)",
                            R"("Bea",12,"S", 1)", R"("Cat",,"S", 0)"));
    // The first column is the name whatever its heading. Without a Position column the code stays
    // empty instead of "S".
    EXPECT_EQ(FormatRoster({{"Num"}, {"Ann"}}, "").last(), R"("Ann",,"", 1)");
    EXPECT_THAT(FormatRoster({{"", "Num", "Position"}, {R"(Ana "Ace" Diaz)", "7", "Setter"}}, R"(The "A" Team)").mid(1),
                ElementsAre(R"("The ""A"" Team","")", R"("Ana ""Ace"" Diaz",7,"S", 1)"));
}

TEST(Exports, EachPositionHasItsCodeByItsFirstTwoCharacters)
{
    // Two characters must match exactly, case and spaces included: "P " is 1 but "P" falls to "S",
    // and "CFx" counts as CF. LC and RC share codes with CF and SF.
    const std::pair<const char*, const char*> positions[] = {
        {"P ", "1"},  {"C catcher", "2"}, {"1B", "3"},  {"2B", "4"}, {"3B", "5"},    {"SS", "6"}, {"LF", "7"},
        {"CFx", "8"}, {"RF", "9"},        {"SF", "10"}, {"LC", "8"}, {"RC", "10"},   {"P", "S"},  {"C", "S"},
        {" LF", "S"}, {"lf", "S"},        {"L", "S"},   {"", "S"},   {"Setter", "S"}};
    for (const auto& [position, code] : positions) {
        EXPECT_EQ(FormatRoster({{"", "Position"}, {"Ann", position}}, "T").last(),
                  "\"Ann\",,\"" + QString(code) + "\", 1")
            << position;
    }
}

// Of a heading with two score tables, only the first TAB of the first one's heading line joins its texts.
TEST(Exports, OnlyTheFirstTabOfTheFirstScoreTableIsRemoved)
{
    const ReportPage page{.heading = {"Us\tR\tH\tE", "x\t1", "y\t2", "Them\tR\tH\tE", "z\t3"}};
    const QStringList lines = FormatHtml(page, {.appended = true});
    EXPECT_THAT(lines.mid(6, 13),
                ElementsAre("<div align=center><center>", "<TABLE ALIGN=middle border=3 cellpadding=3 cellspacing=1>",
                            "<TR><Th align=left>UsR</Th><Th align=right>H</Th><Th align=right>E</Th></TR>",
                            "<TR><TD align=left>x</TD><TD align=right>1</TD></TR>",
                            "<TR><TD align=left>y</TD><TD align=right>2</TD></TR>", "</TR>", "</TABLE>",
                            "<div align=center><center>", "<TABLE ALIGN=middle border=3 cellpadding=3 cellspacing=1>",
                            "<TR><Th align=left>Them</Th><Th align=right>R</Th><Th align=right>H</Th><Th "
                            "align=right>E</Th></TR>",
                            "<TR><TD align=left>z</TD><TD align=right>3</TD></TR>", "<div align=center><center>",
                            "<TABLE ALIGN=middle border=3 cellpadding=3 cellspacing=1>"));
}

TEST(Exports, HtmlEscapesEveryTextAndMakesTheScoreTable)
{
    const ReportPage page{.heading = {"a<b", "Us\tR\tH\tE", "x\t1\t2", "y\t<3", "last&"},
                          .rows = {{"P", "K>"}, {"<script>", "1"}}};
    // Spaces round the title go in TITLE but stay in the description. The heading's last line
    // comes after the table made from the rows.
    EXPECT_EQ(FormatHtml(page, {" \"T\" ", "<26", "http://example.com"}).join(u'\n'), R"(<HTML>
<HEAD>
<TITLE>&quot;T&quot;</TITLE>
<meta name="description" content="Statistics for  &quot;T&quot; . Year: &lt;26">
<meta name="program" content="Created using VexloStats for Ruvireball rev 3.0c">
<p align=left> <a href="http://example.com">Created using VexloStats for Ruvireball</a> </p>
</HEAD>
<BODY>
<p align=center>
a&lt;b
</p><p align=center>
<div align=center><center>
<TABLE ALIGN=middle border=3 cellpadding=3 cellspacing=1>
<TR><Th align=left>UsR</Th><Th align=right>H</Th><Th align=right>E</Th></TR>
<TR><TD align=left>x</TD><TD align=right>1</TD><TD align=right>2</TD></TR>
<TR><TD align=left>y</TD><TD align=right>&lt;3</TD></TR>
</TR>
</TABLE>
<div align=center><center>
<TABLE ALIGN=middle border=3 cellpadding=3 cellspacing=1>
<TR><Th align=left>P</Th><Th align=right>K&gt;</Th></TR>
<TR><TD align=left>&lt;script&gt;</TD><TD align=right>1</TD></TR>
</TR>
</TABLE>
last&amp;</p><p>
</BODY></HTML>)");
    // An appended page has three lines fewer before </HEAD>: index 3 instead of 6.
    EXPECT_EQ(FormatHtml(page, {.appended = true})[3], "</HEAD>");
}

TEST(Exports, NamesOfMatchAndPlayerFilesAreRecognised)
{
    // The ending decides and needs its dot: "GAM" and "report1" fail, while .GAM passes in either
    // case.
    for (const char* name : {"tigers.GAM", "tigers.gam", "tigers.0", "a.st1"})
        EXPECT_TRUE(IsStatsFileName(name)) << name;
    for (const char* name : {"", "report1", "report1.sts", "GAM"})
        EXPECT_FALSE(IsStatsFileName(name)) << name;
}

} // namespace
} // namespace volley
