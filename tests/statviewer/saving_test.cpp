/*
 * Saves and exports reports from the viewer and compares the files with the text expected. Save
 * writes only when something has changed, and it leaves the sort star out of the file. Save As
 * refuses names that belong to the team's stats and asks before replacing a file. An export writes
 * a copy, so the report keeps its own path and still counts as edited afterwards.
 */
#include "statviewer/viewer_test.h"

namespace volley {
namespace {

using testing::Contains;
using testing::ElementsAre;
using SavingTest = ViewerTest;

TEST_F(SavingTest, SaveWritesEveryKindOfChangeWhateverThePathHolds)
{
    // The folder name contains words that could be mistaken for a default report name or an edit
    // mark. Save must go straight to the file without asking.
    const QString name = "report1 edited/a.sts";
    MakeFolder(Path("report1 edited"));
    ShowReport(OnePage, name);
    SortOn(2);
    Menu("mnuSave_1");
    EXPECT_EQ(
        Lines(name),
        LinesOf("TEAM|Season|:end:|Player,TA,K,|Bea,4,9,|Cy,15,5,|Ann,20,3,|Totals,39,17,|:KEY:|K=Kills|:ENDKEY:"));
    EXPECT_EQ(Text("panelStatus"), "File operation successful");

    // With the file removed, any write would bring it back, which makes a needless save visible.
    RemoveFile(Path(name));
    Menu("mnuSave_1");
    EXPECT_FALSE(Has(name)) << "nothing has changed";

    ClickCell(1, 1);
    ExpectMessage("clear the data in the selected cells");
    Menu("mnuClearTable_0");
    Menu("mnuSave_1");
    // After the sort, row 1 is Bea. Each cell ends in a tab, so the cleared one leaves two tabs in
    // a row.
    EXPECT_THAT(Lines(name), Contains("Bea\t\t9\t"));

    Menu("munStatkey");
    Fill("txtHeadings", "new key");
    Menu("mnuSave_1");
    EXPECT_THAT(Lines(name), Contains("new key"));
}

TEST_F(SavingTest, SaveAsGuardsTheStatsAndAsksBeforeReplacing)
{
    ShowReport(OnePage);
    Put("old.sts", "old");
    for (const char* name : {"tigers.gam", "tigers.1"}) {
        // One menu choice leads through all four file dialogs: a refused name or a declined
        // replacement brings the dialog back.
        ExpectFileDialog(name);
        ExpectMessage("You cannot use numeric file extentions", QMessageBox::Ok, "Warning");
    }
    for (const auto answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
        ExpectFileDialog("old.sts");
        ExpectMessage("old.sts already exists", answer);
    }
    Menu("mnuSave_2");
    EXPECT_EQ(Lines("old.sts"), LinesOf(OnePage));
    EXPECT_EQ(Viewer().Path(), Path("old.sts"));
    // The player file under the refused name still has its own line.
    EXPECT_THAT(Lines("tigers.1"), ElementsAre("Ann"));
}

TEST_F(SavingTest, APlayerFileThatWasOpenedAsAReportIsNotSavedOver)
{
    const QString stats = "Ann|Game# ,|0,0,";
    ShowReport(stats, "tigers.1");
    // Although the report was loaded from this file, Save asks for another name, and dismissing
    // that leaves the player file as it was.
    ExpectFileDialog(std::nullopt);
    Menu("mnuSave_1");
    EXPECT_EQ(Lines("tigers.1"), LinesOf(stats));
}

TEST_F(SavingTest, AFailedSaveLeavesTheReportEditedAndTheWindowOpen)
{
    ShowReport(OnePage);
    SortOn(2);
    Obstruct("tigers.sts");
    // Yes starts the save, and its failure must stop the window from closing. The second attempt
    // below asks again, which shows that the edits still count as unsaved.
    ExpectMessage("OK to Save Changes to " + Path("tigers.sts"), QMessageBox::Yes);
    ExpectError(ErrorNumber::PathAccess);
    EXPECT_FALSE(Frame().Close(WindowId::StatViewer));
    EXPECT_EQ(Text("panelStatus"), "Problem Saving File.  Try Save As");

    Unobstruct("tigers.sts");
    ExpectMessage("OK to Save Changes to ", QMessageBox::Yes);
    EXPECT_TRUE(Frame().Close(WindowId::StatViewer));
    // Index 4 is the first row after two heading lines, the end mark and the column headings. Bea
    // stands there because of the sort by K.
    EXPECT_EQ(Lines("tigers.sts")[4], "Bea\t4\t9\t");
}

TEST_F(SavingTest, ExportsReplaceOrAppendAndLeaveTheReportItsOwnFile)
{
    const struct {
        const char* entry;
        const char* file;
        const char* line;
        int firstLines;
        int appendedLines;
    } cases[] = {
        {"mnuExport_0", "a.txt", "Player\tTA\tK\t", 7, 7},
        {"mnuExport_1", "a.csv", R"("Player","TA","K")", 7, 7},
        {"mnuExport_2", "a.htm", R"(<meta name="description" content="Statistics for Tigers. Year: 2026">)", 21, 18},
    };
    ShowReport(OnePage);
    for (const auto& [entry, file, line, firstLines, appendedLines] : cases) {
        SortOn(2);
        Put(file, "old\r\n");
        // Yes comes first and replaces the old line, so the count for No starts from a known file.
        for (const auto answer : {QMessageBox::Yes, QMessageBox::No}) {
            ExpectFileDialog(file);
            ExpectMessage("<No> to Append", answer);
            ExpectMessage("Export Complete");
            Menu(entry);
            EXPECT_EQ(Lines(file).size(), firstLines + (answer == QMessageBox::No ? appendedLines : 0)) << file;
        }
        EXPECT_THAT(Lines(file), Contains(line));
    }
    // The question on closing shows that exporting did not count as saving the report.
    ExpectMessage("OK to Save Changes to " + Path("tigers.sts"), QMessageBox::No);
    Frame().Close(WindowId::StatViewer);
}

TEST_F(SavingTest, TheTextExportGivesASpreadsheetNoFormulaToRun)
{
    ShowReport(R"(TEAM|Season|:end:|Player,+/-,|=HYPERLINK("http://x.test/?a"),-10,|@Bea,+x,|Totals,+2,)");
    ExpectFileDialog("a.txt");
    ExpectMessage("Export Complete");
    Menu("mnuExport_0");
    // Cells starting with an equals sign, an at sign or a plus get an apostrophe, the heading
    // included, so a spreadsheet takes them as text. The plain numbers -10 and +2 are left alone.
    EXPECT_EQ(Lines("a.txt"),
              LinesOf(R"(TEAM|Season|Player,'+/-,|'=HYPERLINK("http://x.test/?a"),-10,|'@Bea,'+x,|Totals,+2,)"));
}

TEST_F(SavingTest, TheRosterExportFindsAMarkedColumn)
{
    ShowReport("Team Roster|:end:|Name,Num,|Ann,7,|Bea,12,|Totals,,");
    // The sort puts a star on the Num heading, and the export must still recognise the column.
    // Bea's 12 now comes before Ann's 7, and the totals row is not a player and is left out.
    SortOn(1);
    ExpectDialog("frmCmnDlg", [] { Click("cmdOpenOK"); });
    Menu("mnuExport_3");
    EXPECT_THAT(Lines("tigers.ros"),
                ElementsAre(R"("V0.01")", R"("Tigers","")", R"("Bea",12,"", 1)", R"("Ann",7,"", 1)"));
    EXPECT_EQ(Text("panelStatus"), "Pointry roster export successful");
}

} // namespace
} // namespace volley
