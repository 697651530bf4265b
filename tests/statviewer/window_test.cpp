/*
 * Drives the Stat Viewer through its boxes, toolbar, menus and grid, and checks what it then
 * shows, prints and stores. A test begins with the one-page report open in a program that has a
 * team; some then show another report or restart the program without a team. Answers to dialogs
 * and messages are queued before the action that brings them up, because they are given while that
 * action is still running.
 */
#include "controls/events.h"
#include "core/settings/user_stat_names.h"
#include "statviewer/viewer_test.h"
#include "support/printing.h"

#include <QClipboard>
#include <QFontDialog>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

namespace volley {
namespace {

class ViewerWindowTest : public ViewerTest {
protected:
    ViewerWindowTest()
    {
        ShowReport(OnePage);
        Menu("munStatkey");
    }
};

// Heading, key and grid have the focus in turn and each gets a different mix of size, italic and
// underline, so a click that reached the wrong one shows in the summaries at the end.
TEST_F(ViewerWindowTest, TheToolbarFormatsAndShowsWhicheverHadTheFocus)
{
    Click("txtStats_2");
    EXPECT_TRUE(IsChecked("FontBold3D1"));
    Click("FontItalic3D1");
    // Each alignment has a heading box of its own, 0 for left, 1 for right and 2 for centred, so
    // the text now stands in txtStats_1.
    Click("Align3D1_1");
    EXPECT_EQ(Viewer().Heading().alignment, Qt::AlignRight);
    EXPECT_EQ(Text("txtStats_1"), "Season\n");

    Click("txtHeadings");
    EXPECT_EQ(Text("cmbFonts_1"), "6");
    // The heading has just been made italic, but the button now shows the state of the key.
    EXPECT_FALSE(IsChecked("FontItalic3D1"));
    Click("FontUnderline3D1");

    ClickCell(1, 1);
    EXPECT_TRUE(IsChecked("Align3D1_2"));
    const int height = Stats().RowHeight(0);
    Choose("cmbFonts_1", "14");
    Click("Align3D1_0");
    EXPECT_GT(Stats().RowHeight(0), height);
    // Alignment goes to the clicked column alone, so column 2 stays centred, while the font goes
    // to the whole grid.
    EXPECT_EQ(Stats().ColAlignment(1), Qt::AlignLeft);
    EXPECT_EQ(Stats().ColAlignment(2), Qt::AlignHCenter);

    const auto summary = [](const QFont& font) {
        return std::tuple(font.pointSizeF(), font.italic(), font.underline());
    };
    EXPECT_EQ(summary(Viewer().Heading().font), std::tuple(9.75, true, false));
    EXPECT_EQ(summary(Viewer().Key()->font), std::tuple(6, false, true));
    EXPECT_EQ(summary(Stats().font()), std::tuple(14, false, false));
}

TEST_F(ViewerWindowTest, TheFontsDialogGivesTheKeyItsFontAndColour)
{
    Click("txtHeadings");
    for (const bool accept : {false, true}) {
        // In the second round this shows that the cancelled dialog changed nothing.
        EXPECT_FALSE(Viewer().Key()->font.strikeOut());
        ExpectDialog("CMDialog1", [accept] {
            auto& dialog = Find<QFontDialog>("CMDialog1");
            QFont font = dialog.currentFont();
            font.setStrikeOut(true);
            dialog.setCurrentFont(font);
            Choose("cmbColor", "Red");
            accept ? dialog.accept() : dialog.reject();
        });
        Menu("mnuChangeFonts");
    }
    EXPECT_TRUE(Viewer().Key()->font.strikeOut());
    EXPECT_FALSE(Viewer().Key()->font.italic());
    EXPECT_EQ(Viewer().Key()->font.family(), "Arial");
    EXPECT_EQ(Viewer().Key()->colour, QColor(Qt::red));
    EXPECT_NE(Stats().ForeColor(), QColor(Qt::red));
}

TEST_F(ViewerWindowTest, SettingsOutliveTheWindowAndAFailureToStoreThemIsReported)
{
    Click("txtStats_2");
    Click("Align3D1_0");
    Click("FontBold3D1");
    for (const char* entry : {"mnuSortD", "mnuGrid", "mnuSpacing_7", "mnuFixedNames"})
        Menu(entry);
    // Closing stores the settings made above, and the next ShowReport has to bring them back.
    Press(Qt::CTRL | Qt::Key_X);
    EXPECT_FALSE(ViewerIsOpen());
    EXPECT_EQ(Frame().Current(), WindowId::TeamForm);

    ShowReport(OnePage);
    EXPECT_TRUE(IsShown("txtStats_0"));
    EXPECT_FALSE(Viewer().Heading().font.bold());
    EXPECT_TRUE(IsChecked("mnuSortD"));
    // One setting seen in three places: the toolbar button, the menu entry and the grid.
    EXPECT_FALSE(IsChecked("GridOn3D1") || IsChecked("mnuGrid") || Stats().GridLines());
    // The padding is the entry's digit times ten: 7 gives 70, and 3 further down gives 30.
    EXPECT_EQ(Viewer().CellPadding(), 70);
    EXPECT_EQ(Stats().FixedCols(), 0);

    Menu("mnuSpacing_3");
    Obstruct("viewer.dat");
    ExpectError(ErrorNumber::PathAccess);
    Click("pctExit_0");
    EXPECT_TRUE(ViewerIsOpen()) << "for a second try";
    Unobstruct("viewer.dat");
    // No error is queued this time, so one that came again would fail the test.
    Click("pctExit_0");
    EXPECT_FALSE(ViewerIsOpen());
    ShowReport(OnePage);
    EXPECT_EQ(Viewer().CellPadding(), 30);
}

TEST_F(ViewerWindowTest, ADoubleClickGivesTheHeadingTheWindowAndHintsFollow)
{
    const int height = Find("txtStats_2").height();
    Frame().SetAutoHelp(true);
    DoubleClick("txtStats_2");
    EXPECT_GT(Find("txtStats_2").height(), 5 * height);
    const std::pair<const char*, const char*> hints[] = {
        {"txtStats_2", "Double Click to restore the text header size"},
        {"imgMoveGrid_1", "Select a row or column in the stat grid first"},
        {"FontItalic3D1", "Set the font type for report heading to italic"},
    };
    // The heading still has the focus, so the italic button speaks of it; after the click on a
    // cell the same button speaks of the grid.
    for (const auto& [control, hint] : hints) {
        Hover(control);
        EXPECT_EQ(Text("panelStatus"), hint);
    }

    DoubleClick("txtStats_2");
    EXPECT_EQ(Find("txtStats_2").height(), height);
    ClickCell(1, 1);
    Hover("FontItalic3D1");
    EXPECT_EQ(Text("panelStatus"), "Set the font type for all grid cells to italic");
}

TEST_F(ViewerWindowTest, PrintsWithoutATeamAndSendsAHeldPageOnClosing)
{
    // An empty command line replaces the fixture's program and its viewer, so the report has to be
    // shown again.
    Start();
    ShowReport(OnePage);
    ExpectDialog(PrintDialog, SaveAsPdf("whole.pdf"));
    Press(Qt::CTRL | Qt::Key_P);
    EXPECT_THAT(PdfText("whole.pdf"), Holds("Bea 4 9"));
    EXPECT_FALSE(Find<QAction>("mnuPrint_3").isVisible());

    // Without a page break the printed page is held. Menu throws on a hidden entry, so the first
    // round also shows that mnuPrint_3 has appeared by then.
    Shared().pageSetup.pageBreak = false;
    for (const char* sender : {"mnuPrint_3", "mnuExit"}) {
        const QString file = sender + QString(".pdf");
        ExpectDialog(PrintDialog, SaveAsPdf(file));
        Menu("mnuPrint_1");
        EXPECT_TRUE(Shared().printer.IsHolding());
        Menu(sender);
        EXPECT_THAT(PdfText(file), Holds("Bea 4 9"));
    }
}

TEST_F(ViewerWindowTest, TheSubjectListAndTheFilterAskForThatPlayersReport)
{
    WriteLines("tigers.def", UserStatNames().Lines());
    const auto expectFilterFor = [this](const QString& subject) {
        // The subject is copied into the answer, which runs only when the dialog comes, after this
        // call has returned.
        ExpectDialog("frmSorttype", [subject] {
            EXPECT_EQ(Text("frmSorttype"), "Stat Filter for " + subject);
            Click("frmSorttype/cmdCancel");
        });
    };
    expectFilterFor("Bea");
    Choose("cmbPlayers", "Bea");

    // A report may be a bare subject line: blanks around a name are dropped, and "Team Roster"
    // stands for TEAM.
    for (const auto& [subjectLine, subject] : {std::pair(" Cy ", "Cy"), std::pair("Team Roster", "TEAM")}) {
        ShowReport(subjectLine);
        expectFilterFor(subject);
        Press(Qt::CTRL | Qt::Key_F);
    }
}

TEST_F(ViewerWindowTest, TheHeadingAndKeyBoxesSettleAtEveryWidth)
{
    // One long key line that wraps near the box's edge once made its scroll bar come and go without end.
    ShowReport("TEAM|Season|Serving|:end:|Player,S,|Totals,0,|:KEY:|"
               "[SA]-Service Ace ,[S]-Serves ,[SE]-Service Errors ,[RA]-Receiving Attempts ,[RE]-Receving Errors ,"
               "[P Rat]-Passing Rating ,[S Rat]-Serve Rating ,[S%]-Serve Efficiency ,[R%]-Receiving Efficiency ,"
               "[S/G]-Serves/Game ,[SA/G]-Service Ace/Game ,[SA%]-Service Ace% ,[SA/SE]-Ace/Error ,|:ENDKEY:");
    // The counter outlives the test, since the boxes count on until the window is gone.
    const auto flips = std::make_shared<int>(0);
    for (const char* box : {"txtStats_2", "txtHeadings"}) {
        for (const QEvent::Type type : {QEvent::Show, QEvent::Hide})
            OnEvent(Find<QPlainTextEdit>(box).verticalScrollBar(), type, [flips](QEvent&) { return !++*flips; });
    }
    QWidget& frame = *Viewer().parentWidget();
    // Every single width is tried, since the wrapping may hang on one pixel.
    for (int width = 500; width <= 1100; ++width) {
        frame.resize(width, frame.height());
        *flips = 0;
        for (int round = 0; round < 20; ++round)
            QCoreApplication::processEvents();
        // Two leaves each of the two boxes one change per width; a bar that keeps coming and going
        // passes that within the twenty rounds.
        ASSERT_LE(*flips, 2) << "at a width of " << width;
    }
}

TEST_F(ViewerWindowTest, TheKeyWrapsOnlyBetweenItsEntries)
{
    // Qt breaks a line after a "/", which once left "[PT/" at the end of one line and "G]-Points/Game" on the next.
    const QString key =
        "[K]-Kills \t[TA]-Total Attacks \t[K%]-Kill Efficiency \t[K/G]-Kills/Game \t"
        "[A%]-Assist Efficiency \t[A/G]-Assists/Game \t[TA/G]-Total Attacks/Game \t[PT/G]-Points/Game \t";
    // The TABs become commas because LinesOf turns commas back into TABs, so the file holds the
    // key as written above.
    ShowReport("TEAM|Season|:end:|Player,K,|Totals,0,|:KEY:|" + QString(key).replace(u'\t', u',') + "|:ENDKEY:");
    auto& box = Find<QPlainTextEdit>("txtHeadings");
    QWidget& frame = *Viewer().parentWidget();
    for (int width = 300; width <= 900; width += 7) {
        frame.resize(width, frame.height());
        // The box has to be laid out at the new width before its lines are read.
        Settle();
        const QTextBlock block = box.document()->firstBlock();
        for (int line = 1; line < block.layout()->lineCount(); ++line) {
            const QString start = block.text().mid(block.layout()->lineAt(line).textStart()).trimmed();
            ASSERT_TRUE(start.startsWith(u'[')) << "at a width of " << width << ": " << start.toStdString();
        }
    }
    // However the box steers its wrapping, no trace of that may reach the stored text, the
    // clipboard or the file.
    EXPECT_EQ(Viewer().Key()->text, key) << "the key prints as it came";
    box.selectAll();
    box.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), key) << "and is copied as it came";
    ClickCell(1, 1);
    ExpectMessage("clear the data in the selected cells");
    Menu("mnuClearTable_0");
    Menu("mnuSave_1");
    EXPECT_THAT(Lines("tigers.sts"), testing::Contains(key)) << "and is stored so";
}

TEST_F(ViewerWindowTest, HelpOpensTheHelpFileOrSaysThatItCannot)
{
    // The attempt is recorded even though it fails, so both the message and the name of the help
    // file can be checked.
    desktop.canStart = false;
    ExpectMessage("Problem locating help file");
    Menu("mnuGeneral");
    EXPECT_THAT(desktop.started.at(0).at(0), Holds("stats.hlp"));
}

} // namespace
} // namespace volley
