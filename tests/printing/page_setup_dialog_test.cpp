/*
 * Works the page setup dialog from inside and checks the settings it leaves behind, in memory and
 * in PAGESET.INF. InPageSetup opens the dialog and runs the given steps while it is up. The file
 * is written when the main window closes, so a test of stored values must exit before it reads
 * them.
 */
#include "report_test.h"

namespace volley {
namespace {

using testing::ElementsAre;

class PageSetupDialogTest : public ReportTest {
protected:
    // The steps are handed over first, since showing the dialog holds up the caller until they
    // have closed it.
    void InPageSetup(std::function<void()> use)
    {
        ExpectDialog("frmPageSet", std::move(use));
        Frame().Printing().ShowPageSetup();
    }

    void Exit() { Frame().Widget()->close(); }
};

TEST_F(PageSetupDialogTest, EditsAreStoredAtExitWithoutATeamAndComeBack)
{
    InPageSetup([] {
        Click("optHeader_1");
        Fill("txtMargins_0", "1");
        // Margins step by .05: 1 becomes 1.05, and two steps down take .50 to .40.
        Step("VScroll1_0", 1);
        Step("VScroll1_3", -2);
        Step("VScroll1_4", 3);
        Fill("txtMargins_6", "50");
        Step("VScroll1_6", 1);
        Click("chkPageBreak");
        Click("chkHeadings_1");
        Fill("txtHeading", "Go");
        // Ctrl+Return breaks the line within the heading, stored as <CF>. The plain Enter after
        // "Team$" adds no line and accepts the dialog.
        Press(Qt::CTRL | Qt::Key_Return);
        Type("Team$\n");
    });
    Exit();
    EXPECT_THAT(Lines("PAGESET.INF"), ElementsAre("False", "True", "False", "False", "1.05", ".5", ".5", ".40", "3",
                                                  "0", "51", "False", "True", "False", "Go<CF>Team$", "True"));
    Start();
    InPageSetup([] {
        EXPECT_TRUE(IsChecked("optHeader_1"));
        EXPECT_FALSE(IsChecked("chkPageBreak"));
        EXPECT_EQ(Text("txtMargins_0"), "1.05");
        EXPECT_EQ(Text("txtHeading"), "Go\nTeam$");
        Click("cmdReset");
        Click("cmdOpenOK");
    });
    EXPECT_EQ(Settings().heading, "Year$ Team Stats for Team$");
}

TEST_F(PageSetupDialogTest, TypedAndSteppedNumbersAreCheckedAtOnce)
{
    // Chooses a printer before any margin is checked.
    ExpectDialog(PrintDialog, SaveAsPdf("unused.pdf"));
    Shared().printer.ShowSetupDialog(nullptr);
    InPageSetup([] {
        const struct {
            int box;
            const char* typed;
            int steps;
            const char* shown;
        } cases[] = {{0, "12", 0, ".50"},    {1, "-1", 0, ".25"},   {2, "wide", 0, "wide"}, {3, ".3", -3, ".25"},
                     {4, "0", 0, "All"},     {4, "25", 1, "26"},    {4, "x7", 0, "7"},      {4, "1", -2, "All"},
                     {4, "2000", 0, "2000"}, {4, "2000", 1, "201"}, {5, "1", -2, "0"}};
        // In box 3, .3 less three steps of .05 is .15, which is raised to .25. In box 4 anything
        // below 1 reads All, while box 5 stops at 0.
        for (const auto& [box, typed, steps, shown] : cases) {
            const QString index = QString::number(box);
            Fill("txtMargins_" + index, typed);
            Step("VScroll1_" + index, steps);
            EXPECT_EQ(Text("txtMargins_" + index), shown) << typed;
        }
        Click("cmdOpenOK");
    });
}

TEST_F(PageSetupDialogTest, CancelTakesBackOnlyTheHeaderAndTheMargins)
{
    const std::function<void()> cancels[] = {[] { Click("cmdOpenCancel"); }, [] { Press(Qt::Key_Escape); },
                                             [] { Find("frmPageSet").close(); }};
    for (const auto& cancel : cancels) {
        // Starts each round from the defaults, so that one way of cancelling can't hide what
        // another leaves behind.
        Settings() = {};
        InPageSetup([&] {
            Click("optHeader_3");
            Fill("txtMargins_1", "2");
            Fill("txtMargins_4", "5");
            Click("chkPaperMiser");
            cancel();
        });
        // The leader rows and the paper miser keep their changes, while the header and the margin
        // are back at their defaults.
        EXPECT_EQ(Settings(), (PageSetup{.leaderRows = "5", .paperMiser = false}));
    }
}

TEST_F(PageSetupDialogTest, HintsGoToTheStatViewerWhileAutoHelpIsOn)
{
    const auto hover = [] {
        Hover("txtMargins_2");
        Click("cmdOpenOK");
    };
    Frame().SetAutoHelp(true);
    InPageSetup(hover);
    // The first hover had no Stat Viewer to write to. With the report shown, the same hover leaves
    // its hint there.
    ShowKills();
    InPageSetup(hover);
    EXPECT_EQ(ViewerStatus(), "Change the top margin");
}

TEST_F(PageSetupDialogTest, AFileThatCannotBeWrittenIsReportedOnce)
{
    StartWithTeam();
    Obstruct("PAGESET.INF");
    ExpectError(ErrorNumber::PathAccess);
    Exit();
}

} // namespace
} // namespace volley
