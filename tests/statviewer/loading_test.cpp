/*
 * Loads reports into the viewer and checks the table, the headings, the tabs and the page files
 * PAGE1, PAGE2 and so on into which a report is split. Turning to another tab saves the edited
 * page to its page file first, and a page that cannot be saved is not left. The failure tests
 * block a file or cut a report short, and then check what is still shown and which file a later
 * save would write to.
 */
#include "statviewer/viewer_test.h"

namespace volley {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using LoadingTest = ViewerTest;

TEST_F(LoadingTest, ShowsEveryPieceOfAPageAndForgetsThePreviousReport)
{
    // A report of several pages comes first, so that anything left over from it would show up in
    // the checks below.
    ShowReport(ThreePages);
    ShowReport(OnePage, "pageant.sts");
    EXPECT_EQ(Text("cmbPlayers"), "TEAM");
    EXPECT_THAT(Items("cmbPlayers"), ElementsAre("Ann", "Bea", "Cy", "TEAM"));
    EXPECT_EQ(Text("txtStats_2"), "Season\n");
    EXPECT_EQ(Shown(), "Player,TA,K|Ann,20,3|Bea,4,9|Cy,15,5|Totals,39,17");
    EXPECT_EQ(Text("txtHeadings"), "K=Kills");
    EXPECT_EQ(Text("frmListbox/cmbSort"), "Sort by");
    EXPECT_THAT(Items("frmListbox/cmbSort"), ElementsAre("Player", "TA", "K"));
    EXPECT_EQ(Stats().FixedRows() + Stats().FixedCols(), 2);
    EXPECT_FALSE(IsShown("lblTabs_0"));
    EXPECT_EQ(Lines("PAGE1"), LinesOf(OnePage));
    // The page file of the earlier report is emptied, so its second page cannot turn up under the
    // new one.
    EXPECT_EQ(Bytes("PAGE2"), "");

    ShowReport("Roster|:end:");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Text("txtHeadings"), "");
    EXPECT_THAT(Items("frmListbox/cmbSort"), IsEmpty());
}

TEST_F(LoadingTest, LaysTheColumnsOutAndCarriesTheNameWidthOver)
{
    // The window must exist before a column width can be set on its grid.
    Viewer();
    Shared().definition.Set(ReportOption::AutoAdjustGrid, false);
    Stats().SetColWidth(0, 2345);
    ShowReport("S|:end:|Name,K,Notes,|Ann,1,long,");
    EXPECT_EQ(Stats().ColWidth(0), 2345);
    EXPECT_EQ(Shared().definition.nameColumnWidth, 2345);
    // With automatic adjustment off, the name column keeps the coach's width while the others are
    // still laid out. The column holding 1 is centred and the one holding a word is set left.
    EXPECT_EQ(Stats().ColWidth(1), 460);
    EXPECT_EQ(Stats().ColAlignment(1), Qt::AlignHCenter);
    EXPECT_EQ(Stats().ColAlignment(2), Qt::AlignLeft);
}

TEST_F(LoadingTest, TabsTurnThePagesAndKeepTheirChanges)
{
    ShowReport(ThreePages);
    EXPECT_EQ(Viewer().Path(), Path("PAGE1"));
    EXPECT_EQ(Text("lblTabs_1"), "Defense");
    EXPECT_FALSE(IsShown("lblTabs_2")) << "a page of nothing but totals";

    SortOn(1);
    Put("another team/tigers.tm", "");
    // The team folder changes while a page is edited. The page must still go back to the folder it
    // came from, or the sorted order would be missing on return.
    Shared().teamFolder = Path("another team/");
    Click("lblTabs_1");
    EXPECT_EQ(Shown(), "Player,D|Ann,4|Totals,4");
    EXPECT_EQ(Text("txtHeadings"), "D");
    Menu("mnuViewPage_1");
    // The sorted order was saved but the star was not, so the heading comes back plain.
    EXPECT_EQ(Shown(), "Player,K|Bea,2|Ann,1|Totals,3");
    EXPECT_TRUE(Frame().Close(WindowId::StatViewer)) << "nothing is left to save";
}

TEST_F(LoadingTest, APageSavedElsewhereStillReachesItsPageFile)
{
    ShowReport(ThreePages);
    SortOn(1);
    // After the save under another name, the page must still be written to PAGE1, as the tabs read
    // from there.
    ExpectFileDialog("mine.sts");
    Menu("mnuSave_2");
    Click("lblTabs_1");
    Click("lblTabs_0");
    EXPECT_EQ(Shown(), "Player,K|Bea,2|Ann,1|Totals,3");
}

TEST_F(LoadingTest, APageThatCannotBeWrittenIsNotLeft)
{
    ShowReport(ThreePages);
    SortOn(1);
    Obstruct("PAGE1");
    ExpectMessage("");
    ExpectMessage("Ok to Save Changes to " + Path("PAGE1"), QMessageBox::Cancel);
    Click("lblTabs_1");
    // The star is still there because the page was never left and read again.
    EXPECT_EQ(Shown(), "Player,*K|Bea,2|Ann,1|Totals,3");
}

TEST_F(LoadingTest, OpenStopsUnlessTheEditedReportIsSavedOrGivenUp)
{
    WriteLines(Path("other.sts"), LinesOf("Other|:end:|A,B,"));
    ShowReport(OnePage, "report1.sts");
    // The file is picked before the question about the edited report. For report1.sts, Yes asks
    // for a name, and dismissing that dialog counts as not saved, so the old report stays.
    const auto open = [&](QMessageBox::StandardButton answer) {
        ExpectFileDialog("other.sts");
        ExpectMessage("Ok to Save Changes to " + Path("report1.sts"), answer);
        if (answer == QMessageBox::Yes)
            ExpectFileDialog(std::nullopt);
        Menu("mnuOpen_0");
        return Text("cmbPlayers");
    };
    EXPECT_EQ(open(QMessageBox::Cancel), "TEAM");
    EXPECT_EQ(open(QMessageBox::Yes), "TEAM");
    EXPECT_EQ(open(QMessageBox::No), "Other");
}

TEST_F(LoadingTest, ThePageFilesOfAReportAreWrittenAsOneChange)
{
    ShowReport(ThreePages);
    // PAGE1 is the blocked file, but PAGE2 is the one compared: if one cannot be written, neither
    // may change.
    const QByteArray second = Bytes("PAGE2");
    Obstruct("PAGE1");
    ExpectError(ErrorNumber::PathAccess);
    ShowReport(OnePage, "pageant.sts");
    EXPECT_EQ(Bytes("PAGE2"), second) << "a page of one report beside those of another";
}

TEST_F(LoadingTest, AFailedLoadShowsWhatItCanAndNamesNoFile)
{
    ExpectError(ErrorNumber::PastEndOfFile);
    // The key is opened and never closed, so reading runs past the end. The table before it is
    // complete and is shown.
    ShowReport("S|H|:end:|P,K,|Ann,1,|:KEY:|never ended");
    EXPECT_EQ(Shown(), "P,K|Ann,1");
    // Without a path, Save has to ask for a name and cannot write the partial report over the full
    // file.
    EXPECT_EQ(Viewer().Path(), "");
    ExpectFileDialog(std::nullopt);
    Menu("mnuSave_1");

    ExpectError(ErrorNumber::FileNotFound);
    Viewer().LoadStatFile(Path("missing.sts"));
    EXPECT_EQ(Shown(), "");
    ExpectError(ErrorNumber::Overflow);
    // The heading and 32765 rows make 32766 rows, which is refused as an overflow with nothing
    // shown.
    ShowReport("S|:end:|P," + QString("|x,").repeated(32765));
    EXPECT_EQ(Shown(), "");
}

} // namespace
} // namespace volley
