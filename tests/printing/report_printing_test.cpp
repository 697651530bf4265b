/*
 * Prints reports to PDF files and reads back their words, pages and files, along with the messages
 * on the way. With pageBreak off, a printed sheet is held so that the next report can share it,
 * and its file appears only once the sheet is sent. PrintTo asks for a printer and so ends a job
 * that is under way, while ClickPrint carries on with that job. Many tests depend on this
 * difference, and on a target folder that doesn't exist to make sending fail.
 */
#include "frame/progress.h"
#include "report_test.h"

#include <QDir>

#include <map>

namespace volley {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

// Adds grids of any size, the two ways to print and a check for a held sheet.
class ReportPrintingTest : public ReportTest {
protected:
    /// Cells "r0c0" and so on.
    void ShowGrid(int rows, int columns)
    {
        ReportPage page{.subject = "TEAM", .heading = {"Big"}, .rows = Table(rows)};
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                page.rows[row] << QString("r%1c%2").arg(row).arg(column);
        }
        ShowReport(page);
        // Fits the columns to their texts, so that no cell is cut and each can be found as a whole
        // word.
        Frame().Printing().AutoAdjustGrid();
    }

    // Goes through the menu entry that opens the print dialog, where the file and the paper are
    // chosen.
    void PrintTo(const QString& file, const QPageLayout& sheet = Sheet())
    {
        ExpectDialog(PrintDialog, SaveAsPdf(file, sheet));
        Menu("frmListbox/mnuPrint_1");
    }

    // The button asks for a printer only when no job is open. During a job, a test must not
    // announce a dialog unless the held sheet has to go first.
    static void ClickPrint() { Click("Mainmenu/GroupEdit3D1_0"); }

    // Formfeed is offered in two menus, which have to agree. Either one then tells whether a sheet
    // is held.
    static bool OffersFormfeed()
    {
        EXPECT_EQ(IsShown("frmListbox/mnuPrint_3"), IsShown("mnuEjectPrint"));
        return IsShown("mnuEjectPrint");
    }
};

TEST_F(ReportPrintingTest, EveryCellOfALongWideReportIsPrintedOnceInsideTheMargins)
{
    constexpr int Rows = 90;
    constexpr int Columns = 30;
    ShowGrid(Rows, Columns);
    Settings().margins = {"1", ".75", ".5", ".25"};
    for (const QPageSize::PageSizeId size : {QPageSize::Letter, QPageSize::A4}) {
        for (const QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            const QPageLayout sheet = Sheet(size, orientation);
            // Sizes in points times 20 give 1440 units to the inch. The settings run left, right,
            // top, bottom, but QMarginsF takes left, top, right, bottom, so .5 inch (720) comes
            // before .75 inch (1080).
            const QRectF inside = QRectF({}, sheet.fullRect(QPageLayout::Point).size() * 20)
                                      .marginsRemoved(QMarginsF(1440, 720, 1080, 360));
            PrintTo("out.pdf", sheet);

            std::map<QString, int> printed;
            for (const PrintedWord& word : PdfWords("out.pdf")) {
                // The heading and other page text are passed over, since only cell names start
                // with "r".
                if (!word.text.startsWith(u'r'))
                    continue;
                ASSERT_TRUE(inside.contains(word.box)) << qPrintable(word.text);
                // Row 0 and column 0 are repeated on further pages, so only their cells may occur
                // more than once. "r10c" doesn't match "r0c", nor does "c10" end with "c0".
                const bool repeats = word.text.startsWith("r0c") || word.text.endsWith("c0");
                ASSERT_TRUE(++printed[word.text] == 1 || repeats) << qPrintable(word.text);
            }
            // The map holds each name once, so its size shows that none of the 90 * 30 = 2700
            // cells is missing.
            EXPECT_EQ(printed.size(), Rows * Columns);
        }
    }
    EXPECT_FALSE(OffersFormfeed());
    EXPECT_FALSE(IsShown("frmStatus"));
}

TEST_F(ReportPrintingTest, PrintsThePageTextTheHeadingAndAKeyThatIsShown)
{
    ShowReport({.subject = "TEAM", .heading = {"Tigers"}, .rows = {{"Name", "K"}, {"Ann", "5"}}, .key = "K=Kills"});
    // Puts the path of the report's file on the page, which the text below is searched for.
    Settings().header = PageHeader::FileName;
    Frame().Load<ViewerWindow>().ShowKey(true);
    PrintTo("out.pdf");
    EXPECT_THAT(PdfText("out.pdf"), AllOf(Holds(Path("shown.sts")), Holds("Tigers"), Holds("Ann 5"), Holds("K=Kills")));

    Frame().Load<ViewerWindow>().ShowKey(false);
    PrintTo("out.pdf");
    EXPECT_THAT(PdfText("out.pdf"), Not(Holds("K=Kills")));
}

TEST_F(ReportPrintingTest, LowMarginsAreRaisedAndAnOverWideColumnIsNarrowed)
{
    ShowKills();
    // Left, right and bottom lie below .25 and are raised to it. The top margin of 1 inch stays.
    Settings().margins = {"0", ".1", "1", ".2"};
    Cells().SetColWidth(2, 20000);
    Cells().SetColAlignment(2, Qt::AlignRight);
    ExpectDialog(PrintDialog, SaveAsPdf("out.pdf"));
    ExpectMessage("were too low for the selected printer and were adjusted automatically");
    ExpectMessage("A column could not be printed completly");
    ClickPrint();

    EXPECT_THAT(Settings().margins, ElementsAre(".25", ".25", "1", ".25"));
    // The sheet is 12240 wide, less two margins of 360, which leaves 11520. Column 0 is printed
    // beside every other column, so both must fit into that together.
    EXPECT_NEAR(Cells().ColWidth(0) + Cells().ColWidth(2), 11520, 4);
    EXPECT_EQ(Cells().ColAlignment(2), Qt::AlignLeft);
    EXPECT_THAT(PdfText("out.pdf"), Holds("Ann 30"));
}

TEST_F(ReportPrintingTest, MarginsThatLeaveNoRoomAreRefusedAndChangeNothing)
{
    ShowKills();
    // Left and right take 20 inches, more than the sheet has. The top margin of 0 would be raised
    // in a print that goes ahead, so finding it unchanged shows that the refusal came first.
    Settings().margins = {"10", "10", "0", ".5"};
    const int width = Cells().ColWidth(1);
    ExpectDialog(PrintDialog, SaveAsPdf("out.pdf"));
    ExpectError(ErrorNumber::Printer);
    Menu("frmListbox/mnuPrint_1");
    EXPECT_FALSE(Has("out.pdf"));
    EXPECT_EQ(Settings().margins[PageSetup::Top], "0");
    EXPECT_EQ(Cells().ColWidth(1), width);
}

TEST_F(ReportPrintingTest, ALeaderReportAsksAboutTiesInTheHighlightedColumn)
{
    ShowKills();
    const auto printLeaders = [&](const char* rows, int column, const char* message = nullptr,
                                  QMessageBox::StandardButton answer = QMessageBox::Ok) {
        // Removes the file of the call before, so that a cancelled print is seen as "nothing" and
        // not as the old text.
        RemoveFile("out.pdf");
        Settings().leaderRows = rows;
        Cells().Select({1, column, 5, column});
        ExpectDialog(PrintDialog, SaveAsPdf("out.pdf"));
        if (message)
            ExpectMessage(message, answer);
        Menu("frmListbox/mnuPrint_2");
        return Has("out.pdf") ? PdfText("out.pdf") : "nothing";
    };
    // Bea and Cy both have 20 kills, so a report for the top 2 cuts between equals. Yes extends it
    // to 3, No stops after Bea, and Cancel prints nothing.
    const char* tie = "leader report range from 2 to 3 due to players with identical stats for Kills\r\rNote:";

    EXPECT_THAT(printLeaders("2", 2, tie, QMessageBox::Yes), AllOf(Holds("Cy"), Not(Holds("Di"))));
    EXPECT_THAT(printLeaders("2", 2, tie, QMessageBox::No), AllOf(Holds("Bea"), Not(Holds("Cy"))));
    EXPECT_EQ(printLeaders("2", 2, tie, QMessageBox::Cancel), "nothing");
    EXPECT_EQ(ViewerStatus(), "Printing a leader report for the top  2 Players");
    // No message is given for Aces, where the values 9, 6, 4 and 1 are all different.
    EXPECT_THAT(printLeaders("2", 3), AllOf(Holds("Bea"), Not(Holds("Cy"))));
    // Nine is more than the four players, so the whole report is printed, down to its totals.
    EXPECT_THAT(printLeaders("9", 2), Holds("Totals"));
    EXPECT_THAT(printLeaders("All", 2, "All players is currently selected"), Holds("Totals"));
}

TEST_F(ReportPrintingTest, TheLeadersOfAReportCutShortAreTakenFromAllItsPlayers)
{
    // The last row is a player and not the totals. By kills the order is Gia 30, Bea 26, Hana 21,
    // Dana 16, so three leaders leave out Dana alone.
    ShowReport({.subject = "TEAM",
                .heading = {"Tigers Season"},
                .rows = {{"Name", "Kills"}, {"Dana", "16"}, {"Hana", "21"}, {"Gia", "30"}, {"Bea", "26"}}});
    Choose("frmListbox/cmbSort", "Kills");
    Settings().leaderRows = "3";
    ExpectDialog(PrintDialog, SaveAsPdf("out.pdf"));
    Menu("frmListbox/mnuPrint_2");
    EXPECT_THAT(PdfText("out.pdf"), AllOf(Holds("Gia"), Holds("Bea"), Holds("Hana"), Not(Holds("Dana"))));
}

TEST_F(ReportPrintingTest, ReportsShareAHeldSheetUntilOneDoesNotFit)
{
    ShowKills();
    Settings().pageBreak = false;
    PrintTo("first.pdf");
    EXPECT_EQ(ViewerStatus(), "Printing complete");
    // Goes onto the held sheet, so no dialog is announced.
    ClickPrint();
    EXPECT_TRUE(OffersFormfeed());
    // The file isn't there yet, as nothing has been sent.
    EXPECT_FALSE(Has("first.pdf"));

    // Too long for the rest of the sheet. The held page goes to first.pdf, and the grid starts a
    // new job, which asks for a printer and is then held itself.
    ShowGrid(45, 2);
    ExpectDialog(PrintDialog, SaveAsPdf("second.pdf"));
    ClickPrint();
    ASSERT_EQ(PdfPages("first.pdf").size(), 1);
    EXPECT_EQ(PdfText("first.pdf").count("Tigers Season"), 2);
    EXPECT_TRUE(OffersFormfeed());
}

TEST_F(ReportPrintingTest, EveryCommandThatEndsTheJobSendsTheHeldPage)
{
    // Wraps a menu entry that sends the held page and then opens the print dialog. The dialog has
    // to be announced when the command runs, not when the list is built.
    const auto confirming = [this](const char* entry) {
        return [this, entry] {
            ExpectDialog(PrintDialog, SaveAsPdf("next.pdf"));
            Menu(entry);
        };
    };
    // The report has unsaved changes, so closing its viewer asks about them before the page is
    // sent.
    const auto closeViewer = [this] {
        ExpectMessage("OK to Save Changes to", QMessageBox::No);
        Frame().Close(WindowId::StatViewer);
    };
    const std::function<void()> commands[] = {[] { Press(Qt::CTRL | Qt::Key_E); }, [] { Menu("mnuEjectPrint"); },
                                              confirming("mnuPrinterSetup"), confirming("frmListbox/mnuPrint_1"),
                                              closeViewer};
    for (const auto& command : commands) {
        SCOPED_TRACE(&command - commands);
        RemoveFile("held.pdf");
        ShowKills();
        Settings().pageBreak = false;
        PrintTo("held.pdf");
        // Turned on again for the command itself. Otherwise the report printed by the menu entry
        // would be held, and a formfeed would still be on offer.
        Settings().pageBreak = true;
        command();
        EXPECT_EQ(PdfText("held.pdf").count("Tigers Season"), 1);
        EXPECT_FALSE(OffersFormfeed());
    }
}

TEST_F(ReportPrintingTest, AHeldSheetThatCannotBeSentStaysHeldWhole)
{
    // Three ways to send the sheet once its folder exists. The last prints a grid that doesn't
    // fit, which pushes the held sheet out.
    const std::function<void()> sends[] = {[] { Press(Qt::CTRL | Qt::Key_E); }, [] { Menu("mnuEjectPrint"); },
                                           [this] {
                                               ShowGrid(45, 2);
                                               ExpectDialog(PrintDialog, SaveAsPdf("next.pdf"));
                                               ClickPrint();
                                           }};
    for (const auto& send : sends) {
        SCOPED_TRACE(&send - sends);
        // While the folder is missing, sending fails, but printing onto the held sheet still
        // works. It goes away in each round, as the round before created it.
        QDir(Path("later")).removeRecursively();
        ShowKills();
        Settings().pageBreak = false;
        PrintTo("later/held.pdf");
        ClickPrint();

        const std::function<void()> failures[] = {[] { Menu("frmListbox/mnuPrint_3"); }, [] { Menu("mnuEjectPrint"); },
                                                  [this] {
                                                      // With the page break on, this report is added to
                                                      // the sheet before the sending fails, so its text
                                                      // stays on the held page.
                                                      Settings().pageBreak = true;
                                                      ExpectMessage("Do you want to continue ?");
                                                      ClickPrint();
                                                      Settings().pageBreak = false;
                                                  }};
        // Where the next report would start. It must have moved down after the failures, because
        // the last of them added a report.
        const double end = Shared().printer.Held().value().y;
        for (const auto& fail : failures) {
            ExpectError(ErrorNumber::Printer);
            fail();
            EXPECT_TRUE(OffersFormfeed());
            EXPECT_TRUE(Shared().printer.IsHolding());
        }
        EXPECT_GT(Shared().printer.Held().value().y, end + 1000);
        ASSERT_TRUE(QDir().mkpath(Path("later")));

        send();
        ASSERT_EQ(PdfPages("later/held.pdf").size(), 1);
        // Two reports were printed at the start and one by the third failure. The others must add
        // nothing, and none may be lost.
        EXPECT_EQ(PdfText("later/held.pdf").count("Tigers Season"), 3);
        // Only the third way leaves a sheet behind: the grid it printed, held in its turn.
        EXPECT_EQ(OffersFormfeed(), &send == &sends[2]);
    }
}

TEST_F(ReportPrintingTest, ASheetStillHeldWhenTheProgramEndsIsSentOrTheFirstExitStops)
{
    for (const bool mended : {true, false}) {
        SCOPED_TRACE(mended);
        // Each round needs a new program, because the one before has ended.
        Start();
        QDir(Path("later")).removeRecursively();
        ShowKills();
        Settings().pageBreak = false;
        PrintTo("later/held.pdf");
        ExpectMessage("OK to Save Changes to", QMessageBox::No);
        ExpectError(ErrorNumber::Printer);
        // The viewer closes even though the sending fails, and the sheet passes on to the exit of
        // the program.
        Frame().Close(WindowId::StatViewer);
        ASSERT_TRUE(Shared().printer.IsHolding());

        if (mended) {
            ASSERT_TRUE(QDir().mkpath(Path("later")));
            Menu("menuExit");
            EXPECT_FALSE(IsShown("Mainmenu"));
            EXPECT_EQ(PdfText("later/held.pdf").count("Tigers Season"), 1);
            continue;
        }
        // The first failing exit keeps the main window open, so that the user can still mend the
        // cause. The second reports the error again but ends the program.
        ExpectError(ErrorNumber::Printer);
        Menu("menuExit");
        ASSERT_TRUE(IsShown("Mainmenu")) << "a second try is offered";
        EXPECT_TRUE(IsShown("mnuEjectPrint"));
        ExpectError(ErrorNumber::Printer);
        Menu("menuExit");
        EXPECT_FALSE(IsShown("Mainmenu")) << "nor is the user kept in the program";
    }
}

TEST_F(ReportPrintingTest, ASheetThatTheClosingStatViewerCouldNotSendIsToldOnceAtTheExit)
{
    ShowKills();
    Settings().pageBreak = false;
    PrintTo("later/held.pdf");
    ExpectMessage("OK to Save Changes to", QMessageBox::No);
    // Announced once: the exit closes the viewer, whose failed sending already stops it, so the
    // same sheet isn't tried again.
    ExpectError(ErrorNumber::Printer);
    Menu("menuExit");
    EXPECT_TRUE(IsShown("Mainmenu"));
    EXPECT_TRUE(Shared().printer.IsHolding());
}

TEST_F(ReportPrintingTest, AReportThatFindsTheHeldSheetUnsendableFollowsItOnAPageOfItsOwn)
{
    ShowKills();
    Settings().pageBreak = false;
    PrintTo("later/held.pdf");
    ClickPrint();
    ShowGrid(45, 2);
    // The sheet can't make room for the grid, so the user is asked. Cancel drops the new report,
    // and OK puts it on a second page behind the held one.
    for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
        ExpectError(ErrorNumber::Printer);
        ExpectMessage("Do you want to continue ?", answer);
        ClickPrint();
        EXPECT_TRUE(OffersFormfeed());
    }
    EXPECT_EQ(ViewerStatus(), "Printing complete");

    ASSERT_TRUE(QDir().mkpath(Path("later")));
    Press(Qt::CTRL | Qt::Key_E);
    // The first page has the two reports held from the start, the second the whole grid down to
    // its last cell, r44c1.
    const QStringList pages = PdfPages("later/held.pdf");
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].count("Tigers Season"), 2);
    EXPECT_THAT(pages[0], Not(Holds("r0c0")));
    EXPECT_THAT(pages[1], AllOf(Holds("Big"), Holds("r0c0"), Holds("r44c1")));
    EXPECT_FALSE(OffersFormfeed());
}

TEST_F(ReportPrintingTest, ThePageBreakBoxOfTheProgressWindowDecidesThisVeryRun)
{
    ShowKills();
    QObject listener;
    // Clicks the box at the first step of the run, when printing has already begun. The connection
    // ends after one signal, as another click would undo the first.
    QObject::connect(
        &Frame().Status(), &ProgressWindow::Stepped, &listener, [] { Click("frmStatus/PageBreak"); },
        Qt::SingleShotConnection);
    PrintTo("out.pdf");
    EXPECT_FALSE(Settings().pageBreak);
    EXPECT_TRUE(OffersFormfeed());
    EXPECT_TRUE(Find("frmStatus/PageBreak").isHidden());
}

TEST_F(ReportPrintingTest, ACancelledPrintStillSendsItsPage)
{
    ShowKills();
    // By this step the heading is on the page but the table isn't, so the page that is sent has
    // the title without the column "Kills".
    CancelJobAt("Printing Page  1");
    PrintTo("out.pdf");
    EXPECT_THAT(PdfText("out.pdf"), AllOf(Holds("Tigers Season"), Not(Holds("Kills"))));
}

TEST_F(ReportPrintingTest, AFailedPrintIsReportedAndNotCalledComplete)
{
    ShowKills();
    // The folder is missing, so the error comes when the page is sent, and the question follows
    // it.
    ExpectDialog(PrintDialog, SaveAsPdf("gone/out.pdf"));
    ExpectError(ErrorNumber::Printer);
    ExpectMessage("Do you want to continue ?", QMessageBox::Cancel);
    ClickPrint();
    EXPECT_EQ(ViewerStatus(), "Printing cancelled");
    EXPECT_FALSE(IsShown("frmStatus"));
}

TEST_F(ReportPrintingTest, AutoAdjustFitsEveryColumnUntilItIsCancelled)
{
    ShowKills();
    // A hidden column shows whether the adjustment reached it: cancelled, it stays hidden, and the
    // full run gives it a width again.
    Cells().SetColWidth(3, Grid::Hidden);
    CancelJobAt("Auto Adjusting Grid");
    Frame().Printing().AutoAdjustGrid();
    EXPECT_EQ(Cells().ColWidth(3), Grid::Hidden);

    Frame().Printing().AutoAdjustGrid();
    const int padding = Frame().Load<ViewerWindow>().CellPadding();
    // Text width in pixels times 15 gives grid units, with padding on both sides. The tolerance of
    // 15 is one pixel.
    EXPECT_NEAR(Cells().ColWidth(3), Cells().fontMetrics().horizontalAdvance("Aces") * 15 + 2 * padding, 15);
}

TEST_F(ReportPrintingTest, HoveringOverThePrintButtonCountsThePages)
{
    ShowKills();
    Frame().SetAutoHelp(true);
    Hover("Mainmenu/GroupEdit3D1_0");
    EXPECT_EQ(ViewerStatus(), "Printout will fit across 1 page : Down  1");

    Cells().SetColWidth(3, 20000);
    Hover("Mainmenu/GroupEdit3D1_0");
    EXPECT_EQ(ViewerStatus(), "Printout will span across  2 pages: Down  1");
    // Counting the pages also narrows the column. The paper width loses 1440 for the two margins
    // of half an inch, and another 100.
    EXPECT_EQ(Cells().ColWidth(3), Shared().printer.CurrentPaper().size.width() - 1440 - 100);
}

} // namespace
} // namespace volley
