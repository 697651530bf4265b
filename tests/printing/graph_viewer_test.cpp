/*
 * Opens the chart window on a column of the kills report and checks what the chart was given to
 * draw, without looking at pixels except when printing. Data flows from the grid selection through
 * the toolbar into the chart's content, which Points, Titles and Drawn read back. Some buttons
 * read the selection afresh and others only change the look, so the order of selecting and
 * clicking matters.
 */
#include "controls/chart.h"
#include "report_test.h"

namespace volley {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

// Every test starts with the chart already drawn from the Kills column, sorted from the highest
// value down.
class GraphViewerTest : public ReportTest {
protected:
    GraphViewerTest()
    {
        ShowKills();
        // A block is top row, left column, bottom row, right column. This one is column 2 from the
        // heading in row 0 to the totals in row 5.
        Cells().Select({0, 2, 5, 2});
        Menu("mnuGraph");
    }

    static const ChartContent& Drawn() { return Find<Chart>("frmVexloGraph/Xgraph").Content(); }

    // Joins the points as "label=value" in drawing order, so one comparison covers names, values
    // and sorting.
    static QString Points()
    {
        QStringList points;
        for (const ChartPoint& point : Drawn().points)
            points << point.label + u'=' + QString::number(point.value);
        return points.join(u' ');
    }

    static QStringList Titles() { return {Drawn().title, Drawn().leftTitle, Drawn().bottomTitle}; }

    /// What the ink covers of the page that this ribbon prints, in pixels, and whether any of it is coloured.
    std::pair<QRect, bool> PrintWith(const QString& ribbon)
    {
        // The dialog has to be announced before the click that opens it.
        ExpectDialog(PrintDialog, SaveAsPdf("chart.pdf"));
        Click("frmVexloGraph/" + ribbon);
        const QImage page = PdfPicture("chart.pdf");
        QRect inked;
        for (int y = 0; y < page.height(); ++y) {
            // Pixels with a grey value below 200 count as ink and widen the box. Uniting with an
            // empty rectangle leaves it as it was, so paler pixels have no effect.
            for (int x = 0; x < page.width(); ++x)
                inked |= qGray(page.pixel(x, y)) < 200 ? QRect(x, y, 1, 1) : QRect();
        }
        return {inked, !page.allGray()};
    }
};

TEST_F(GraphViewerTest, ChartsTheSelectedColumnAndFollowsItsToolbar)
{
    EXPECT_EQ(Points(), "Ann=30 Bea=20 Cy=20 Di=3");
    EXPECT_THAT(Titles(), ElementsAre("Tigers Season (Kills)", "Kills", "Name"));
    EXPECT_EQ(Drawn().type, ChartType::Bar3D);

    // The totals join as a point of their own: 30 + 20 + 20 + 3 = 73.
    Click("TeamTotals3D1_0");
    EXPECT_THAT(Points(), Holds("Totals=73"));
    // A pie has no axes, so both axis titles are empty while the chart title stays.
    Choose("cmbSort_1", "Pie - 2D");
    EXPECT_EQ(Drawn().type, ChartType::Pie2D);
    EXPECT_THAT(Titles(), ElementsAre("Tigers Season (Kills)", "", ""));

    // Selecting alone draws nothing. The label button keeps the old points, and only the legend
    // button reads the new cell, Bea's 9 aces.
    Cells().Select({2, 3, 2, 3});
    Click("Label3D1");
    EXPECT_FALSE(Drawn().labels);
    EXPECT_THAT(Points(), Holds("Ann=30"));
    Click("Legend3D1");
    EXPECT_TRUE(Drawn().legend);
    EXPECT_EQ(Points(), "Bea=9");

    Click("frmVexloGraph/GroupEdit3D1_0");
    EXPECT_FALSE(Frame().IsOpen(WindowId::GraphViewer));
}

TEST_F(GraphViewerTest, EachTypeInTheListDrawsItsOwnChart)
{
    EXPECT_THAT(Items("cmbSort_1"), ElementsAre("Pie - 2D", "Pie - 3D", "Bar - 2D", "Bar - 3D", "Line", "Area"));
    EXPECT_EQ(Text("cmbSort_1"), "Bar - 3D");
    const std::pair<const char*, ChartType> types[] = {{"Pie - 2D", ChartType::Pie2D}, {"Pie - 3D", ChartType::Pie3D},
                                                       {"Bar - 2D", ChartType::Bar2D}, {"Bar - 3D", ChartType::Bar3D},
                                                       {"Line", ChartType::Line},      {"Area", ChartType::Area}};
    for (const auto& [text, type] : types) {
        Choose("cmbSort_1", text);
        EXPECT_EQ(Drawn().type, type) << text;
    }
}

TEST_F(GraphViewerTest, OfSeveralColumnsTheLeftmostIsCharted)
{
    // Columns 1 to 3 are selected. After the message the selection itself shrinks to column 1, and
    // rows 1 and 2 stay.
    Cells().Select({1, 1, 2, 3});
    ExpectMessage("Only one column at a time can be plotted", QMessageBox::Ok, "Data Out of Range");
    Click("Chart3D1");
    EXPECT_EQ(Points(), "Ann=11 Bea=12");
    EXPECT_EQ(Cells().Selection(), (Block{1, 1, 2, 1}));
    EXPECT_EQ(ViewerStatus(), "You can't graph column one");
}

TEST_F(GraphViewerTest, ChoosingAColumnSortsByItUnlessItIsTheFirstOrSortingIsOff)
{
    EXPECT_THAT(Items("cmbSort_0"), ElementsAre("No", "Kills", "Aces"));
    // This is the first column on offer, so the rows keep their order. A sort from the highest
    // down would have put Di=14 in front.
    Choose("cmbSort_0", "No");
    EXPECT_EQ(Points(), "Ann=11 Bea=12 Cy=13 Di=14");
    Choose("cmbSort_0", "Aces");
    EXPECT_EQ(Points(), "Bea=9 Di=6 Cy=4 Ann=1");
    EXPECT_EQ(Text("cmbSort_0"), "Aces");

    // With sorting off, the rows stay as Aces left them, and only the values change to Kills.
    Click("TeamTotals3D1_1");
    EXPECT_EQ(Text("frmVexloGraph/panelStatus"), "Automatic stat sorting is disabled");
    // The star shows up in the chart title, but the list and the axis title go without it.
    Cells().SetText(0, 2, "*Kills");
    Choose("cmbSort_0", "Kills");
    EXPECT_EQ(Points(), "Bea=20 Di=3 Cy=20 Ann=30");
    EXPECT_THAT(Titles(), ElementsAre("Tigers Season (*Kills)", "Kills", "Name"));
}

TEST_F(GraphViewerTest, ItsSortTakesInTheLastPlayerOfAReportCutShort)
{
    // There is no totals row here, so the last row is a player. A sort that always spared the last
    // row would leave Bea=26 at the end.
    ShowReport({.subject = "TEAM",
                .heading = {"Tigers Season"},
                .rows = {{"Name", "No", "Kills"},
                         {"Dana", "4", "16"},
                         {"Hana", "5", "21"},
                         {"Gia", "6", "30"},
                         {"Bea", "7", "26"}}});
    Choose("frmVexloGraph/cmbSort_0", "Kills");
    EXPECT_EQ(Points(), "Gia=30 Bea=26 Hana=21 Dana=16");
}

TEST_F(GraphViewerTest, TheColumnListFollowsAnotherReport)
{
    Choose("cmbSort_0", "Aces");
    // Aces is missing from this report, so the list can't keep it as its choice.
    ShowReport({.subject = "TEAM", .rows = {{"Name", "No", "Digs"}, {"Ann", "11", "8"}}});
    EXPECT_THAT(Items("frmVexloGraph/cmbSort_0"), ElementsAre("No", "Digs"));
    EXPECT_EQ(Text("frmVexloGraph/cmbSort_0"), "Sort By");
}

TEST_F(GraphViewerTest, GroupBelowIsTypedOrSteppedAndCountsFromTheNextDrawing)
{
    const char* box = "frmVexloGraph/txtAverages_0";
    const char* spin = "frmVexloGraph/VScroll1_0";
    Step(spin, 2);
    EXPECT_EQ(Text(box), "-8");
    // The arrow keys move by 50: -5 drops to -55, and 940 rises to 990, where the second Up has no
    // effect.
    Fill(box, "-5");
    Press(Qt::Key_Down);
    EXPECT_EQ(Text(box), "-55");
    Fill(box, "940");
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    EXPECT_EQ(Text(box), "990");
    Fill(box, "20.6");
    EXPECT_EQ(Text(box), "21");

    EXPECT_THAT(Points(), Not(Holds("Others")));
    // Values below 21 are put together: Bea 20 + Cy 20 + Di 3 = 43. With 1500 all four fall below
    // the limit and make 73.
    Click("Chart3D1");
    EXPECT_EQ(Points(), "Ann=30 Others=43");
    Fill(box, "1500");
    Click("Chart3D1");
    EXPECT_EQ(Points(), "Others=73");
}

TEST_F(GraphViewerTest, TheSettingsUnderTheChartSetTitlesFontsAndGridLines)
{
    DoubleClick("Xgraph");
    EXPECT_FALSE(IsShown("Xgraph"));
    // The title has 81 characters. The message is cancelled, and the first 80 are kept.
    ExpectMessage("Chart text is limited to 80 characters", QMessageBox::Cancel, "Graphic Viewer Error");
    Fill("txtChartTitle_0", QString(81, u'a'));
    Fill("txtChartTitle_2", "Player");
    Click("Option1_2");
    Click("optsize_2");
    Click("chkGrid_0");
    Click("Command1");

    EXPECT_TRUE(IsShown("Xgraph"));
    EXPECT_THAT(Titles(), ElementsAre(QString(80, u'a'), "Kills", "Player"));
    EXPECT_EQ(Drawn().font, ChartFont::Modern);
    EXPECT_EQ(Drawn().titleSize, 200);
    Click("Chart3D1");
    EXPECT_FALSE(Drawn().horizontalGrid);
    EXPECT_TRUE(Drawn().verticalGrid);
}

TEST_F(GraphViewerTest, PrintsInsideTheMarginsInColourOrHatched)
{
    Settings().margins = {"1", ".5", "2", ".5"};
    // In pixels at 96 to the inch on a Letter sheet: left 1 inch = 96, top 2 inches = 192, width
    // 8.5 - 1 - .5 = 7 inches = 672, height 11 - 2 - .5 = 8.5 inches = 816.
    const QRect margins(96, 192, 672, 816);
    EXPECT_EQ(PrintWith("GroupEdit3D1_1"), std::pair(margins, true));
    EXPECT_THAT(PdfText("chart.pdf"), AllOf(Holds("Tigers Season (Kills)"), Holds("Bea")));

    // The hatched print fills the width between the margins but keeps the height the chart has on
    // screen.
    const int height = Find("Xgraph").height();
    DoubleClick("Xgraph");
    Click("optBorder_2");
    EXPECT_EQ(PrintWith("GroupEdit3D1_2"), std::pair(QRect(96, 192, 672, height), false));
    // Without ink along the left margin at 96, the first ink lies further in.
    Click("optBorder_0");
    EXPECT_GT(PrintWith("GroupEdit3D1_2").first.left(), 100);
}

TEST_F(GraphViewerTest, AFailedChartPrintIsReportedAndLeavesTheChartAsItWas)
{
    // Compared after the failure, as the chart must not be left at a size meant for paper.
    const QSize size = Find("Xgraph").size();
    ExpectDialog(PrintDialog, SaveAsPdf("gone/chart.pdf"));
    ExpectError(ErrorNumber::Printer);
    Click("frmVexloGraph/GroupEdit3D1_1");
    EXPECT_TRUE(IsShown("Xgraph"));
    EXPECT_EQ(Find("Xgraph").size(), size);
}

} // namespace
} // namespace volley
