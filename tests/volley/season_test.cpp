// A coach's way through the whole program, from its first start in an empty folder.
#include "controls/grid.h"
#include "core/matches/stat.h"
#include "support/app_test.h"
#include "support/printing.h"

#include <QDir>
#include <QFile>

namespace volley {
namespace {

using enum Stat;
using testing::AllOf;
using testing::ElementsAre;

// Scripted run in which each step works on the files and the screen that the step before left
// behind, so the steps cannot be reordered or run alone. Dialogs are queued with the Expect calls
// before the click or menu that raises them. Tap enters the scores, Under reads a column of the
// stats grid back, and the same figures are checked before the backup and again after the restore.
class SeasonTest : public AppTest {
protected:
    void StartForTheFirstTime()
    {
        // Without these two files the notices about a new defaults file and new printout options
        // come up in BeginTheMatch and CompileTheSeason, which both wait for them.
        QFile::remove("defaults.inf");
        QFile::remove("PRINTOUT.INF");
        ExpectMessage("Welcome to VexloStats");
        ASSERT_TRUE(Start());
    }

    void EnterTheTeam()
    {
        ExpectFileDialog("tigers");
        Click("cmdNewTeam_1");
        Fill("txtTeam", "Tigers");
        Fill("txtInnings", "2");
        // The first element is spelled out as a pair because the braced ones after it give the
        // compiler no type to deduce.
        for (const auto& [name, number] : {std::pair("Ann", "7"), {"Bea", "12"}, {"Zoë", "3"}}) {
            Click("cmdAddPlayer");
            Fill("txtName", name);
            Fill("txtNumber", number);
            ExpectMessage("OK To Add <" + QString(name));
            Click("cmdSavePlayer");
        }
    }

    void BeginTheMatch()
    {
        for (const char* notice : {"Setting up your Attack Types", "Creating a New Game file",
                                   "Created a new defaults file", "Ready to add the first Match", "To enter game data"})
            ExpectMessage(notice);
        Click("cmdNewGame");
        // Queued between the click and the typing, since it is the typed name Hawks that raises
        // the question.
        ExpectMessage("OK To Add < Hawks > to your opponent list", QMessageBox::Yes);
        Type("\n\nHawks\n");
        Menu("mnuSavePlayer");
        for (const char* player : {"Ann", "Bea", "Zoë"})
            DoubleClickItem("lstAddPlayers", player);
        ExpectMessage("Live Scoring is ON");
        Click("Command1");
    }

    void ScoreTheMatch()
    {
        // Two kills by Ann, then a kill and an ace by Bea, make 4 points; Ann's attack error gives
        // the Hawks their 1. Digs, assists, plain attacks and sets leave the score alone.
        Tap("Ann", {Kills, Kills, AttackErrors, Attacks});
        Tap("Bea", {Kills, Aces, Digs, Digs});
        Tap("Zoë", {Assists, Assists, Assists, Sets});
        EXPECT_EQ(Text("txtRunsGiven_4") + u':' + Text("txtRunsGiven_3"), "4:1");

        // Moves on to the second game, whose score starts afresh in boxes 6 and 5: four kills and
        // a block against one serve error give 5:1.
        Click("Periods3D2_2");
        Tap("Bea", {Kills, Kills, Kills, ServeErrors, Attacks});
        Tap("Ann", {Kills, SoloBlocks});
        EXPECT_EQ(Text("txtRunsGiven_6") + u':' + Text("txtRunsGiven_5"), "5:1");

        Click("cmdSaveGame");
        ExpectMessage("OK To Save Changes For The Match Against Hawks");
        Click("cmdSaveGame");
    }

    void ExitAndReturn()
    {
        Menu("menuExit");
        ASSERT_FALSE(IsShown("Mainmenu"));
        ExpectMessage("Open a new or existing Team");
        // The second start has only the saved files to go by, so the players and the won match
        // checked below must have reached the disk.
        ASSERT_TRUE(Start());
        Click("cmdOpenPrevious_1");
        EXPECT_THAT(Items("lstPlayers"), ElementsAre("Ann", "Bea", "Zoë"));
        EXPECT_EQ(Text("lblTeamStats_1"), "1") << "matches won";
    }

    void CompileTheSeason()
    {
        // The two notices about new files belong to the first compile. After the restore the same
        // button is clicked with only the filter queued.
        ExpectMessage("Creating new printout options");
        ExpectFilter();
        ExpectMessage("Created new User Defined Headings file");
        Click("cmdTeamStats");
        ExpectSeasonFigures();
    }

    /// Ann: 3 kills and an error in 5 attacks, 2 games. Bea: 4 kills in 5 attacks, 2 games. Zoë: 3 assists of 4 sets.
    void ExpectSeasonFigures()
    {
        EXPECT_THAT(Under("K"), ElementsAre("3", "4", "0", "7"));
        EXPECT_THAT(Under("TA"), ElementsAre("5", "5", "0", "10"));
        // Errors are taken off the kills: Ann has (3 - 1) / 5 = 40, and the team (7 - 1) / 10 =
        // 60, which is not the mean of the players' values.
        EXPECT_THAT(Under("K%"), ElementsAre("40.000", "80.000", "0.000", "60.000"));
        // The total divides by the 2 games of the team, 7 / 2 = 3.5, not by the games of its
        // players added up.
        EXPECT_THAT(Under("K/G"), ElementsAre("1.500", "2.000", "0.000", "3.500"));
        EXPECT_THAT(Under("A%"), ElementsAre("0.000", "0.000", "75.000", "75.000"));
        Click("frmListbox/lblTabs_1");
        EXPECT_THAT(Under("D/G"), ElementsAre("0.000", "1.000", "0.000", "1.000"));
        EXPECT_THAT(Under("BS"), ElementsAre("1", "0", "0", "1"));
        Click("frmListbox/lblTabs_2");
        // Bea's ace and her serve error make one good serve of two.
        EXPECT_THAT(Under("S%"), ElementsAre("0.000", "50.000", "0.000", "50.000"));
        // SortExportAndPrint looks for the K column next, so the first tab has to be showing
        // again.
        Click("frmListbox/lblTabs_0");
    }

    void SortExportAndPrint()
    {
        // Row 0 holds the headings. The sort marks its column with a star, so from here on the
        // heading is found as "*K" and no longer as "K"; the total stays last.
        DoubleClickAt(*Stats().viewport(), Stats().CellRect({0, Column("K")}).center());
        EXPECT_THAT(Under("*K"), ElementsAre("4", "3", "0", "7"));

        ExpectFileDialog("kills.csv");
        ExpectMessage("Export Complete");
        Menu("mnuExport_1");
        // The export keeps the sorted order, with Bea two lines before Zoë. For a file that is too
        // short, value() gives an empty string, so the check fails without a crash.
        EXPECT_THAT(Lines("kills.csv").value(5), Holds(R"("Bea","12","","","","4","5","0",)"));
        EXPECT_THAT(Lines("kills.csv").value(7), Holds(R"("Zoë","3","","","","0","0","0","3","4",)"));

        ExpectDialog(PrintDialog, SaveAsPdf("kills.pdf"));
        Menu("frmListbox/mnuPrint_1");
        // Ann's line starts with her number, 7. The 4 before her percentage equals 3 kills and a
        // block; the team's 9 equals 7 kills, an ace and a block.
        EXPECT_THAT(PdfText("kills.pdf"),
                    AllOf(Holds("2026 Team Stats for Tigers"), Holds("\nAnn 7 3 5 1 0 0 0 0 4 40.000 1.500 "),
                          Holds("\nTotal for Team 7 10 1 3 4 0 0 9 60.000 3.500 75.000 ")));

        Menu("frmListbox/mnuExit");
    }

    void MergeTheLeague()
    {
        Click("cmdNewGame");
        ExpectFilter();
        ExpectMessage("Created league file " + Path("tigers.lea"));
        Menu("mnuLeagueA_1");

        ExpectFilter();
        ExpectInput("Enter Title for Stats Merge", "Fall League");
        ExpectDialog("frmCmnDlg", [] { Click("cmdMergeAll"); });
        ExpectMessage("all *.lea files");
        ExpectMessage("Merge Complete for  1 teams");
        Menu("mnuOpen_3");
        // The merged list has no total row and shows its percentages without decimals, unlike the
        // season's.
        EXPECT_THAT(Under("K"), ElementsAre("3", "4", "0"));
        EXPECT_THAT(Under("K%"), ElementsAre("40", "80", "0"));
        Click("cmdMergeClose");
        Click("frmListbox/lblTabs_3");
        EXPECT_THAT(Under("Team"), ElementsAre("Tigers"));
        // One win in one match reads as 1000, in thousandths.
        EXPECT_THAT(Under("*Winning%"), ElementsAre("1000"));
        Menu("menuClose");
    }

    void BackUpDeleteAndRestore()
    {
        QDir().mkdir("stick");
        ExpectFileDialog("tigers.tm");
        ExpectInput("Enter path to backup to", Path("stick"));
        ExpectMessage("Ok to Backup Team tigers");
        ExpectMessage("Copy Complete!");
        Menu("menuBackupA_2");

        ExpectFileDialog("tigers.tm");
        ExpectMessage("OK to Delete Team");
        Menu("menuDelete");
        // With the team, its matches and all three player files gone, the figures checked at the
        // end can only come from the copy on the stick.
        for (const char* name : {"tigers.tm", "tigers.GAM", "tigers.1", "tigers.2", "tigers.3"})
            EXPECT_FALSE(Has(name)) << name;

        ExpectFileDialog(Path("stick/tigers.tm"));
        ExpectMessage("Ok to restore tigers.tm");
        ExpectMessage("Copy Complete!");
        Menu("menuBackupA_3");

        ExpectFileDialog("tigers.tm");
        Menu("menuOpenFile");
        ExpectFilter();
        Click("cmdTeamStats");
        ExpectSeasonFigures();
    }

private:
    static void Tap(const QString& player, std::initializer_list<Stat> stats)
    {
        // The player is chosen once and stays chosen for all the clicks; each click counts one, so
        // a stat listed twice adds two.
        Choose("lstOrder", player);
        for (const Stat stat : stats)
            Click("txtAtBats_" + QString::number(NumberOf(stat)));
    }

    void ExpectFilter()
    {
        ExpectDialog("frmSorttype", [] { Click("cmdOK"); });
    }

    static Grid& Stats() { return Find<Grid>("GridStats"); }
    // Gives -1 for a heading that the current tab lacks. The grid must have a row already, as
    // front() needs one.
    static int Column(const QString& heading) { return static_cast<int>(Stats().Cells().front().indexOf(heading)); }

    /// Without the blank row above the totals.
    static QStringList Under(const QString& heading)
    {
        QStringList cells;
        // Starts below the headings. An unknown heading ends the loop at once, and the empty list
        // then fails the caller's comparison.
        for (int row = 1; row < Stats().Rows() && Column(heading) >= 0; ++row)
            cells << Stats().Text(row, Column(heading)).trimmed();
        // Drops every empty cell, not just the blank row, while a "0" stays in its place.
        cells.removeAll("");
        return cells;
    }
};

TEST_F(SeasonTest, FromTheFirstStartToARestoredBackup)
{
    StartForTheFirstTime();
    EnterTheTeam();
    BeginTheMatch();
    ScoreTheMatch();
    ExitAndReturn();
    CompileTheSeason();
    SortExportAndPrint();
    MergeTheLeague();
    BackUpDeleteAndRestore();
}

} // namespace
} // namespace volley
