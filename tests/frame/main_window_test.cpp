/*
 * Drives the main window through its menus, ribbon buttons and shortcuts, then checks captions,
 * child windows, the clipboard and printed files. The fixture opens a team before each test body;
 * a test that needs a child window with a given behaviour registers its own factory for that
 * WindowId and then shows the window. Expected messages and dialogs are announced before the click
 * that raises them, so the order of the Expect lines is the order of the questions.
 */
#include "controls/grid.h"
#include "controls/look.h"
#include "support/app_test.h"
#include "support/printing.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyleFactory>

namespace volley {
namespace {

/// Stands in for a Game Form that has nothing to say when it opens.
struct Quiet : GameWindow {
    void Print() override {}
    void ShowHint(const QString& /*text*/) override {}
    bool HasPendingMatch() const override { return false; }
};

/// It refuses to close, and needs more room than there is.
struct Stubborn : Quiet {
    bool ConfirmClose() override { return false; }
    // The width of 900 can be given on the 1366 by 768 screen that the growth test assumes, the
    // height of 5000 cannot, so one window tests both growing and stopping.
    QSize sizeHint() const override { return {900, 5000}; }
};

class MainWindowTest : public AppTest {
protected:
    MainWindowTest() { StartWithTeam(); }

    static MainWindow& Window() { return Find<MainWindow>("Mainmenu"); }
    // The desk wraps each child in a QMdiSubWindow, which is therefore the child's parent widget.
    // The window must be open, because the result of the cast is dereferenced unchecked.
    QMdiSubWindow& FrameOf(WindowId id) { return *qobject_cast<QMdiSubWindow*>(Frame().Child(id)->parentWidget()); }
    static QString TeamStatus() { return Text("frmTeamsOpen/lblStatusLine"); }

    void ShowStubborn(WindowId id)
    {
        // The factory has to be in place before Show, which is what makes the window.
        Window().Register(id, [] { return new Stubborn; });
        Frame().Show(id);
    }

    void ShowReport()
    {
        // The lines up to :end: are the heading; after it come tab-separated rows, here a title
        // row and two players. "Kills" is the word that the printing tests look for in the PDF.
        Put("report.sts", "TEAM\r\nHeading\r\n:end:\r\nName\tKills\t\r\nAnn\t3\t\r\nBea\t4\t\r\n");
        Frame().ShowReport(Path("report.sts"));
        Settle();
    }

    // Tells by its action in the menu bar whether menuFile_1 is on offer. It is expected there for
    // the Team Form and gone for the Stat Viewer.
    static bool HasOwnMenus() { return Window().menuBar()->actions().contains(Find<QMenu>("menuFile_1").menuAction()); }
};

TEST_F(MainWindowTest, TheSwitcherAndTheMenusFollowTheCurrentWindow)
{
    EXPECT_FALSE(IsShown("GroupPushForm_5"));
    Click("GroupPushForm_3");
    EXPECT_EQ(Text("lblForm"), "Stats:");
    EXPECT_FALSE(IsChecked("GroupPushForm_1"));
    EXPECT_TRUE(IsShown("GroupPushForm_5"));
    EXPECT_FALSE(HasOwnMenus());
    Press(Qt::CTRL | Qt::Key_X);
    ASSERT_TRUE(IsShown("Mainmenu")) << "the shortcut is the Stat Viewer's own Exit";
    EXPECT_FALSE(IsShown("menuChangeWindow_3"));

    Click("GroupPushForm_3");
    Frame().Show(WindowId::TeamForm);
    EXPECT_EQ(Text("lblForm"), "Team:");
    EXPECT_TRUE(IsChecked("GroupPushForm_1"));
    EXPECT_TRUE(HasOwnMenus());

    Menu("menuChangeWindow_3");
    EXPECT_TRUE(FrameOf(WindowId::StatViewer).isMaximized());
    Click("GroupPushForm_1");
    // The Team Form is current here, yet closing the team must take the Stat Viewer behind it
    // along, and the caption falls back to the bare program name.
    Menu("menuClose");
    EXPECT_FALSE(Frame().IsOpen(WindowId::StatViewer));
    EXPECT_EQ(Text("Mainmenu"), "VexloStats");
}

TEST_F(MainWindowTest, TheGameFormNeedsPlayersAndNeverSharesTheDeskWithTheGraph)
{
    Window().Register(WindowId::GameForm, [] { return new Quiet; });
    ShowReport();
    Click("GroupPushForm_2");
    EXPECT_FALSE(IsShown("menuChangeWindow_1"));
    // The quiet Game Form has no pending match, so it gives way to the graph without a question.
    Click("GroupPushForm_5");
    EXPECT_FALSE(Frame().IsOpen(WindowId::GameForm));
    Click("GroupPushForm_1");
    ExpectMessage("Please exit the Graphics Viewer");
    Click("GroupPushForm_2");
    // Button 1 had just brought the Team Form forward, so the refusal also has to bring the graph
    // back to the front.
    EXPECT_EQ(Frame().Current(), WindowId::GraphViewer);
    EXPECT_FALSE(IsChecked("GroupPushForm_2"));

    StartWithTeam({});
    ExpectMessage("Please Enter players first");
    Click("GroupPushForm_2");
    EXPECT_FALSE(Frame().IsOpen(WindowId::GameForm));
}

TEST_F(MainWindowTest, AGameFormThatRefusesStopsTheGraphTheCloseAndTheExit)
{
    // Read before anything is refused, so that the last check can show that a stopped exit has not
    // rewritten the settings.
    const QByteArray settings = Bytes("defaults.inf");
    ShowReport();
    ShowStubborn(WindowId::GameForm);
    ExpectMessage("Please exit the Game Form first");
    Click("GroupPushForm_5");
    EXPECT_FALSE(Frame().IsOpen(WindowId::GraphViewer));
    Menu("menuClose");
    // This button is enabled only while no team is open, so its being disabled shows that the
    // refused close kept the team.
    EXPECT_FALSE(IsEnabled("Picture1/GroupPush3D1_0"));
    Menu("menuExit");
    EXPECT_TRUE(IsShown("Mainmenu"));
    EXPECT_EQ(Bytes("defaults.inf"), settings);
}

TEST_F(MainWindowTest, APlannerThatRefusesStopsTheExitBeforeTheTeamCloses)
{
    ShowStubborn(WindowId::Planner);
    Menu("menuExit");
    EXPECT_TRUE(IsShown("Mainmenu"));
    EXPECT_TRUE(Shared().open);
}

TEST_F(MainWindowTest, AReportThatCouldNotBeSavedStopsTheExit)
{
    ShowStubborn(WindowId::StatViewer);
    // The first attempt gets past the team, which is closed by then, and stops at the viewer. The
    // second begins without a team and must still be stopped.
    EXPECT_FALSE(Window().close());
    ASSERT_FALSE(Shared().open);
    EXPECT_FALSE(Window().close());
}

TEST_F(MainWindowTest, ExitRemindsOfAnUnsavedTeamAndItsCancelStopsIt)
{
    Fill("txtTeam", "Lions");
    // Cancel has to come first: it leaves the window and the edit in place for the second round,
    // whereas Yes ends the program's window.
    for (const auto answer : {QMessageBox::Cancel, QMessageBox::Yes}) {
        ExpectMessage(" Save Team Changes First ");
        ExpectMessage("OK To Save Changes To tigers.tm", answer);
        EXPECT_EQ(Window().close(), answer == QMessageBox::Yes);
    }
    // The team's name is in the first line of the file. Changing it leaves the file name alone, so
    // "Lions" is saved in tigers.tm.
    EXPECT_THAT(Lines("tigers.tm")[0], Holds("Lions"));
}

TEST_F(MainWindowTest, AMinimisedWindowSitsOutTheFirstPressOfItsRibbon)
{
    QMdiSubWindow& frame = FrameOf(WindowId::TeamForm);
    frame.showMinimized();
    // Moves the minimised frame out of its place, so that the check after mnuArrange_3 cannot pass
    // unless the command really puts it in the bottom left corner.
    frame.move(200, 50);
    Menu("mnuArrange_3");
    EXPECT_EQ(frame.geometry().bottomLeft(), frame.parentWidget()->rect().bottomLeft());
    Click("GroupPushForm_1");
    EXPECT_TRUE(frame.isMinimized());
    Click("GroupPushForm_1");
    EXPECT_FALSE(frame.isMinimized());
    EXPECT_EQ(Focused(), "lstPlayers");
}

TEST_F(MainWindowTest, CascadeAndMaximiseTakeTurns)
{
    Click("GroupPushForm_3");
    Click("GroupPushForm_1");
    // The first press maximises and the second cascades. The Team Form was activated last, so it
    // lies lower than the Stat Viewer and stays current.
    Click("Cascade3D1_0");
    EXPECT_TRUE(FrameOf(WindowId::TeamForm).isMaximized());
    Click("Cascade3D1_0");
    EXPECT_FALSE(FrameOf(WindowId::TeamForm).isMaximized());
    EXPECT_GT(FrameOf(WindowId::TeamForm).y(), FrameOf(WindowId::StatViewer).y());
    EXPECT_EQ(Frame().Current(), WindowId::TeamForm);
}

TEST_F(MainWindowTest, TheWindowsAreMaximisedAndRestoredTogether)
{
    FrameOf(WindowId::TeamForm).showMaximized();
    // The Planner is made only now, and must still take over the maximised state of the window
    // that was current.
    Click("GroupPushForm_0");
    EXPECT_TRUE(FrameOf(WindowId::Planner).isMaximized());

    FrameOf(WindowId::Planner).showNormal();
    // Lets pending events run first, in case the restore reaches the other window through the
    // event loop.
    QCoreApplication::processEvents();
    EXPECT_FALSE(FrameOf(WindowId::TeamForm).isMaximized());
    EXPECT_EQ(Frame().Current(), WindowId::Planner);

    FrameOf(WindowId::Planner).showMaximized();
    Frame().ShowAboutBox();
    EXPECT_FALSE(FrameOf(WindowId::StartScreen).isMaximized());
}

TEST_F(MainWindowTest, TheStylesOwnPicturesAreDrawnAsTheStyleDrawsThem)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    const auto image = [](const QIcon& icon, qreal scale) { return icon.pixmap(QSize(16, 16), scale).toImage(); };
    // Paints into an area that is not square, so that placing and scaling are compared as well as
    // the pixels of a pixmap. At scale 2 the sheet has 60 by 40 device pixels but is still
    // addressed as 30 by 20.
    const auto painted = [](const QIcon& icon, qreal scale) {
        QImage sheet(QSize(30, 20) * scale, QImage::Format_ARGB32_Premultiplied);
        sheet.setDevicePixelRatio(scale);
        sheet.fill(Qt::transparent);
        QPainter painter(&sheet);
        icon.paint(&painter, 0, 0, 30, 20);
        return sheet;
    };
    for (const QStyle::StandardPixmap picture :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarNormalButton,
          QStyle::SP_ArrowDown}) {
        SCOPED_TRACE(picture);
        const QIcon shown = QApplication::style()->standardIcon(picture);
        const QIcon own = fusion->standardIcon(picture);
        // Two null icons would pass every comparison below, so this rules them out.
        EXPECT_FALSE(shown.isNull());
        EXPECT_EQ(shown.availableSizes(), own.availableSizes());
        EXPECT_EQ(shown.actualSize(QSize(64, 64)), own.actualSize(QSize(64, 64)));
        for (const qreal scale : {1.0, 2.0}) {
            EXPECT_EQ(image(shown, scale), image(own, scale));
            EXPECT_EQ(painted(shown, scale), painted(own, scale));
        }
    }
    // A child window's frame shows the ball from the moment it is made.
    EXPECT_EQ(image(QApplication::style()->standardIcon(QStyle::SP_TitleBarMenuButton), 1), image(Picture("ball"), 1));
}

TEST_F(MainWindowTest, TheMainWindowGrowsForAChildButNotBeyondTheScreen)
{
    // The right edge starts near 700 + 629 = 1329 of 1366 pixels. A child 900 wide cannot be
    // fitted by widening alone, so the window must also move left.
    Window().setGeometry(700, 100, 629, 463);
    ShowStubborn(WindowId::GameForm);
    Settle();
    EXPECT_EQ(Frame().Child(WindowId::GameForm)->width(), 900);
    EXPECT_TRUE(QRect(0, 0, 1366, 768).contains(Window().geometry()));
}

TEST_F(MainWindowTest, TheStatViewerFillsADeskThatHasGrownForIt)
{
    Window().resize(500, 700);
    Settle();
    ShowReport();
    // Without this growth in width the height check would say nothing about a desk that changed
    // after the viewer was asked for.
    ASSERT_GT(Window().width(), 500);
    EXPECT_GT(FrameOf(WindowId::StatViewer).height(), 600);
}

TEST_F(MainWindowTest, HintsReachTheCurrentWindowOnlyUnderAutoHelp)
{
    Hover("Help3D1");
    Hover("Cascade3D1_0");
    EXPECT_EQ(TeamStatus(), "Use the ? button to turn on auto help");
    Click("Help3D1");
    EXPECT_THAT(TeamStatus(), Holds("Auto Help is on."));
    Hover("GroupPushForm_2");
    EXPECT_EQ(TeamStatus(), "Display the Game Form");

    ShowReport();
    Hover("Picture1/GroupEdit3D1_0");
    EXPECT_THAT(Text("frmListbox/panelStatus"), Holds("Printout will fit across 1 page"));
    // The viewer is current now and has shown the hint in its own panel, so the Team Form must
    // still show the one it got before.
    EXPECT_EQ(TeamStatus(), "Display the Game Form");
}

TEST_F(MainWindowTest, CutAndPasteActOnTheBoxThatHasTheFocus)
{
    Focus("txtName");
    Press(Qt::CTRL | Qt::Key_A);
    // The ribbon buttons must not take the focus, or the cut would miss the box. "Ann" is cut
    // here, pasted twice to make "AnnAnn", and cut again as a whole.
    Click("GroupEdit3D1_2");
    EXPECT_EQ(Text("txtName"), "");
    Click("GroupEdit3D1_3");
    Click("GroupEdit3D1_3");
    EXPECT_EQ(Text("txtName"), "AnnAnn");
    Press(Qt::CTRL | Qt::Key_A);
    Click("GroupEdit3D1_2");
    EXPECT_EQ(Text("txtName"), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "AnnAnn");
}

TEST_F(MainWindowTest, CopyOnTheTeamFormIsForTheCourtAlone)
{
    // A known text on the clipboard shows whether the copy button wrote anything, although the
    // name is selected.
    QGuiApplication::clipboard()->setText("kept");
    Focus("txtName");
    Press(Qt::CTRL | Qt::Key_A);
    Click("Picture1/GroupEdit3D1_1");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

TEST_F(MainWindowTest, SaveServesThePlannerAfterTheTeamHasClosed)
{
    Menu("menuClose");
    // The save button goes off with the team and must come back for the Planner, which adds .pln
    // to the name given.
    EXPECT_FALSE(IsEnabled("Picture1/GroupPush3D1_1"));
    Click("GroupPushForm_0");
    ExpectFileDialog("fall");
    Click("Picture1/GroupPush3D1_1");
    EXPECT_TRUE(Look("fall.pln"));
}

TEST_F(MainWindowTest, AutoHelpIsOffWhileAReportPrints)
{
    ShowReport();
    Click("Help3D1");
    // The check runs while the print dialog is up. SaveAsPdf returns a function that answers the
    // dialog, hence the second pair of parentheses.
    ExpectDialog(PrintDialog, [this] {
        EXPECT_FALSE(Frame().AutoHelp());
        SaveAsPdf("report.pdf")();
    });
    Click("Picture1/GroupEdit3D1_0");
    EXPECT_TRUE(IsChecked("Help3D1"));
}

TEST_F(MainWindowTest, PrintFormPrintsTheWindowAndReportsAFailure)
{
    ExpectDialog(PrintDialog, SaveAsPdf("form.pdf"));
    Menu("Mainmenu/mnuPrint");
    EXPECT_EQ(PdfPages("form.pdf").size(), 1);

    ExpectDialog(PrintDialog, [this] {
        SaveAsPdf("lost.pdf")();
        // The name is taken only after the dialog has accepted it, so the failure comes from
        // writing the file and not from choosing it.
        Obstruct("lost.pdf");
    });
    ExpectMessage("", QMessageBox::Ok, "Warning ! Error #");
    Click("GroupEdit3D1_0");
}

TEST_F(MainWindowTest, FormfeedSendsTheHeldPage)
{
    ShowReport();
    Shared().pageSetup.pageBreak = false;
    // The folder "later" does not exist yet. The page is held, so nothing is missed until Formfeed
    // tries to write it; creating the folder further down makes the same command succeed.
    ExpectDialog(PrintDialog, SaveAsPdf("later/held.pdf"));
    Click("Picture1/GroupEdit3D1_0");
    Click("GroupPushForm_1");
    Click("Help3D1");
    Hover("Picture1/GroupEdit3D1_0");
    EXPECT_THAT(TeamStatus(), Holds("Printer contains unprinted data."));

    // A page that cannot go is not told as printed.
    ExpectError(ErrorNumber::Printer);
    Press(Qt::CTRL | Qt::Key_E);
    EXPECT_EQ(TeamStatus(), "Ejecting last page from the printer.  Please wait...");
    // The command stays on offer after the failure because the page is still held, which is what
    // makes the second press possible.
    EXPECT_TRUE(IsShown("mnuEjectPrint"));

    ASSERT_TRUE(QDir().mkpath(Path("later")));
    Press(Qt::CTRL | Qt::Key_E);
    EXPECT_THAT(PdfText("later/held.pdf"), Holds("Kills"));
    EXPECT_EQ(TeamStatus(), "Printing Complete");
    EXPECT_FALSE(IsShown("mnuEjectPrint"));
}

TEST_F(MainWindowTest, PrintFormSendsTheHeldPageBeforeItPrintsTheChart)
{
    ShowReport();
    Shared().pageSetup.pageBreak = false;
    ExpectDialog(PrintDialog, SaveAsPdf("held.pdf"));
    Click("Picture1/GroupEdit3D1_0");
    Frame().Load<ViewerWindow>().ReportGrid().Select({0, 1, 2, 1});
    Menu("mnuGraph");
    ASSERT_TRUE(IsChecked("GroupPushForm_5"));

    // One dialog is announced, for the chart. The held page goes to held.pdf, which was chosen
    // when the report was printed.
    ExpectDialog(PrintDialog, SaveAsPdf("chart.pdf"));
    Menu("Mainmenu/mnuPrint");
    EXPECT_THAT(PdfText("held.pdf"), Holds("Kills"));
    EXPECT_EQ(PdfPages("chart.pdf").size(), 1);
    EXPECT_FALSE(IsShown("mnuEjectPrint"));
}

TEST_F(MainWindowTest, TheCopyHintNamesTheFieldLayoutWhileTheWindowListOffersTheTeamFormAndItsCourtIsShown)
{
    Click("Help3D1");
    const auto hint = [] {
        Hover("Picture1/GroupEdit3D1_1");
        return TeamStatus();
    };
    EXPECT_EQ(hint(), "Copy selected text to the clipboard");
    Click("cmdField");
    EXPECT_EQ(hint(), "Copy the current field layout to the clipboard");

    // With the Game Form open the window list drops menuChangeWindow_1, and the hint goes back to
    // the general text even with the Team Form current.
    Window().Register(WindowId::GameForm, [] { return new Quiet; });
    Frame().Show(WindowId::GameForm);
    Click("GroupPushForm_1");
    ASSERT_TRUE(IsChecked("GroupPushForm_1"));
    EXPECT_FALSE(IsShown("menuChangeWindow_1"));
    EXPECT_EQ(hint(), "Copy selected text to the clipboard");
}

TEST_F(MainWindowTest, TheStartScreenGoesAsSoonAsTheUserTurnsElsewhere)
{
    const std::function<void()> turns[] = {
        [] { Press(Qt::Key_A); },
        [] { Click("GroupPushForm_1"); },
        [] { Press(Qt::ALT | Qt::Key_F); },
    };
    for (const auto& turn : turns) {
        // Each turn closes the start screen, so it is opened afresh for the next; the assertion
        // makes sure there was something to close.
        Menu("menuAbout");
        ASSERT_TRUE(IsShown("frmAbout"));
        turn();
        EXPECT_FALSE(IsShown("frmAbout"));
    }
}

} // namespace
} // namespace volley
