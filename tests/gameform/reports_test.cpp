/*
 * Runs the reports of the form's menus over a small stored season, cancels or refuses some of
 * them, and follows the chart. A finished report has passed the stat filter and a compile job, and
 * some ask a question as well; the result is a text file, which is where the figures are checked.
 * The helpers register the answers before a menu is used, since the dialogs block that call. When
 * the viewer has come to the front, BackToTheForm must run before the form is used again.
 */
#include "controls/chart.h"
#include "core/settings/definition_files.h"
#include "core/settings/user_stat_names.h"
#include "support/app_test.h"
#include "support/printing.h"
#include "support/small_season.h"

#include <QTabWidget>

namespace volley {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr auto Yes = QMessageBox::Yes;
constexpr auto No = QMessageBox::No;

/// The small season, with a line-up for its first match and Ann's stats as that match's totals.
class GameReports : public AppTest {
protected:
    GameReports()
    {
        // The season comes first, since its match file is read and written again below, and the
        // settings files must be in place before the program starts.
        small_season::Put(TeamFiles::At(Path("tigers.tm")));
        const MatchFile matches(Bytes("tigers.GAM"));
        const PlayerFile ann(Bytes("tigers.1"));
        // The notes have two lines, and the flag on Bea makes the list show her indented.
        const Match first{matches.Header(1), "Two\nlines", {}, {{"1"}, {"2", true}, {"4"}}};
        // Ann's 6 kills in 16 attacks become the match totals, while with Bea's 1 in 5 the players
        // add up to 7 in 21. A figure thus tells which of the two sources it was taken from.
        Put("tigers.GAM", matches.With(1, first, ann.Find(1)->stats.Parse(small_season::AttackTypes).stats).Bytes());

        WriteLines("tigers.def", UserStatNames({"Tips"}).Lines());
        WriteLines("attack.dat", {"Other", "Quick"});
        WriteLines("headings.inf", {});
        // The default options are cleared, so the report has just the offense section, with kills
        // and attacks as its columns K and TA.
        ReportDefinition definition{.options = {}};
        for (const ReportOption option : {ReportOption::Offense, ReportOption::AbbreviatedHeadings})
            definition.Set(option, true);
        definition.chosen[Stat::Kills] = definition.chosen[Stat::Attacks] = true;
        SaveReportOptions("PRINTOUT.INF", definition);

        Start(Path("tigers.tm"));
        Frame().SwitchTo(WindowId::GameForm);
        Settle();
    }

    void ExpectFilter(
        const std::function<void()>& use = [] {}, const QString& button = "cmdOK")
    {
        // The handler runs when the filter opens, after this function has returned, so it holds
        // copies of its arguments.
        ExpectDialog("frmSorttype", [use, button] {
            use();
            Click(button);
        });
    }

    void ExpectMatchReport(const std::function<void()>& use = [] {})
    {
        ExpectMessage("Ok to print a summary for ", Yes);
        ExpectFilter(use);
    }

    static std::vector<int> GreyedOptions()
    {
        // Reads the open filter, so it has to be called from within the filter's handler.
        std::vector<int> greyed;
        for (int option = 0; option < ReportOptionCount; ++option) {
            if (!IsEnabled("chkStats_" + QString::number(option)))
                greyed.push_back(option);
        }
        return greyed;
    }

    static void ShowGame2Rotation3Quick()
    {
        Click("Periods3D2_2");
        // The form is named in the path because the filter has a list called cmbAttack too.
        Choose("frmGames/cmbRotation", "3");
        Choose("frmGames/cmbAttack", "Quick");
    }

    void BackToTheForm()
    {
        Frame().Show(WindowId::GameForm);
        Settle();
    }

    // Raises Ann's kills in game 2, rotation 3, Quick from 2 to 3 and leaves the change unsaved.
    void EditAnn()
    {
        Choose("lstOrder", "Ann");
        ShowGame2Rotation3Quick();
        Fill("txtAtBats_0", "3");
    }

    // Leaves the match changed but not yet saved.
    void Forfeit()
    {
        ExpectMessage("a forfeit match?");
        ExpectMessage("To create a forfeit");
        Menu("mnuForfeitGame");
    }
};

TEST_F(GameReports, TheMatchReportCoversWhatTheFormShows)
{
    Choose("lstOrder", "Ann");
    ShowGame2Rotation3Quick();
    ExpectMessage("Ok to print a summary for  Game  2 against Owls ?", Yes);
    ExpectFilter([] {
        EXPECT_EQ(Find("frmSorttype").windowTitle(), "Stat Filter for Game vs Owls");
        EXPECT_THAT(GreyedOptions(), ElementsAre(3, 9, 10, 11));
        EXPECT_FALSE(IsEnabled("lstSortNames") || IsEnabled("chkHome_0") || IsEnabled("chkHome_1"));
    });
    Press(Qt::CTRL | Qt::Key_P);

    // Ann's 2 in 6 belongs to that game, rotation and attack type alone. Bea has nothing there, so
    // the total is the same.
    EXPECT_THAT(Lines("tigers.sts"),
                IsSupersetOf({"Game: 2 Rotation:3 Attack:Quick ", "Two", "lines", "Player\tK\tTA\t", "Ann\t2\t6\t",
                              "Bea\t0\t0\t", "Total for Game\t2\t6\t"}));
    EXPECT_EQ(Frame().Current(), WindowId::StatViewer);
    EXPECT_THAT(Items("lstOrder"), ElementsAre("Ann", "     Bea", "Opponents"));
    EXPECT_THAT(Text("frmGames/lblStats"), Holds("Team Stats (Game:2, Rotation:3)"));

    // Closing the report brings the Game Form forward and then the Team Form, which ends in front.
    ExpectMessage("OK to Save Changes to ", No);
    ASSERT_TRUE(Frame().Close(WindowId::StatViewer));
    Settle();
    EXPECT_EQ(Frame().Current(), WindowId::TeamForm);
    EXPECT_TRUE(Frame().IsOpen(WindowId::GameForm));
    BackToTheForm();
    // Asking for the whole match resets the form's game, rotation and attack type, even though the
    // report is then declined.
    ExpectMessage("Ok to print a summary for the Match against Owls ?", No);
    Menu("mnuPrintGame_2");
    EXPECT_THAT(Text("frmGames/lblStats"), Holds("(Match Totals, Rotation:All)"));
    EXPECT_EQ(Text("frmGames/cmbAttack"), "All Attacks");

    // Option 12 adds a line for the Opponents but leaves them out of the total, which is 6 + 1
    // kills and 16 + 5 attacks.
    ExpectMatchReport([] { Click("chkStats_12"); });
    DoubleClickItem("lstGames", "1: Owls");
    EXPECT_THAT(Lines("tigers.sts"), IsSupersetOf({"Opponents\t20\t40\t", "Total for Game\t7\t21\t"}));
}

TEST_F(GameReports, APendingMatchIsSavedFirstAndTheChoicesStay)
{
    ShowGame2Rotation3Quick();
    Forfeit();
    // The save that comes before the report fails, so no report is made. The forfeit stays pending
    // and is stored at the second try, with the form's choices intact.
    Obstruct("tigers.GAM");
    ExpectMessage("Ok to print a summary", Yes);
    ExpectError(ErrorNumber::PathAccess);
    Menu("mnuCurrentGame");
    EXPECT_FALSE(Has("tigers.sts"));

    Unobstruct("tigers.GAM");
    ExpectMatchReport();
    Menu("mnuCurrentGame");
    EXPECT_TRUE(MatchFile(Bytes("tigers.GAM")).Header(1).IsForfeit());
    EXPECT_THAT(Lines("tigers.sts"), IsSupersetOf({"Game: 2 Rotation:3 Attack:Quick ", "Ann\t2\t6\t"}));
}

TEST_F(GameReports, ANewMatchIsSavedAndReportedWithItsPlayers)
{
    // With nothing pending this starts a new match. The later press saves Bea's stats, and the
    // report then finds the match stored as number 7.
    Click("cmdSaveGame");
    Choose("frmGames/txtTeam", "Bears");
    Choose("cmbGameType", "Playoffs");
    DoubleClickItem("lstAddPlayers", "Bea");
    ShowGame2Rotation3Quick();
    Fill("txtAtBats_1", "9");
    Click("cmdSaveGame");

    ExpectMatchReport();
    Menu("mnuPrintGame_1");
    EXPECT_THAT(Lines("tigers.sts"), IsSupersetOf({"Bears", "Bea\t0\t9\t", "Total for Game\t0\t9\t"}));
    EXPECT_EQ(Text("lstGames"), "7: Bears");
}

TEST_F(GameReports, AMatchReportThatIsCancelledOrFailsShowsNothing)
{
    // The old text shows that neither a cancelled filter nor a cancelled job touches the file.
    Put("tigers.sts", "earlier");
    ExpectMessage("Ok to print a summary", Yes);
    ExpectFilter([] {}, "cmdCancel");
    Menu("mnuPrintGame_1");

    ExpectMatchReport();
    CancelJobAt("Compiling game vs Owls");
    ExpectMessage("Ok to Cancel", Yes);
    Menu("mnuPrintGame_1");
    EXPECT_EQ(Bytes("tigers.sts"), "earlier");

    // Now the report file itself cannot be written. The form must stay in front with its three
    // names, and the status window must be gone.
    Obstruct("tigers.sts");
    ExpectMatchReport();
    ExpectError(ErrorNumber::PathAccess);
    Menu("mnuPrintGame_1");
    EXPECT_EQ(Frame().Current(), WindowId::GameForm);
    EXPECT_FALSE(IsShown("frmStatus"));
    EXPECT_EQ(Items("lstOrder").size(), 3);
}

TEST_F(GameReports, ASectionWithoutStatsIsAnnouncedAndStillGetsItsPage)
{
    ExpectMatchReport([] {
        // The defense section is switched on though no stat of it is chosen, so its page has names
        // without figures.
        Click("chkStats_1");
        Click("chkStats_15");
    });
    ExpectMessage("There are no stats selected for the report.");
    Menu("mnuPrintGame_1");
    EXPECT_THAT(Lines("tigers.sts"), IsSupersetOf({":next:Offense", "Ann\t6\t16\t", ":next:Defense", "Ann\t"}));
    EXPECT_TRUE(Shared().definition.Has(ReportOption::Offense) && Shared().definition.Has(ReportOption::Defense));
}

TEST_F(GameReports, UnsavedWorkIsRefused)
{
    const auto expectRefusals = [this](const QStringList& entries, const QString& text) {
        for (const QString& entry : entries) {
            // The focus starts elsewhere, so finding it on the save button proves that the refusal
            // moved it.
            Focus("lstGames");
            ExpectMessage(text);
            Menu(entry);
            EXPECT_EQ(Focused(), "cmdSaveGame") << entry.toStdString();
        }
    };
    // A pending match blocks the summary and the schedule. An unsaved player edit blocks the team
    // and player reports too, and gives the match and league entries a message of their own.
    Forfeit();
    expectRefusals({"mnuGameTotals", "mnuPrintSchedule"}, "You must save the current game changes first");
    EditAnn();
    expectRefusals({"mnuGameTotals", "mnuPrintSchedule", "mnuTeam", "mnuPlayer"},
                   "You must save the current game changes first");
    expectRefusals({"mnuPrintGame_1", "mnuPrintGame_2", "mnuLeagueA_1", "mnuLeagueA_2", "mnuLeagueA_4"},
                   "You must save player changes first");
    EXPECT_FALSE(IsChecked("mnuLeagueA_4"));
    EXPECT_EQ(Text("txtAtBats_0"), "3");
}

TEST_F(GameReports, TheSummaryTakesItsGameFromTheFilterAndEndsOnTheLastMatch)
{
    Choose("lstOrder", "     Bea");
    ExpectFilter(
        [] {
            EXPECT_EQ(Find("frmSorttype").windowTitle(), "Stat Filter for Multi Game Summary");
            EXPECT_THAT(GreyedOptions(), IsSupersetOf({7, 10, 12}));
            // The form takes over game 1 even from a cancelled filter, and the summary made next
            // is of that game.
            Choose("cmbGames", " 1");
        },
        "cmdCancel");
    Menu("mnuGameTotals");
    EXPECT_TRUE(IsChecked("Periods3D2_1"));
    EXPECT_FALSE(Has("tigers.sts"));

    ExpectFilter([] { Click("chkHome_1"); });
    Menu("mnuGameTotals");
    EXPECT_THAT(Lines("tigers.sts"), IsSupersetOf({"Game: 1 ", "Owls\tH\t09/01/26\tW\t 3\t 1\t4\t10\t",
                                                   "Team Totals\t\t\t 1/ 0/ 1\t 4\t 2\t4\t10\t"}));
    EXPECT_EQ(Frame().Current(), WindowId::StatViewer);
    // Compiling takes the form through the season's matches, so it ends on the last one.
    EXPECT_EQ(Text("lstGames"), "6: Bears");
    EXPECT_EQ(Text("frmGames/lblStatusLine"), "Compiling Game Stats Please wait...");

    BackToTheForm();
    ExpectMatchReport([] { EXPECT_TRUE(IsEnabled("chkStats_7")); });
    Menu("mnuPrintGame_1");
}

TEST_F(GameReports, TheSummaryFollowsATeamThatWasChangedBehindTheForm)
{
    // Only the shared team is changed. The form keeps the attack types it was opened with, while
    // the filter and the report go by the new count.
    Shared().open->team.name = "Lions";
    Shared().open->team.attackTypes = "9";
    ExpectFilter([] {
        // The attack list is on the second tab, which has to be in front before the list is used.
        Find("frmSorttype").findChild<QTabWidget*>()->setCurrentIndex(1);
        Settle();
        Choose("frmSorttype/cmbAttack", "Attack 9");
    });
    Menu("mnuGameTotals");
    EXPECT_THAT(Lines("tigers.sts"), IsSupersetOf({Holds("Lions"), Holds("Attack:Attack 9")}));

    // The form has no such attack type, so it must not take entries for one.
    BackToTheForm();
    Click("Periods3D2_1");
    Choose("frmGames/cmbRotation", "1");
    Menu("mnuFirstGame_0");
    Choose("lstOrder", "Ann");
    EXPECT_EQ(Text("frmGames/cmbAttack"), "All Attacks");
    EXPECT_FALSE(IsEnabled("txtAtBats_0"));
}

TEST_F(GameReports, TheScheduleAsksAboutNotesAndCanBeCancelled)
{
    // The schedule's filter must come up with home and away both ticked, although away is switched
    // off here.
    Shared().filter.away = false;
    ExpectMessage("Do you want to include Game notes?", QMessageBox::Cancel);
    ExpectFilter([] {
        EXPECT_THAT(GreyedOptions(), IsSupersetOf({7, 9, 10}));
        EXPECT_TRUE(IsChecked("chkHome_0") && IsChecked("chkHome_1"));
    });
    Menu("mnuPrintSchedule");

    ExpectMessage("Game notes?", No);
    ExpectFilter();
    // The job stops at match 2, so the form stays on that match and no schedule file is left.
    CancelJobAt("Compiling Schedule for Riverside");
    ExpectMessage("Ok to Cancel", Yes);
    Menu("mnuPrintSchedule");
    EXPECT_FALSE(Has("tigers.stg"));
    EXPECT_THAT(Text("lstGames"), Holds("2: Riverside"));

    ExpectMessage("Game notes?", Yes);
    // Filtering on Season leaves one match. Its two lines of notes are joined by a blank, as a
    // match takes one line of the schedule.
    ExpectFilter([] { Choose("lstSortNames", "Season"); });
    Menu("mnuPrintSchedule");
    EXPECT_THAT(Lines("tigers.stg").mid(1),
                ElementsAre("2026 Schedule for Tigers for :Season:", ":end:", Holds("W/L\tNotes"),
                            "1\tTuesday\t09/01/26\t\tGym\tOwls\tH\t25:20,20:25,25:10,25:23\t Won\tTwo lines\t"));
    EXPECT_EQ(Frame().Current(), WindowId::StatViewer);
    EXPECT_EQ(Frame().Find<ViewerWindow>()->Path(), Path("tigers.stg"));
}

TEST_F(GameReports, TheSeasonReportsAreOfTheTeamOrOfThePlayerByName)
{
    ExpectMessage("Select a player in the Order box first");
    Menu("mnuPlayer");

    Shared().settings.game.showNumbers.Set(true);
    Menu("mnuFirstGame_1");
    Menu("mnuFirstGame_0");
    // The list shows her indented and with her number, yet the report has to find her as plain
    // Bea.
    Choose("lstOrder", "     12 Bea");
    // Box scores are only for a match report.
    ExpectFilter([] { EXPECT_FALSE(IsEnabled("chkStats_13")); });
    Menu("mnuPlayer");
    EXPECT_THAT(Lines("tigers.sts"), IsSupersetOf({"Bea", "Totals\t1\t5\t"}));

    BackToTheForm();
    ExpectMatchReport([] { EXPECT_TRUE(IsEnabled("chkStats_13")); });
    Menu("mnuPrintGame_1");
    EXPECT_THAT(Lines("tigers.sts"), Contains("12 Bea\t1\t5\t"));

    BackToTheForm();
    ExpectFilter([] { EXPECT_FALSE(IsEnabled("chkStats_13")); });
    Menu("mnuTeam");
    EXPECT_EQ(Lines("tigers.sts").first(), "TEAM");
}

TEST_F(GameReports, TheLeagueFileIsAnnouncedOrCopiedOnlyWhenItIsComplete)
{
    ExpectFilter();
    CancelJobAt("Compiling data");
    ExpectMessage("Ok to Cancel", Yes);
    Menu("mnuLeagueA_2");
    EXPECT_FALSE(Has("tigers.lea"));

    BackToTheForm();
    ExpectFilter();
    // OK brings the question back and Cancel ends it; the league file made before the question
    // stays where it is.
    for (const auto answer : {QMessageBox::Ok, QMessageBox::Cancel})
        ExpectMessage("Please insert formatted floppy disk in B: drive for League Stats ", answer);
    Menu("mnuLeagueA_3");
    EXPECT_TRUE(Has("tigers.lea"));
    EXPECT_EQ(Text("frmGames/lblStatusLine"), "");

    BackToTheForm();
    ExpectFilter();
    ExpectMessage(" Created league file " + Path("tigers.lea"), QMessageBox::Ok, "League File Information");
    Menu("mnuLeagueA_1");
}

TEST_F(GameReports, TheLeagueFileIsMadeAtEachExitWhileTheOptionIsOn)
{
    ExpectMessage("You will be prompted to create a league file whenever you exit the Game Form");
    Menu("mnuLeagueA_4");
    // With the option on, leaving the form runs the filter and makes the file before the Team Form
    // comes up.
    ExpectFilter();
    ExpectMessage(" Created league file ");
    Click("cmdReturn");
    EXPECT_TRUE(Has("tigers.lea"));
    EXPECT_EQ(Frame().Current(), WindowId::TeamForm);

    Frame().SwitchTo(WindowId::GameForm);
    Settle();
    EXPECT_TRUE(IsChecked("mnuLeagueA_4"));
    // The option was remembered when the form was opened again. Once it is off, leaving raises no
    // dialog, so none is registered here.
    Menu("mnuLeagueA_4");
    EXPECT_EQ(Shared().settings.game.leagueOnExit.Text(), "False");
    Click("cmdReturn");
}

class GameChart : public GameReports {
protected:
    static std::vector<double> Values()
    {
        std::vector<double> values;
        for (const ChartPoint& point : Find<Chart>("Xgraph").Content().points)
            values.push_back(point.value);
        return values;
    }
};

TEST_F(GameChart, FollowsTheListsTheTotalsBoxAndThePlayer)
{
    Click("GroupPush3D1_2");
    EXPECT_EQ(Text("lblStats"), "  Team Stats (Kills by Game)");
    // Ann's 4 + 2 kills by game, as the stored totals are hers.
    EXPECT_THAT(Values(), ElementsAre(4, 2, 0, 0, 0));
    EXPECT_EQ(Items("cmbStats_0").value(6), "Tips");

    // With the box ticked the total comes before its parts: 16 attacks are 10 of the first type
    // and 6 of Quick.
    Click("chkMatch");
    Choose("cmbStats_0", "Attacks");
    Choose("cmbStats_1", "Attack");
    EXPECT_THAT(Values(), ElementsAre(16, 10, 6));
    Choose("lstOrder", "     Bea");
    EXPECT_EQ(Text("lblStats"), "  Bea (Attacks by Attack)");

    // Both refused choices leave the chart on the last pair that worked, with Bea's 5 attacks, all
    // of them Quick.
    ExpectMessage(" Sorry but Serve Rating cannot be graphed by Attacks.  Only the first 8 statistics");
    Choose("cmbStats_0", "Serve Rating");
    ExpectMessage(" Sorry but Serve Rating cannot be graphed by rotation, only by game");
    Choose("cmbStats_1", "Rotation");
    EXPECT_THAT(Values(), ElementsAre(5, 0, 5));
    EXPECT_EQ(Text("lblStats"), "  Bea (Attacks by Attack)");

    // The rotation chosen above now takes effect. With the box unticked the total is gone and six
    // values remain, one for each rotation.
    Fill("cmbStats_0", "Winners");
    Click("chkMatch");
    EXPECT_EQ(Text("lblStats"), "  Bea (Winners by Rotation)");
    EXPECT_THAT(Values(), ElementsAre(0, 0, 1, 0, 0, 0));

    DoubleClick("Xgraph");
    Click("Command3");
    // Draws the chart again, which must keep the type just picked.
    Click("chkMatch");
    EXPECT_EQ(Find<Chart>("Xgraph").Content().type, ChartType::Area);
}

TEST_F(GameChart, ShowsAnEditOnceItIsSavedAndIsPrintedWithItsTitles)
{
    EditAnn();
    // Going to the chart saves Ann first, so game 2 shows 3 kills in place of 2.
    ExpectMessage("OK TO SAVE Ann", Yes);
    Click("GroupPush3D1_2");
    EXPECT_THAT(Values(), ElementsAre(4, 3, 0, 0, 0));
    EXPECT_EQ(Text("mnuPrintGame_1"), "Print Graph");

    ExpectDialog(PrintDialog, SaveAsPdf("chart.pdf"));
    Menu("mnuPrintGame_1");
    EXPECT_THAT(PdfText("chart.pdf"), Holds("Ann (Kills by Game)"));
    EXPECT_TRUE(IsShown("Xgraph"));
    // The title is there for the printed copy; back on the form the chart has none, and lblStats
    // carries the text.
    EXPECT_EQ(Find<Chart>("Xgraph").Content().title, "");

    Click("GroupPush3D1_0");
    EXPECT_EQ(Text("mnuPrintGame_1"), "Print Current Game");
}

} // namespace
} // namespace volley
