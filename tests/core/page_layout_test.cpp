/*
 * Lays out small tables on a letter page and checks, in twips of 1/1440 inch, where texts and
 * lines land and when rows and columns move on to another page. The layout fixture keeps a report,
 * a page setup and the last printout: UseGrid fills the report, a test adjusts it, LayOut replaces
 * the printout, and the lookups then search that printout. A change to the report or the setup
 * therefore shows only after another LayOut. The remaining tests cover the printer's margins, the
 * page estimate and the points of a column chart.
 */
#include "core/files/file_error.h"
#include "core/reports/column_chart.h"
#include "core/reports/page_layout.h"
#include "core/reports/print_area.h"
#include "support/folder_test.h"

#include <set>

namespace volley {
namespace {

using testing::ElementsAre;

/// Letter, with strips of a quarter inch.
const Paper Letter{{12240, 15840}, {360, 360}, 2};

class Typewriter : public TextMetrics {
public:
    double Width(PrintFont /*font*/, const QString& text) const override { return 100.0 * text.size(); }
    double LineHeight(PrintFont /*font*/) const override { return 200; }
};

class PageLayoutTest : public testing::Test {
protected:
    /// Cells "r0c0" and so on, in rows of 298 twips and columns of 998: with their lines, 300 and 1000.
    void UseGrid(int rows, int columns)
    {
        // Rows, heights and columns are replaced, so widths and alignments set earlier are lost,
        // while heading, key and page setup stay.
        report_.rows.assign(rows, {});
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                report_.rows[row] << QString("r%1c%2").arg(row).arg(column);
        }
        report_.rowHeights.assign(rows, 298);
        report_.columns.assign(columns, {998});
    }

    void LayOut(const std::optional<HeldPage>& held = {})
    {
        printout_ = LayOutPages(report_, {setup_, Letter, metrics_}, held, events_);
    }

    /// The page, counted from 1, of each time that `text` is printed.
    std::vector<int> PagesOf(const QString& text) const
    {
        std::vector<int> pages;
        // Adds the page number once per occurrence: a text printed twice on page 1 gives 1, 1, and
        // one never printed gives an empty list.
        for (int page = 0; page < std::ssize(printout_.pages); ++page)
            pages.insert(pages.end(), std::ranges::count(printout_.pages[page].texts, text, &PrintedText::text),
                         page + 1);
        return pages;
    }

    // The text must have been printed, as at() throws on an empty list of pages.
    PrintedText First(const QString& text) const
    {
        const std::vector<PrintedText>& texts = printout_.pages.at(PagesOf(text).at(0) - 1).texts;
        return *std::ranges::find(texts, text, &PrintedText::text);
    }

    QPointF Place(const QString& text) const { return First(text).topLeft; }

    Typewriter metrics_;
    PageSetup setup_;
    PrintedReport report_{.date = "1/2/26", .fileName = "team.sts", .heading = "Title\n", .padding = 30};
    LayoutEvents events_;
    Printout printout_;
};

// The date ends at the right margin: 12240 - 720 - 600 = 10920. The title is centered at 6120 -
// 250, and the four columns of 1000 start at (12240 - 4000) / 2 = 4120. In row 1 a left cell
// starts 30 twips in, a right one ends 30 before its edge (7118 - 30 - 400 = 6688), and a centered
// one has 299 on each side.
TEST_F(PageLayoutTest, PlacesPageTextHeadingCellsAndKey)
{
    UseGrid(2, 4);
    report_.alignment = Qt::AlignHCenter;
    report_.key = "Key";
    report_.columns[0].alignment = report_.columns[2].alignment = Qt::AlignRight;
    report_.columns[3].alignment = Qt::AlignHCenter;
    LayOut();

    const std::pair<const char*, QPointF> places[] = {
        {"1/2/26", {10920, 560}}, {"Title", {5870, 920}}, {"r0c0", {4140, 1271}}, {"r1c1", {5150, 1571}},
        {"r1c2", {6688, 1571}},   {"r1c3", {7419, 1571}}, {"Key", {5970, 2218}}};
    for (const auto& [text, place] : places)
        EXPECT_EQ(Place(text), place) << text << ": " << Place(text).x() << ", " << Place(text).y();
    EXPECT_THAT(printout_.pages.at(0).lines, testing::Contains(QLineF(4120, 1818, 8118, 1818)));
    // Two rows and four columns take three horizontal and five vertical lines.
    EXPECT_EQ(printout_.pages[0].lines.size(), 8);
}

// A row or column of 10 twips prints no text but still takes up its 10. The texts left are the
// date, the title and the four cells outside the hidden row and column.
TEST_F(PageLayoutTest, WithoutLinesColumnsTouchAndHiddenOnesKeepTheirPlace)
{
    UseGrid(3, 3);
    report_.gridLines = false;
    report_.columns[1].width = report_.rowHeights[1] = 10;
    LayOut();
    EXPECT_THAT(printout_.pages.at(0).lines, testing::IsEmpty());
    EXPECT_EQ(printout_.pages[0].texts.size(), 2 + 4);
    EXPECT_EQ(Place("r2c2") - Place("r0c0"), QPointF(998 + 10 + 10, 298 + 10));
}

TEST_F(PageLayoutTest, RowsReachAsLowAsTheBottomMarginBelowTheTopStripButNeverPastTheBottomOne)
{
    // The lowest point is the paper's height less the bottom margin plus the strip, but no more
    // than the height less the strip. A margin of .25 with a strip of 360 would give 15840, so the
    // limit is 15480.
    const struct {
        double strip;
        const char* bottom;
        double lowest;
    } cases[] = {
        {360, ".5", 15840 - 720 + 360}, // where the strip below lies as well
        {360, "1", 15840 - 1440 + 360}, // above it
        {360, ".25", 15840 - 360},      // the strip below
        {200, ".3", 15840 - 432 + 200}, // above it
        {200, ".2", 15840 - 200},       // the strip below
        {0, ".5", 15840 - 720},         // a printer that reaches the paper's edge
    };
    setup_.header = PageHeader::None;
    UseGrid(3, 2);
    report_.heading = "Title";
    for (const auto& [strip, bottom, lowest] : cases) {
        const Paper paper{Letter.size, {360, strip}, 2};
        setup_.margins[PageSetup::Bottom] = bottom;
        EXPECT_EQ(BottomLimit(setup_, paper), lowest) << strip << ", " << bottom;
        // Rows 0 and 1 take 1020 to 1620, each with its line.
        for (const auto& [height, page] : {std::pair{lowest - 1620 - 1, 1}, {lowest - 1620, 2}}) {
            // One twip decides: a row that ends just above the limit stays, and one that would end
            // on it goes to page 2.
            report_.rowHeights[2] = static_cast<int>(height);
            printout_ = LayOutPages(report_, {setup_, paper, metrics_}, {}, events_);
            EXPECT_THAT(PagesOf("r2c1"), ElementsAre(page)) << strip << ", " << bottom << ": " << height;
            // The count starts its rows at the top margin, without the heading.
            const std::vector<int> heights{300, static_cast<int>(lowest - 1020) - (page == 1 ? 1 : 0)};
            EXPECT_EQ(EstimatePages({}, heights, setup_, paper, {}).down, page) << strip << ", " << bottom;
        }
    }
}

// Seventy heading lines end at 720 + 14000, so the first two rows take 14820 to 15420 and stay
// above 15480. With 71 lines row 0 alone would end at 15320 and still fit, but row 1 would not,
// and so both move on.
TEST_F(PageLayoutTest, TheColumnHeadingsNeverStandAloneAtThePageFoot)
{
    setup_.header = PageHeader::None;
    UseGrid(2, 2);
    // Row 0 starts 100 twips below the last line of the heading, and rows 0 and 1 take 300 twips each.
    const struct {
        int lines;
        int page;
    } cases[] = {{70, 1}, {71, 2}};
    for (const auto& [lines, page] : cases) {
        report_.heading = QString("note\r").repeated(lines);
        LayOut();
        EXPECT_THAT(PagesOf("note"), testing::Each(1)) << lines;
        EXPECT_THAT(PagesOf("r0c1"), ElementsAre(page)) << lines;
        EXPECT_THAT(PagesOf("r1c1"), ElementsAre(page)) << lines;
    }
}

TEST_F(PageLayoutTest, ABlockTakesColumnsWhileTheyFillNoMoreThanThePageWidth)
{
    std::vector<std::pair<int, int>> narrowed;
    events_.narrowed = [&](int column, int width) { narrowed.emplace_back(column, width); };
    // Widths and their lines may add up to exactly 10800, as in 1000 + 4900 + 4900. A first column
    // can keep 10798, and one beside the repeated names 10800 - 1000 - 2 = 9798. At that very
    // width the narrowing is already reported, although the width stays the same.
    const struct {
        std::vector<int> widths;
        int blocks;
        std::vector<std::pair<int, int>> narrowed;
    } cases[] = {
        // The page is 10800 twips wide, and each column takes a pixel of 2 more than its width.
        {{998, 4898, 4898}, 1, {}},
        {{998, 4898, 4899}, 2, {}},
        {{10797, 998}, 2, {}},
        {{10798, 998}, 2, {{0, 10798}}},
        {{10799, 998}, 2, {{0, 10798}}},
        {{998, 9798, 998}, 2, {}},
        // Beside the repeated names, which take 1000.
        {{998, 5000, 9797}, 2, {}},
        {{998, 5000, 9798}, 2, {{2, 9798}}},
        {{998, 5000, 9900}, 2, {{2, 9798}}},
    };
    for (const auto& [widths, blocks, narrowedColumns] : cases) {
        UseGrid(2, static_cast<int>(widths.size()));
        for (std::size_t column = 0; column < widths.size(); ++column)
            report_.columns[column].width = widths[column];
        // The callback appends to this list, so it is emptied before each case.
        narrowed.clear();
        LayOut();
        // The blocks stand one below the other on the page.
        std::set<double> tops;
        // Row 1 has one height within a block, so the number of different heights is the number of
        // blocks.
        for (const PrintedText& text : printout_.pages.at(0).texts) {
            if (text.text.startsWith("r1c"))
                tops.insert(text.topLeft.y());
        }
        EXPECT_EQ(std::ssize(tops), blocks) << widths[0] << ", " << widths[1] << ", " << widths.back();
        EXPECT_EQ(narrowed, narrowedColumns) << widths[0] << ", " << widths[1] << ", " << widths.back();
    }
}

// Row 0 starts at 1220 and 47 rows take 14100, so row 47 starts at 15320 and would end at 15618,
// below the limit of 15480. The column headings are repeated above it on page 2.
TEST_F(PageLayoutTest, ALastRowThatDoesNotFitGetsANumberedPageOfItsOwn)
{
    setup_.header = PageHeader::PageNumber;
    UseGrid(48, 2);
    LayOut();
    EXPECT_THAT(PagesOf("r46c1"), ElementsAre(1));
    EXPECT_THAT(PagesOf("r47c1"), ElementsAre(2));
    EXPECT_THAT(PagesOf("r0c1"), ElementsAre(1, 2));
    EXPECT_THAT(PagesOf("Page 1"), ElementsAre(1));
    EXPECT_THAT(PagesOf("Page  2"), ElementsAre(2));

    setup_ = {.header = PageHeader::FileName, .headingsOnAllPages = false};
    LayOut();
    EXPECT_THAT(PagesOf("r0c1"), ElementsAre(1));
    EXPECT_THAT(PagesOf("team.sts"), ElementsAre(1));
    // With neither header nor headings on page 2, the row starts at the top margin. Its text
    // stands 51 lower: 2 for the line and half of the 98 left over from 298 - 200.
    EXPECT_EQ(Place("r47c0").y(), 720 + 51);

    // Row 47 starts 160 twips above the lowest that a row may reach; a row that would end there goes on.
    for (const auto& [height, page] : {std::pair{159, 1}, {160, 2}}) {
        report_.rowHeights[47] = height;
        LayOut();
        EXPECT_THAT(PagesOf("r47c1"), ElementsAre(page)) << height;
    }
}

// Twelve columns of 1000 do not fit into 10800, so columns 10 and 11 form a second block beside
// the repeated names, at 720 + 1000 + 30 = 1750. Five rows leave room for that block below the
// first, after a gap of 200, unless the page break is on without the paper miser. Thirty rows do
// not, so it starts a page.
TEST_F(PageLayoutTest, ColumnBlocksAreStackedOrStartAPage)
{
    const struct {
        int rows;
        bool pageBreak, paperMiser;
        int page;
        double top;
    } cases[] = {{5, true, false, 2, 1220},
                 {5, true, true, 1, 1220 + 1498 + 200},
                 {5, false, false, 1, 1220 + 1498 + 200},
                 {30, true, true, 2, 720 + 400}};
    for (const auto& [rows, pageBreak, paperMiser, page, top] : cases) {
        setup_ = {.header = PageHeader::PageNumber, .pageBreak = pageBreak, .paperMiser = paperMiser};
        UseGrid(rows, 12);
        LayOut();
        EXPECT_THAT(PagesOf("r1c0"), ElementsAre(1, page));
        EXPECT_THAT(PagesOf("r0c10"), ElementsAre(page));
        EXPECT_EQ(Place("r0c10"), QPointF(1750, top + 51));
        EXPECT_EQ(PagesOf("Page  2").size(), page - 1);
    }
    setup_.namesOnAllPages = false;
    LayOut();
    EXPECT_THAT(PagesOf("r1c0"), ElementsAre(1));
}

// Sixty rows spread the wide column over several pages, yet its narrowing is reported once.
TEST_F(PageLayoutTest, AColumnWiderThanThePageIsNarrowedOnceAndLeavesRoomForTheOthers)
{
    std::vector<std::pair<int, int>> narrowed;
    events_.narrowed = [&](int column, int width) { narrowed.emplace_back(column, width); };
    UseGrid(60, 3);
    report_.columns[1].width = 20000;
    LayOut();
    EXPECT_THAT(narrowed, ElementsAre(std::pair(1, 9798)));

    narrowed.clear();
    UseGrid(2, 3);
    report_.columns[0].width = 20000;
    LayOut();
    EXPECT_THAT(narrowed, ElementsAre(std::pair(0, 10798)));
    // A first column as wide as the page leaves nothing beside it, so the next block starts at the
    // left margin without the names.
    EXPECT_EQ(Place("r1c1").x(), 750);
}

// The first text is 1400 wide and runs on into the empty cell beside it at full width. The others
// have a neighbor and get 958 twips: 1100 is squeezed to fit, and the longest is first cut to 15
// characters, with the ellipsis among them, and then squeezed.
TEST_F(PageLayoutTest, ATextTooWideForItsCellNeverRunsIntoAnother)
{
    UseGrid(1, 5);
    report_.rows[0] = {"runs on and on", "", "is squeezed", "is far too long to be squeezed", "x"};
    LayOut();
    EXPECT_EQ(First("runs on and on").squeeze, 1);
    EXPECT_DOUBLE_EQ(First("is squeezed").squeeze, 958. / 1100);
    EXPECT_DOUBLE_EQ(First("is far too lon…").squeeze, 958. / 1500);
}

// Eighty notes fill more than one page, so the table starts on the second. The run of x in the key
// moves to a new line as a whole instead of being split.
TEST_F(PageLayoutTest, LongHeadingsAndKeysWrapAndGoOnToANewPage)
{
    UseGrid(2, 2);
    const QString line = QString("word ").repeated(18);
    report_.heading = line + "rest\r\n" + QString("note\r").repeated(80);
    report_.key = line.left(85) + QString(30, u'x') + QString("\nkey").repeated(70);
    LayOut();

    EXPECT_EQ(Place("rest").y() - Place(line).y(), 200);
    EXPECT_EQ(Place(QString(30, u'x')).x(), 720);
    EXPECT_EQ(PagesOf("note").size(), 80);
    EXPECT_THAT(PagesOf("r1c1"), ElementsAre(2));
    EXPECT_EQ(PagesOf("key").size(), 70);
    for (const PrintedPage& page : printout_.pages)
        EXPECT_LE(page.texts.back().topLeft.y() + 200, 15480);
}

// Side margins of 5 and 5 inches exceed the 8.5 of the paper, and 10 and 1 use up its height of
// 11. The last setup leaves rows 7200 to 7992, less than the row of 900 needs; it must still be
// printed once, or the layout would go on to new pages forever.
TEST_F(PageLayoutTest, MarginsWithoutRoomAreRefusedAndTightOnesStillComeToAnEnd)
{
    UseGrid(4, 2);
    setup_.margins = {"5", "5", ".5", ".5"};
    EXPECT_THROW(LayOut(), FileError);
    setup_.margins = {".5", ".5", "10", "1"};
    EXPECT_THROW(LayOut(), FileError);

    setup_.margins = {".5", ".5", "5", "5.7"};
    report_.rowHeights[2] = 900;
    LayOut();
    for (const char* cell : {"r1c1", "r2c1", "r3c1"})
        EXPECT_EQ(PagesOf(cell).size(), 1);
}

// The held page gives the left edge for the text and the height already used. The rule lies 4
// twips below that height, and the page's date is not printed again.
TEST_F(PageLayoutTest, AReportGoesOnBelowARuleAtTheHeldPagesLeftMargin)
{
    UseGrid(2, 2);
    LayOut(HeldPage{1000, 5000});
    EXPECT_EQ(printout_.pages.at(0).lines.at(2), QLineF(360, 5004, 11158, 5004));
    EXPECT_EQ(Place("Title"), QPointF(1000, 5206));
    EXPECT_THAT(PagesOf("1/2/26"), testing::IsEmpty());
    // From the title's top it is 300 to the table, 598 through two rows and 200 beyond.
    EXPECT_EQ(printout_.end.y, 5206 + 300 + 598 + 200);

    const double lowest = 15480 - 360 - 200 - 596;
    EXPECT_TRUE(FitsOnHeldPage(report_, {setup_, Letter, metrics_}, {720, lowest - 1}));
    EXPECT_FALSE(FitsOnHeldPage(report_, {setup_, Letter, metrics_}, {720, lowest}));
}

// The progress callback refuses at 25 percent. The cells placed up to then stay in the printout,
// and the key is not reached.
TEST_F(PageLayoutTest, CancelKeepsWhatIsLaidOut)
{
    UseGrid(2, 3);
    report_.key = "Key";
    events_.progress = [](LayoutEvents::Pass, int percent, int) { return percent < 25; };
    LayOut();
    EXPECT_TRUE(printout_.cancelled);
    EXPECT_EQ(printout_.pages.at(0).texts.back().text, "r1c0");
}

// 200 twips are .1388 inch, cut to .13, and 360 are .25. Text that is no number gets the least
// margin, while ".250" is enough and keeps its spelling.
TEST(PrintArea, MarginsAreRaisedToThePrintersOwnCutToHundredths)
{
    const Paper paper{{12240, 15840}, {200, 360}};
    EXPECT_THAT(WithinReach({.margins = {"x", ".13", ".1", ".250"}}, paper).margins,
                ElementsAre(".13", ".13", ".25", ".250"));
}

TEST(PrintArea, ThePageCountNarrowsWideColumnsAndStartsFromAHeldPage)
{
    // Rows start at 720, and none may reach 15480: 40 rows of 360 fill a page, and 39 one that is held at 720.
    std::vector widths{5400, 5400, 10798, 50};
    // One row more than two full pages, which makes three pages down. The estimate also writes the
    // narrowed width back into the caller's list.
    const std::vector heights(2 * 40 + 1, 360);
    EXPECT_EQ(EstimatePages(widths, heights, {}, Letter, {}), (PageCount{3, 3}));
    EXPECT_THAT(widths, ElementsAre(5400, 5400, 10700, 50));

    const std::span<const int> page = std::span(heights).first(40);
    EXPECT_EQ(EstimatePages({}, page, {}, Letter, {}).down, 1);
    EXPECT_EQ(EstimatePages({}, std::span(heights).first(80), {}, Letter, {}).down, 2);
    EXPECT_EQ(EstimatePages({}, page, {}, Letter, HeldPage{720, 720}).down, 2);
    EXPECT_EQ(EstimatePages({}, page.first(39), {}, Letter, HeldPage{720, 720}).down, 1);
}

TEST(ColumnChart, ChartsTheNamedRowsAndGroupsSmallValues)
{
    const Table table{{"Name", "K"},   {"Ann", ".6"}, {"Bea", "8 x"}, {" ", "5"},       {"Cy", ".6"},
                      {"Others", "0"}, {"Di", "-12"}, {"TOTAL", "9"}, {"Subtotal", "7"}};
    // Row 0 holds the headings and gives no point, nor does a row with a blank name. "8 x" counts
    // as 8. With a least value of 1, the .6 of Ann and of Cy are joined in an added "Others" of
    // 1.2, while the table's own "Others" row keeps its 0.
    const std::pair<ChartedCells, std::vector<ChartPoint>> cases[] = {
        {{1, 0, 2}, {{"Ann", .6}, {"Bea", 8}}},
        {{1, 2, 2}, {{"Bea", 8}}},
        {{1, 0, 0}, {}},
        {{1, 6, 8}, {{"Di", -12}, {"TOTAL", 9}}},
        {{1, 7, 8, false}, {{"TOTAL", 9}, {"Subtotal", 7}}},
        {{1, 1, 5, true, 1}, {{"Bea", 8}, {"Others", 0}, {"Others", 1.2}}},
        {{0, 1, 2, true, 1}, {}}};
    for (const auto& [cells, points] : cases)
        EXPECT_EQ(ColumnPoints(table, cells), points) << cells.firstRow << " to " << cells.lastRow;
}

} // namespace
} // namespace volley
