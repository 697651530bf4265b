/*
 * Drives the stat order form and the text editors through their controls and then checks the files
 * they leave behind. The order form is opened either on its own, where the test goes on clicking
 * after the call, or from the filter, where it is modal. The editors are modal too, so their
 * clicks are handed over beforehand and run while the edit call is waiting. That call's result
 * tells whether the dialog ended with a save or a reset, or was cancelled.
 */
#include "statistics_test.h"
#include "support/printing.h"

#include <QFrame>
#include <QLineEdit>

namespace volley {
namespace {

using testing::ElementsAre;
using StatOrderTest = StatisticsTest;
using FileEditorTest = StatisticsTest;

TEST_F(StatOrderTest, ClickedStatsAreSavedInTheirOrder)
{
    Statistics().ShowStatOrder();
    EXPECT_EQ(Text("lblOptStatsNo_23"), "1");
    EXPECT_EQ(Text("frmStatOrder/Label3_45"), "Points per Game");

    // A double click makes the stat number one and restarts the count there, pushing 23 to second
    // place. The single click on 8 then takes position 2, which leaves 3 as the next one.
    DoubleClick("lblOptStatsNo_21");
    EXPECT_EQ(Text("lblOptStatsNo_21"), "1");
    EXPECT_EQ(Text("lblOptStatsNo_23"), "2");
    Click("lblOptStatsNo_8");
    Hover("lblOptStatsNo_0");
    EXPECT_THAT(Text("frmStatOrder/lblStatusLine"), Holds("for next position 3.  Double click"));
    Click("frmStatOrder/Command1_3");
    Click("lblOptStatsNo_34");
    Click("lblOptStatsNo_34");
    // The label shows 53 although there are 52 stats. Saving writes the stats by rank and not
    // these numbers, so the file still has 52 lines with 34 last.
    EXPECT_EQ(Text("lblOptStatsNo_34"), "53");
    Click("frmStatOrder/Command1_0");

    const QStringList lines = Lines("STATORD.INF");
    ASSERT_EQ(lines.size(), 52);
    EXPECT_THAT(lines.mid(0, 4), ElementsAre("21", "8", "23", "51"));
    EXPECT_EQ(lines.last(), "34");
    EXPECT_FALSE(IsShown("frmStatOrder"));
}

TEST_F(StatOrderTest, ResetAndCancelAskFirstAndAFailedSaveIsReported)
{
    WriteLines("STATORD.INF", {"40"});
    Statistics().ShowStatOrder();
    EXPECT_EQ(Text("lblOptStatsNo_40"), "0");
    // Reset deletes the saved order and leaves the form open with the built-in one, where stat 40
    // has place 25.
    ExpectMessage("Are you sure you want to reset the stat order ?");
    Click("frmStatOrder/Command1_2");
    EXPECT_FALSE(Has("STATORD.INF"));
    EXPECT_EQ(Text("lblOptStatsNo_40"), "25");

    // Cancel keeps the form open after Escape, which the click on the save button below depends
    // on.
    ExpectMessage("Are you sure you want to exit without saving changes ?", QMessageBox::Cancel);
    Press(Qt::Key_Escape);
    Obstruct("STATORD.INF");
    ExpectError(ErrorNumber::PathAccess);
    Click("frmStatOrder/Command1_0");
}

TEST_F(StatOrderTest, StatNamesThatCannotBeReadAreReportedAndTheOrderStillShows)
{
    Obstruct("tigers.def");
    ExpectError(ErrorNumber::PathAccess);
    // Only the names come from tigers.def, so the form still opens with the built-in order after
    // the error.
    Statistics().ShowStatOrder();
    EXPECT_TRUE(IsShown("frmStatOrder"));
    EXPECT_EQ(Text("lblOptStatsNo_23"), "1");
}

TEST_F(StatOrderTest, FromTheFilterItIsModalAndResetClosesIt)
{
    ExpectFilter([this] {
        // The inner dialog and its question are announced before the click on cmdStatOrder, which
        // does not return while the modal form is open. Reset closes the form here, unlike when it
        // is opened on its own.
        ExpectDialog("frmStatOrder", [this] {
            ExpectMessage("reset the stat order ?");
            Click("Command1_2");
        });
        Click("cmdStatOrder");
    });
    EXPECT_TRUE(ShowFilter());
}

TEST_F(StatOrderTest, ItPrintsOnlyWhenThePrinterDialogIsConfirmed)
{
    Statistics().ShowStatOrder();
    ExpectDialog(PrintDialog, CancelPrinting);
    Click("frmStatOrder/Command1_4");
    ExpectDialog(PrintDialog, SaveAsPdf("order.pdf"));
    Click("frmStatOrder/Command1_4");
    // A page with colour in it shows that the form is not printed in shades of grey.
    EXPECT_FALSE(PdfPicture("order.pdf").isGrayscale());
}

TEST_F(FileEditorTest, TheNamesAreSavedAsSixteenLines)
{
    ExpectDialog("frmDefault", [] {
        for (int line = 1; line <= 16; ++line) {
            const auto& box = Find<QLineEdit>("txtStat1_" + QString::number(line));
            EXPECT_FALSE(box.hasFrame()) << line;
            EXPECT_EQ(box.palette().color(QPalette::Base), QColor(0xc0, 0xc0, 0xc0)) << line;
            EXPECT_EQ(box.palette().color(QPalette::Text), QColor(0x80, 0, 0)) << line;
            const auto* panel = qobject_cast<const QFrame*>(box.parentWidget());
            ASSERT_TRUE(panel && panel->frameShape() == QFrame::Panel && panel->frameShadow() == QFrame::Sunken);
        }
        // Each box sits in its own panel, so positions must be mapped to the dialog before they
        // can be compared.
        const auto top = [](const char* name) { return Find(name).mapTo(&Find("frmDefault"), QPoint()).y(); };
        EXPECT_LT(top("txtStat1_8"), top("txtStat1_7"));
        Fill("txtStat1_7", " Touches");
        Fill("txtStat1_16", "Referee");
        Click("cmdOk_1");
    });
    EXPECT_TRUE(Statistics().EditStatNames(Path("tigers.def"), {"Tips", "Points"}));
    // Box 8 stands above box 7, but the number decides the line: Touches is seventh, with its
    // leading blank kept, and Referee is sixteenth. Empty boxes are saved as empty lines.
    EXPECT_EQ(Lines("tigers.def").join(u'|'), "Tips|Points||||| Touches|||||||||Referee");
}

TEST_F(FileEditorTest, TextIsSavedLineByLineAndOnlyBySave)
{
    ExpectDialog("frmDefault", [] {
        EXPECT_FALSE(IsShown("cmdOk_3"));
        Press(Qt::CTRL | Qt::Key_End);
        Type("Cup");
        // Escape neither closes the editor nor drops the typed text while no reset is offered.
        Press(Qt::Key_Escape);
        Click("cmdOk_1");
    });
    EXPECT_TRUE(Statistics().EditTextFile("types.dat", {"Season", ""}));
    // Both lines passed in end with a line break, so the end of the text is the start of a third
    // line, where Cup lands.
    EXPECT_EQ(Bytes("types.dat"), "Season\r\n\r\nCup\r\n");

    ExpectDialog("frmDefault", [] { Click("cmdOk_2"); });
    EXPECT_FALSE(Statistics().EditTextFile("types.dat", {}));
    EXPECT_EQ(Lines("types.dat").size(), 3);

    Obstruct("types.dat");
    // A failed save must leave the dialog open with its text, so that the second click can succeed
    // once the file is free again.
    ExpectDialog("frmDefault", [this] {
        ExpectError(ErrorNumber::PathAccess);
        Click("cmdOk_1");
        Unobstruct("types.dat");
        Click("cmdOk_1");
    });
    EXPECT_TRUE(Statistics().EditTextFile("types.dat", {"Kept"}));
    EXPECT_THAT(Lines("types.dat"), ElementsAre("Kept"));
}

TEST_F(FileEditorTest, ResetDeletesTheHeadingsAfterAQuestion)
{
    ExpectDialog("frmDefault", [this] {
        ExpectMessage("reset the headings file to the factory defaults ?", QMessageBox::Cancel);
        // When a reset is offered, Escape triggers it, so the question appears here too. Cancel
        // keeps both the file and the dialog, and the later click on cmdOk_3 can still go through.
        Press(Qt::Key_Escape);
        EXPECT_TRUE(Has("headings.inf"));
        ExpectMessage("reset the headings file to the factory defaults ?");
        Click("cmdOk_3");
    });
    EXPECT_TRUE(Statistics().EditTextFile("headings.inf", {"K,Kills"}, StatisticsService::Reset::Offered));
    EXPECT_FALSE(Has("headings.inf"));
}

} // namespace
} // namespace volley
