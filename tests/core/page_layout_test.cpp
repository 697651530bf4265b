#include "core/files/file_error.h"
#include "core/reports/column_chart.h"
#include "core/reports/page_layout.h"
#include "core/reports/print_area.h"
#include "support/folder_test.h"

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
        for (int page = 0; page < std::ssize(printout_.pages); ++page)
            pages.insert(pages.end(), std::ranges::count(printout_.pages[page].texts, text, &PrintedText::text),
                         page + 1);
        return pages;
    }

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
    EXPECT_EQ(printout_.pages[0].lines.size(), 8);
}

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

TEST_F(PageLayoutTest, ALastRowThatDoesNotFitGetsANumberedPageOfItsOwn)
{
    setup_.header = PageHeader::PageNumber;
    UseGrid(47, 2);
    LayOut();
    EXPECT_THAT(PagesOf("r45c1"), ElementsAre(1));
    EXPECT_THAT(PagesOf("r46c1"), ElementsAre(2));
    EXPECT_THAT(PagesOf("r0c1"), ElementsAre(1, 2));
    EXPECT_THAT(PagesOf("Page 1"), ElementsAre(1));
    EXPECT_THAT(PagesOf("Page  2"), ElementsAre(2));

    setup_ = {.header = PageHeader::FileName, .headingsOnAllPages = false};
    LayOut();
    EXPECT_THAT(PagesOf("r0c1"), ElementsAre(1));
    EXPECT_THAT(PagesOf("team.sts"), ElementsAre(1));
    EXPECT_EQ(Place("r46c0").y(), 720 + 51);

    // Row 46 starts 100 twips above the bottom margin; a row that would end on it goes on.
    for (const auto& [height, page] : {std::pair{99, 1}, {100, 2}}) {
        report_.rowHeights[46] = height;
        LayOut();
        EXPECT_THAT(PagesOf("r46c1"), ElementsAre(page)) << height;
    }
}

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
    EXPECT_EQ(Place("r1c1").x(), 750);
}

TEST_F(PageLayoutTest, ATextTooWideForItsCellNeverRunsIntoAnother)
{
    UseGrid(1, 5);
    report_.rows[0] = {"runs on and on", "", "is squeezed", "is far too long to be squeezed", "x"};
    LayOut();
    EXPECT_EQ(First("runs on and on").squeeze, 1);
    EXPECT_DOUBLE_EQ(First("is squeezed").squeeze, 958. / 1100);
    EXPECT_DOUBLE_EQ(First("is far too lon…").squeeze, 958. / 1500);
}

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
        EXPECT_LE(page.texts.back().topLeft.y() + 200, 15120);
}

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

TEST_F(PageLayoutTest, AReportGoesOnBelowARuleAtTheHeldPagesLeftMargin)
{
    UseGrid(2, 2);
    LayOut(HeldPage{1000, 5000});
    EXPECT_EQ(printout_.pages.at(0).lines.at(2), QLineF(360, 5004, 11158, 5004));
    EXPECT_EQ(Place("Title"), QPointF(1000, 5206));
    EXPECT_THAT(PagesOf("1/2/26"), testing::IsEmpty());
    EXPECT_EQ(printout_.end.y, 5206 + 300 + 598 + 200);

    const double lowest = 15120 - 360 - 200 - 596;
    EXPECT_TRUE(FitsOnHeldPage(report_, {setup_, Letter, metrics_}, {720, lowest - 1}));
    EXPECT_FALSE(FitsOnHeldPage(report_, {setup_, Letter, metrics_}, {720, lowest}));
}

TEST_F(PageLayoutTest, CancelKeepsWhatIsLaidOut)
{
    UseGrid(2, 3);
    report_.key = "Key";
    events_.progress = [](LayoutEvents::Pass, int percent, int) { return percent < 25; };
    LayOut();
    EXPECT_TRUE(printout_.cancelled);
    EXPECT_EQ(printout_.pages.at(0).texts.back().text, "r1c0");
}

TEST(PrintArea, MarginsAreRaisedToThePrintersOwnCutToHundredths)
{
    const Paper paper{{12240, 15840}, {200, 360}};
    EXPECT_THAT(WithinReach({.margins = {"x", ".13", ".1", ".250"}}, paper).margins,
                ElementsAre(".13", ".13", ".25", ".250"));
}

TEST(PrintArea, ThePageCountNarrowsWideColumnsAndStartsFromAHeldPage)
{
    std::vector widths{5400, 5400, 10798, 50};
    const std::vector heights(2 * 39, 360);
    EXPECT_EQ(EstimatePages(widths, heights, {}, Letter, {}), (PageCount{3, 3}));
    EXPECT_THAT(widths, ElementsAre(5400, 5400, 10700, 50));

    const std::span<const int> few = std::span(heights).first(38);
    EXPECT_EQ(EstimatePages({}, few, {}, Letter, {}).down, 1);
    EXPECT_EQ(EstimatePages({}, few, {}, Letter, HeldPage{720, 720}).down, 2);
}

TEST(ColumnChart, ChartsTheNamedRowsAndGroupsSmallValues)
{
    const Table table{{"Name", "K"},   {"Ann", ".6"}, {"Bea", "8 x"}, {" ", "5"},       {"Cy", ".6"},
                      {"Others", "0"}, {"Di", "-12"}, {"TOTAL", "9"}, {"Subtotal", "7"}};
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
