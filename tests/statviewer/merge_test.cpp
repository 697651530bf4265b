/*
 * Merges encoded league files into a report and checks its pages: players on tab 0, team totals on
 * tab 1 and standings on tab 3. A merge runs as a chain of dialogs started by one menu entry: the
 * filter, a title if the report is new, then the file dialog again and again until it is
 * dismissed, a merge of all files ends it or an error stops it. The helpers register that chain
 * piece by piece, and the menu entry is chosen last. The later tests make a page or a league file
 * fail and check that pages on disk still agree with each other.
 */
#include "core/settings/user_stat_names.h"
#include "core/stats/league_file.h"
#include "statviewer/viewer_test.h"

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace volley {
namespace {

using testing::ElementsAre;

// Starts with three one-player teams in the folder and the viewer open but empty. The kills 11, 22
// and 33 differ, so a value in the table tells which file it came from.
class MergeTest : public ViewerTest {
protected:
    MergeTest()
    {
        WriteLines("tigers.def", UserStatNames().Lines());
        WriteLines("headings.inf", QStringList(StatCount, "X,Y"));
        PutLeague("a.lea", "Aces", {10, 8}, 11);
        PutLeague("b.lea", "14U: Blue", {9, 0}, 22);
        PutLeague("c.lea", "Cats", {2, 7}, 33);
        Frame().Show(WindowId::StatViewer);
        Settle();
    }

    /// A team of one player.
    void PutLeague(const QString& file, const QString& team, MatchTally tally, float kills) const
    {
        // The file gets a header, the team's record, one player row and one totals row. The player
        // is called Star in every team, so merged players can be told apart by team alone.
        StatValues values;
        values[Stat::Kills] = values[Stat::GoodAttacks] = kills;
        QStringList lines{LeagueHeader{team, "10-14-2026"}.Format(), LeagueRecord{team, "2026", tally}.Format(),
                          LeagueRow{"Star", team + ":2026", values}.Format(),
                          LeagueRow{team, "Team Totals:2026", values}.Format()};
        // Each line is encoded in place, because league files are not stored as plain text.
        std::ranges::transform(lines, lines.begin(), EncodeLeagueLine);
        WriteLines(Path(file), lines);
    }

    void ExpectFilter(const char* button = "cmdOK")
    {
        ExpectDialog("frmSorttype", [button] {
            EXPECT_EQ(Text("frmSorttype"), "Stat Filter for League Merge");
            // One section cannot be chosen for a merge. A later test checks that the box is
            // released again afterwards.
            EXPECT_FALSE(IsEnabled("chkStats_15"));
            Click(button);
        });
    }

    // A title is asked for only when a new report is started, so tests that add to a report use
    // ExpectFilter alone.
    void ExpectNewMerge()
    {
        ExpectFilter();
        ExpectInput("Enter Title for Stats Merge", "Fall");
    }

    void ExpectFile(const QString& name)
    {
        ExpectFileDialog(name);
        ExpectMessage("OK to Merge File " + Path(name));
    }

    void ExpectMergeAll()
    {
        ExpectDialog("frmCmnDlg", [] { Click("cmdMergeAll"); });
    }

    /// Merges the three league files of the folder into a new report.
    void MergeAllThree()
    {
        ExpectNewMerge();
        ExpectMergeAll();
        // The question names the folder, and the closing message counts the teams merged, so a
        // file that was skipped or read twice would fail here.
        ExpectMessage("all *.lea files in the directory " + Path() + " ?");
        ExpectMessage("Merge Complete for  3 teams");
        Menu("mnuOpen_3");
        EXPECT_THAT(Items("cmbMerge_0"), ElementsAre("Aces:10-14-2026", "14U: Blue:10-14-2026", "Cats:10-14-2026"));
    }

    /// A new merge of a.lea, then of b.lea, whose pages cannot all be written: `page` is a folder by then.
    void ExpectTheSecondFileToFailAt(const QString& page)
    {
        ExpectNewMerge();
        ExpectFile("a.lea");
        ExpectDialog("frmCmnDlg", [this, page] {
            // The page is blocked while the second file dialog is open. By then a.lea has been
            // merged and its pages written, so only the change for b.lea fails.
            Obstruct(page);
            Fill("txtOpenFile", "b.lea");
            Click("cmdOpenOK");
        });
        ExpectMessage("OK to Merge File " + Path("b.lea"));
        ExpectMessage("Error #  75 with file.", QMessageBox::Ok, "Notice");
    }

    static QStringList Under(const QString& heading)
    {
        // Collects the column below a heading, starting after row 0. The heading must match
        // exactly, with its star if the column is sorted.
        QStringList cells;
        for (int row = 1; row < Stats().Rows(); ++row)
            cells << Stats().Text(row, static_cast<int>(Stats().Cells().front().indexOf(heading)));
        return cells;
    }
};

TEST_F(MergeTest, MergeAllBuildsPlayersTotalsAndRankedStandings)
{
    MergeAllThree();
    EXPECT_THAT(Under("K"), ElementsAre(" 11", " 22", " 33"));
    EXPECT_TRUE(IsChecked("mnuTotalRow"));
    Click("cmdMergeClose");
    EXPECT_FALSE(IsShown("frmMerge"));

    Click("lblTabs_3");
    EXPECT_THAT(Under("Team"), ElementsAre("14U: Blue", "Aces", "Cats"));
    // Blue won 9 of 9, Aces 10 of 18 and Cats 2 of 9, which gives 1000, 556 and 222 in
    // thousandths.
    EXPECT_THAT(Under("*Winning%"), ElementsAre("1000", "556", "222"));
    // Games back is half the sum of the leader's lead in wins and the team's excess of losses.
    // Against 9 and 0, Aces with 10 and 8 get (-1 + 8) / 2 = 3.5 and Cats with 2 and 7 get (7 + 7)
    // / 2 = 7.
    EXPECT_THAT(Under("Games Back"), ElementsAre(" 0", " 3.5", " 7"));
    Click("lblTabs_1");
    // The totals stay in the order of merging; only the standings are ranked.
    EXPECT_THAT(Under("Name"), ElementsAre("Aces", "14U: Blue", "Cats"));
    Click("lblTabs_0");
    EXPECT_THAT(Under("K"), ElementsAre(" 11", " 22", " 33"));

    Menu("mnuExit");
    EXPECT_EQ(Lines("viewer.dat")[13], "False");
}

TEST_F(MergeTest, AFirstLineWithoutFieldsIsANoteAddedToTheHeading)
{
    QStringList lines = Lines("a.lea");
    // The header is replaced by plain text without fields. The text goes into the report heading,
    // and the list of merged files falls back to the file name with nothing after the colon.
    lines[0] = EncodeLeagueLine("Spring cup, week 3");
    WriteLines(Path("note.lea"), lines);
    ExpectNewMerge();
    ExpectFile("note.lea");
    ExpectFile("b.lea");
    ExpectFileDialog(std::nullopt);
    Menu("mnuOpen_3");
    const QStringList headings{"txtStats_0", "txtStats_1", "txtStats_2"};
    const auto shown = std::ranges::find_if(headings, IsShown);
    // find_if returns the end if no heading box is shown, so this has to stop the test before the
    // iterator is used.
    ASSERT_NE(shown, headings.end());
    EXPECT_EQ(Text(*shown), "Fall\nPlayer Stats:\nSpring cup, week 3\n");
    EXPECT_THAT(Items("cmbMerge_0"), ElementsAre("note.lea:", "14U: Blue:10-14-2026"));
    EXPECT_THAT(Under("K"), ElementsAre(" 11", " 22"));
}

#ifndef Q_OS_WIN
TEST_F(MergeTest, MergeAllPassesOverANameThatSpellsNoText)
{
    // As a stick written under a Windows code page leaves it: bytes that are no UTF-8.
    close(open("Zo\xEB.lea", O_CREAT | O_WRONLY, 0644));
    // The extra file is empty and its name is not valid text. The merge must still find three
    // teams and finish without an error.
    MergeAllThree();
}
#endif

TEST_F(MergeTest, AFolderThatCannotBeReadIsAFailureNotOneWithoutLeagueFiles)
{
    QDir().mkpath(Path("stick"));
    PutLeague("stick/d.lea", "Dogs", {4, 4}, 5);
    ExpectNewMerge();
    ExpectDialog("frmCmnDlg", [this] {
        // Entering a folder opens it in the dialog, so that merging all files refers to the folder
        // about to vanish.
        Fill("txtOpenFile", Path("stick"));
        Click("cmdOpenOK");
        // The stick is pulled out while its folder is on view.
        QDir(Path("stick")).removeRecursively();
        Click("cmdMergeAll");
    });
    // Error 76 is reported without the question about all files, since the folder's contents could
    // not be listed.
    ExpectMessage("Error #  76 with file.  Please check file type and try again");
    ExpectError(ErrorNumber::PathNotFound);
    Menu("mnuOpen_3");
}

TEST_F(MergeTest, AddsToTheMergedReportAfterAColumnMove)
{
    ExpectNewMerge();
    ExpectFile("a.lea");
    // After a.lea has been merged by name, this button ends the merge without adding the other
    // files: b.lea is absent from the results below.
    ExpectMergeAll();
    Menu("mnuOpen_3");
    ClickCell(1, 1);
    // Team moves from column 1 to column 2. Rows added later must be placed by heading, or the
    // team would land in the wrong column.
    Click("imgMoveGrid_3");
    Click("lblTabs_1");

    // No keeps the report, and the merge adds to it without asking for a title again.
    ExpectMessage("Do you want to clear the current stat report ?", QMessageBox::No);
    ExpectFilter();
    ExpectFileDialog("b.lea");
    // Cancel passes over this one file, and the file dialog comes back for the next.
    ExpectMessage("OK to Merge File", QMessageBox::Cancel);
    ExpectFile("c.lea");
    ExpectFileDialog(std::nullopt);
    Menu("mnuOpen_3");
    EXPECT_EQ(Stats().Text(0, 2), "Team");
    EXPECT_THAT(Under("Team"), ElementsAre("Aces:2026", "Cats:2026"));
    EXPECT_THAT(Under("K"), ElementsAre(" 11", " 33"));
    Click("lblTabs_3");
    EXPECT_THAT(Under("Team"), ElementsAre("Aces", "Cats"));
}

TEST_F(MergeTest, AddsToASavedReportUnderTheCoachsNamesForTheUserStats)
{
    // The names file is rewritten after the viewer was opened, so the new name must be picked up
    // later than that for the Tips column to be filled.
    WriteLines("tigers.def", UserStatNames({"Tips"}).Lines());
    ShowReport("TEAM|Fall|:end:|Name,Team,Tips,|Star,Aces:2026,11,", "fall.sts");

    ExpectMessage("Do you want to clear the current stat report ?", QMessageBox::No);
    ExpectFilter();
    ExpectFile("c.lea");
    ExpectFileDialog(std::nullopt);
    Menu("mnuOpen_3");
    // The cell read from the saved report stays as it was, while the merged value gets a leading
    // space.
    EXPECT_THAT(Under("Tips"), ElementsAre("11", " 33"));
}

TEST_F(MergeTest, ACancelledMergeLeavesABlankReportThatOverwritesNothing)
{
    ShowReport(OnePage);
    ExpectMessage("Do you want to clear the current stat report ?", QMessageBox::Yes);
    // The old report was already given up at the question before, so cancelling the filter leaves
    // an empty one.
    ExpectFilter("cmdCancel");
    Menu("mnuOpen_3");
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(IsEnabled("chkStats_15"));
    // The blank report has no file of its own. Save asks for a name, and the old tigers.sts stays
    // as it was.
    ExpectFileDialog(std::nullopt);
    Menu("mnuSave_1");
    EXPECT_EQ(Lines("tigers.sts"), LinesOf(OnePage));
}

TEST_F(MergeTest, TheTotalsAndTheStandingsOfAMergeAreWrittenAsOneChange)
{
    ExpectTheSecondFileToFailAt("PAGE2");
    ExpectError(ErrorNumber::PathAccess);
    Menu("mnuOpen_3");
    // PAGE2 holds the totals and PAGE4 the standings. The block on the totals must also keep b.lea
    // out of the standings.
    EXPECT_TRUE(Bytes("PAGE4").contains("Aces"));
    EXPECT_FALSE(Bytes("PAGE4").contains("Blue")) << "the standings hold a team that the totals lack";
}

TEST_F(MergeTest, PagesLeftHalfwaySaySoAndAreFinishedWhenTheFolderIsNextOpened)
{
    // The totals go in place, and the standings cannot.
    ExpectTheSecondFileToFailAt("PAGE4");
    ExpectMessage("Only some of the files in " + QDir::toNativeSeparators(QDir::cleanPath(Path())) +
                  " were written.  The others will be written when the folder is next opened.");
    Menu("mnuOpen_3");
    EXPECT_TRUE(Bytes("PAGE2").contains("Blue"));
    Unobstruct("PAGE4");
    // Clearing the way alone changes nothing; FinishChanges is what completes the pending write.
    EXPECT_FALSE(Bytes("PAGE4").contains("Blue"));
    FinishChanges(Path());
    EXPECT_TRUE(Bytes("PAGE4").contains("Blue"));
}

TEST_F(MergeTest, ANewMergeEmptiesThePagesOfTheReportBeforeItAsOneChange)
{
    ShowReport(ThreePages);
    const QByteArray second = Bytes("PAGE2");
    Obstruct("PAGE1");
    ExpectMessage("Do you want to clear the current stat report ?", QMessageBox::Yes);
    ExpectNewMerge();
    ExpectMessage("Error #  75 with file.", QMessageBox::Ok, "Notice");
    ExpectError(ErrorNumber::PathAccess);
    Menu("mnuOpen_3");
    // The first page is blocked, so the second must not be emptied either, or the old report would
    // lose part of its pages.
    EXPECT_EQ(Bytes("PAGE2"), second);
}

TEST_F(MergeTest, ADamagedFileEndsTheMergeAndKeepsWhatCameBefore)
{
    // The files are merged in the order a, b, c. The damaged second one stops the run, so only
    // Aces is in the report and c.lea is not reached.
    Put("b.lea", " 999,\r\n");
    ExpectNewMerge();
    ExpectMergeAll();
    ExpectMessage("all *.lea files");
    ExpectMessage("Error #  5 with file.", QMessageBox::Ok, "Notice");
    ExpectError(ErrorNumber::IllegalCall);
    Menu("mnuOpen_3");
    EXPECT_THAT(Under("K"), ElementsAre(" 11"));
    Click("lblTabs_3");
    EXPECT_THAT(Under("Team"), ElementsAre("Aces"));
}

} // namespace
} // namespace volley
