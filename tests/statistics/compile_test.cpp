/*
 * Compiles reports and the league file from a small set of team files and checks the files
 * written, the viewer's grid and the messages shown. A test first announces the dialogs and
 * messages it expects, with the clicks to make in them, and then starts the compile, because that
 * call returns only after they are answered. The choices pass from the filter into the report
 * heading, the report file and the grid. Many tests damage, remove or obstruct one input to pin
 * down what is reported and what remains of the output.
 */
#include "controls/grid.h"
#include "core/stats/league_file.h"
#include "statistics_test.h"

namespace volley {
namespace {

using testing::ElementsAre;
using CompileTest = StatisticsTest;

TEST_F(CompileTest, WhatIsChosenInTheFilterReachesTheViewersGrid)
{
    // The blanks around Owls are deliberate: the name is chosen and printed without them further
    // down.
    WriteLines("tigers.opp", {"Bears", " Owls "});
    WriteLines("Fields.dat", {"Gym"});
    WriteLines("Weather.dat", {"Smith"});
    WriteLines("attack.dat", {"Tip", "Slide"});
    Shared().settings.game.ownOpponentList.Set(true);
    ExpectFilter([] {
        EXPECT_EQ(Find("frmSorttype").windowTitle(), "Stat Filter for TEAM");
        // Playoffs is picked before Season, yet the heading names SEASON first, so its order does
        // not follow the clicks.
        Choose("lstSortNames", "Playoffs");
        Choose("lstSortNames", "Season");
        Click("chkHome_1");
        EXPECT_THAT(Items("cmbGames"), ElementsAre("All", " 1", " 2", " 3", " 4", " 5"));
        EXPECT_THAT(Items("frmSorttype/cmbRotation"), ElementsAre("All", " 1", " 2", " 3", " 4", " 5", " 6"));
        Choose("cmbGames", " 2");
        // These clicks switch off Age, Grade and Height, which stand between the number and the
        // first stat in a default team report. That makes kills, attacks and K% the third to fifth
        // cells checked below.
        for (const char* column : {"chkStats_17", "chkStats_18", "chkStats_19"})
            Click(column);
        Click("frmSorttype/lblTabs_1");
        Choose("frmSorttype/cmbRotation", " 3");
        Choose("frmSorttype/cmbAttack", "Slide");
        Click("lblOptStats_35");
        Click("frmSorttype/lblTabs_4");
        Choose("lstTeam_0", "Owls");
        Choose("lstTeam_1", "Gym");
        Choose("lstTeam_2", "Smith");
        // The date box accepts input only once its check box is ticked, so the click has to come
        // before the Fill.
        EXPECT_FALSE(IsEnabled("txtDate_0"));
        Click("chkFrom_0");
        Fill("txtDate_0", "09/01/26");
    });
    ASSERT_TRUE(Compile());

    EXPECT_EQ(Frame().Current(), WindowId::StatViewer);
    ViewerWindow& viewer = Frame().Load<ViewerWindow>();
    EXPECT_THAT(viewer.Heading().text, Holds("2026 Team Stats for Tigers (:SEASON:PLAYOFFS:)(vs Owls)(at "
                                             "Gym)(Official: Smith)(from 09/01/26)(Game 2)(Rot 3)(Att Slide)(Home)"));
    // Two kills in 6 attacks would be 33.333 percent. The expected 16.667 is 1/6, because
    // efficiency takes the errors off the kills first: (2-1)/6.
    EXPECT_THAT(viewer.ReportGrid().Cells().at(1).mid(0, 5), ElementsAre("Ann", "7", "2", "6", "16.667"));
    EXPECT_THAT(viewer.Key().value().text, Holds("[K%]-Kill Efficiency"));
}

TEST_F(CompileTest, AFurtherSubjectTakesTheFilterAsItStandsOnceItWasAsked)
{
    ExpectFilter([] {
        EXPECT_TRUE(IsEnabled("chkStats_3"));
        EXPECT_FALSE(IsEnabled("chkStats_12"));
        Choose("lstSortNames", "Season");
        Click("chkStats_20");
    });
    // Nobody has confirmed a filter yet, so even AsItStands opens it for Ann. No second dialog is
    // announced for Bea, whose report reuses Ann's answers and replaces her file: 1 kill in 5
    // attacks are Bea's totals.
    ASSERT_TRUE(Statistics().CompileStatsReport("Ann", Filter::AsItStands));
    ASSERT_TRUE(Statistics().CompileStatsReport("Bea", Filter::AsItStands));
    EXPECT_THAT(Bytes("tigers.sts"), Holds("Totals\t\t\t1\t5\t"));
    EXPECT_THAT(Bytes("tigers.sts"), Holds("(:SEASON:)"));
    EXPECT_FALSE(Frame().Load<ViewerWindow>().Key());

    ExpectFilter();
    // With seasonReportsAskAgain the confirmed filter does not carry over, so the TEAM report
    // after it opens the filter once more, this time with the options of a team.
    ASSERT_TRUE(Statistics().ShowFilter({.seasonReportsAskAgain = true}));
    ExpectFilter([] { EXPECT_FALSE(IsEnabled("chkStats_3")); });
    EXPECT_TRUE(Statistics().CompileStatsReport("TEAM", Filter::AsItStands));
}

TEST_F(CompileTest, AFilterConfirmedWithoutItsMatchTypesDoesNotStandForASeasonReport)
{
    ExpectFilter();
    // Confirming a filter whose match types were disabled returns true but does not count as
    // asked. The report for Ann therefore opens the filter again despite AsItStands.
    ASSERT_TRUE(Statistics().ShowFilter({.typesEnabled = false}));
    ExpectFilter([] { EXPECT_EQ(Text("frmSorttype"), "Stat Filter for Ann"); });
    EXPECT_TRUE(Statistics().CompileStatsReport("Ann", Filter::AsItStands));
}

TEST_F(CompileTest, TheFilterCommandOffersTheOptionsOfTheSubjectOnViewAndKeepsItsNameWidth)
{
    ExpectFilter();
    ASSERT_TRUE(Compile("TEAM"));
    // The report was compiled for TEAM, but the viewer now shows Ann, and it is her options that
    // the filter must offer.
    Choose("cmbPlayers", "Ann");
    Find<Grid>("GridStats").SetColWidth(0, 2345);

    ExpectFilter(
        [] {
            EXPECT_TRUE(IsEnabled("chkStats_3"));
            EXPECT_FALSE(IsEnabled("chkStats_10"));
        },
        "cmdCancel");
    Frame().RunFilter();
    // The filter was cancelled, so the width must be taken over from the grid whether or not a new
    // report follows.
    EXPECT_EQ(Shared().definition.nameColumnWidth, 2345);
}

TEST_F(CompileTest, TheFilterCommandAsksOnce)
{
    Frame().Show(WindowId::StatViewer);
    // Just one filter is announced: the command opens it, and the compile it starts must go on
    // with those answers instead of asking again.
    ExpectFilter();
    Frame().RunFilter();
    EXPECT_THAT(Bytes("tigers.sts"), Holds("Total for Team "));
}

TEST_F(CompileTest, ACancelOrAReportWithoutStatsLeavesTheReportFileAsItWas)
{
    // The three failing compiles below share this content, and it is compared only after the last
    // of them. A write by any one of them would show.
    Put("tigers.sts", "old");
    ExpectFilter([] {}, "cmdCancel");
    EXPECT_FALSE(Compile());

    ExpectFilter();
    CancelJobAt("Compiling data for TEAM");
    ExpectMessage("Ok to Cancel", QMessageBox::Yes);
    EXPECT_FALSE(Compile());

    ExpectFilter([] {
        Click("chkStats_0");
        Click("chkStats_1");
    });
    ExpectMessage("There are no stats selected for the report.");
    EXPECT_FALSE(Compile());
    EXPECT_EQ(Bytes("tigers.sts"), "old");

    ExpectFilter([] { Click("chkStats_0"); });
    CancelJobAt("Compiling data for TEAM");
    // Answering No resumes the interrupted job, and the report is then written in full.
    ExpectMessage("Ok to Cancel", QMessageBox::No);
    EXPECT_TRUE(Compile());
    // The five tabs skip number, age, grade and height to reach the kills. The team total adds
    // Ann, Bea and Cy: 9+1+2=12 kills and 20+5+7=32 attacks.
    EXPECT_THAT(Bytes("tigers.sts"), Holds("Total for Team \t\t\t\t\t12\t32\t"));
}

TEST_F(CompileTest, DamagedFilesAndAFailedWriteAreReported)
{
    // Cancel on the warning about Bea's stray line does not end the run. It gets as far as writing
    // the report, where the obstructed tigers.sts causes the second error.
    Put("tigers.2", "Bea\r\nstray\r\n");
    Obstruct("tigers.sts");
    ExpectFilter();
    ExpectMessage("Bad data order found in Bea", QMessageBox::Cancel, "Warning");
    ExpectError(ErrorNumber::PathAccess);
    EXPECT_FALSE(Compile());

    // This record breaks off after the opponent, so reading it raises an error, and the message
    // after it names the match concerned.
    Put("tigers.GAM", small_season::Record("1|Owls"));
    ExpectFilter();
    ExpectError(ErrorNumber::IllegalCall);
    ExpectMessage("Possible Problem with Game #  1");
    EXPECT_FALSE(Compile());

    // Matches that are on the disk but cannot be read are not told as none.
    Obstruct("tigers.GAM");
    ExpectFilter();
    ExpectError(ErrorNumber::PathAccess);
    ExpectMessage("NO GAME DATA AVAILABLE");
    EXPECT_FALSE(Compile());
}

TEST_F(CompileTest, ADamagedPlayersFileLeavesTheReportAsFarAsItWasWritten)
{
    // The expected bytes stop where reading stopped: TEAM has no row for Cy and no team total, and
    // Cy's page under ALL has no Totals line. Pages finished earlier are whole, such as Ann's with
    // 6+3=9 kills and 16+4=20 attacks. Empty cells mean that only the last grid row is compared.
    const struct {
        const char* who;
        QByteArray sts;
        std::vector<QStringList> cells;
    } reports[] = {
        {"TEAM",
         "TEAM\r\n2026 Team Stats for Tigers (ALL)\r\nWins=  2 Losses=  1 Ties=  2\rAttack / Assist Report\r\n:end:\r\n"
         "Player\t#\tAge\tGrade\tHeight\tK\tTA\t\r\nAnn\t7\t17\t11\t5-9\t9\t20\t\r\nBea\t12\t\t\t\t1\t5\t\r\n",
         {{"Player", "#", "Age", "Grade", "Height", "K", "TA"},
          {"Ann", "7", "17", "11", "5-9", "9", "20"},
          {"Bea", "12", "", "", "", "1", "5"}}},
        // Cy's page holds the match read before the damaged one.
        {"ALL",
         "ALL\r\n2026 Tigers Stats for Ann #7 \r Age: 17  Grade: 11  Height: 5-9  (ALL)\r\n:end:\r\n"
         "GAME\tType\tDate\tK\tTA\t\r\nOwls\tSeason\t09/01/26\t6\t16\t\r\n"
         "Riverside Acade\tPlayoffs\t09/08/26\t3\t4\t\r\nTotals\t\t\t9\t20\t\r\n"
         "ALL\r\n2026 Tigers Stats for Bea #12 \r Age:   Grade:   Height:   (ALL)\r\n:end:\r\n"
         "GAME\tType\tDate\tK\tTA\t\r\nOwls\tSeason\t09/01/26\t1\t5\t\r\nTotals\t\t\t1\t5\t\r\n"
         "ALL\r\n2026 Tigers Stats for Cy # \r Age:   Grade:   Height:   (ALL)\r\n:end:\r\n"
         "GAME\tType\tDate\tK\tTA\t\r\nRiverside Acade\tPlayoffs\t09/08/26\t2\t7\t\r\n",
         {}},
    };
    // Each round appends its damage to this untouched copy, so blocks from earlier rounds do not
    // pile up in Cy's file.
    const QByteArray cy = Bytes("tigers.3");
    for (const auto& report : reports) {
        for (const small_season::Damage& damage : small_season::Damages) {
            SCOPED_TRACE(QString("%1, %2").arg(report.who, damage.error).toStdString());
            Put("tigers.3", cy + damage.block);
            ExpectFilter();
            ExpectMessage(damage.error + QString(" on line 0 with ") + Path("tigers.3") + "\n\nFor game number  6");
            EXPECT_FALSE(Compile(report.who));

            EXPECT_EQ(Bytes("tigers.sts"), report.sts);
            const std::vector<QStringList>& cells = Frame().Load<ViewerWindow>().ReportGrid().Cells();
            if (!report.cells.empty())
                EXPECT_EQ(cells, report.cells);
            else
                EXPECT_EQ(cells.back(), QStringList({"Riverside Acade", "Playoffs", "09/08/26", "2", "7"}));
        }
    }
}

TEST_F(CompileTest, AFailureBeforeTheCompileShowsTheReportFileAsItIsWhereThereIsOne)
{
    Put("tigers.sts", "TEAM\r\n:end:\r\nPlayer\tK\t\r\nAnn\t1\t\r\n");
    // The stat order is needed before anything is written, so the old report survives and the
    // viewer opens on it although the compile returns false.
    Obstruct("STATORD.INF");
    ExpectFilter();
    ExpectError(ErrorNumber::PathAccess);
    EXPECT_FALSE(Compile());
    EXPECT_EQ(Frame().Current(), WindowId::StatViewer);
    EXPECT_EQ(Frame().Load<ViewerWindow>().ReportGrid().Cells(),
              std::vector<QStringList>({{"Player", "K"}, {"Ann", "1"}}));

    // Without a report file the failure is all that is told: a missing file is no second cause.
    RemoveFile("tigers.sts");
    ExpectFilter();
    ExpectError(ErrorNumber::PathAccess);
    EXPECT_FALSE(Compile());
}

TEST_F(CompileTest, TheLeagueFileIsReplacedOnlyByACompleteOne)
{
    // The record expected below, 2 wins and 1 loss, equals the one for all matches, even with away
    // switched off here.
    Shared().filter.away = false;
    ExpectFilter([] { EXPECT_EQ(Find("frmSorttype").windowTitle(), "Stat Filter for League File"); });
    ASSERT_TRUE(Statistics().CompileLeagueFile());
    const QStringList lines = Lines("tigers.lea");
    EXPECT_EQ(DecodeLeagueLine(lines.at(0)), "|Tigers|10-14-2026||");
    EXPECT_THAT(DecodeLeagueLine(lines.at(1)), Holds("Wins=  2 Losses=  1"));

    // The failure comes after a good league file exists, so the last check shows that a broken run
    // leaves its lines alone.
    RemoveFile("tigers.3");
    ExpectFilter();
    ExpectMessage("Error  53 on line 0 with " + Path("tigers.3"));
    EXPECT_FALSE(Statistics().CompileLeagueFile());
    EXPECT_EQ(Lines("tigers.lea"), lines);
}

TEST_F(CompileTest, TheHeadingsFileIsCreatedWhenMissingAndUsedWhenAskedFor)
{
    ReportDefinition definition = FirstDefinition();
    RemoveFile("headings.inf");
    ExpectMessage("Created new User Defined Headings file called (headings.inf).");
    Statistics().BuildStatLayout(definition);
    // The file has one line per stat, and the line index is the stat number: index 45 is points
    // per game, which has the same number in the stat order form.
    EXPECT_EQ(Lines("headings.inf").size(), 52);
    EXPECT_EQ(Lines("headings.inf").at(45), "PT/G,Points/Game");

    WriteLines("headings.inf", {"P,Put away"});
    // The file is present but ignored until the definition asks for user headings. Its single
    // line, index 0, then renames Kills.
    EXPECT_EQ(Statistics().BuildStatLayout(definition).headings[Stat::Kills].brief, "K");
    definition.Set(ReportOption::UserDefinedHeadings, true);
    EXPECT_EQ(Statistics().BuildStatLayout(definition).headings[Stat::Kills].brief, "P");

    // One that cannot be read is kept, and the built-in headings serve.
    Obstruct("headings.inf");
    ExpectError(ErrorNumber::PathAccess);
    EXPECT_EQ(Statistics().BuildStatLayout(definition).headings[Stat::Kills].brief, "K");
    Unobstruct("headings.inf");
    EXPECT_EQ(Lines("headings.inf"), QStringList{"P,Put away"});
}

TEST_F(CompileTest, ADamagedHeadingsFileIsReplacedAfterTheQuestionOrAtOnce)
{
    ReportDefinition definition = FirstDefinition();
    definition.Set(ReportOption::UserDefinedHeadings, true);
    // The length is passed because the text contains a zero byte, at which a plain string would
    // end. The lines take 12+9+7=28 bytes.
    const QByteArray torn("P,Put away\r\nT,Tries\r\nX,Er\0\r\n", 28);
    Put("headings.inf", torn);
    ExpectMessage("OK to create a new file now ?", QMessageBox::Cancel, "Problem with file (headings.inf)");
    const StatHeadings kept = Statistics().BuildStatLayout(definition).headings;
    // After Cancel, lines read before the damage still count, so Attacks is T, while the damaged
    // third line falls back to the built-in E.
    EXPECT_EQ(kept[Stat::Attacks].brief, "T");
    EXPECT_EQ(kept[Stat::AttackErrors].brief, "E");
    EXPECT_EQ(Bytes("headings.inf"), torn);

    ExpectMessage("OK to create a new file now ?", QMessageBox::Ok, "Problem with file (headings.inf)");
    ExpectMessage("Created new User Defined Headings file called (headings.inf).");
    EXPECT_EQ(Statistics().BuildStatLayout(definition).headings[Stat::Kills].brief, "K");
    EXPECT_EQ(Lines("headings.inf").value(1), "TA,Total Attacks");

    // Cutting off the first 12 bytes moves the damage from the third line to the second. In that
    // case the file is replaced without a question.
    Put("headings.inf", torn.mid(12));
    ExpectMessage("Created new User Defined Headings file called (headings.inf).");
    EXPECT_EQ(Statistics().BuildStatLayout(definition).headings[Stat::Attacks].brief, "TA");
    EXPECT_EQ(Lines("headings.inf").size(), 52);
}

TEST_F(CompileTest, AnOlderStatOrderIsCompletedWithAMessage)
{
    QStringList order;
    // Counting from 50 down to 0 gives 51 entries, one short of the 52 stats, so number 51 has to
    // be added. The reversed order also puts TA before K in the report.
    for (int number = 50; number >= 0; --number)
        order << QString::number(number);
    WriteLines("STATORD.INF", order);
    ExpectFilter();
    ExpectMessage("A new stat called Matches Played was added in this version.");
    ASSERT_TRUE(Compile());
    EXPECT_THAT(Bytes("tigers.sts"), Holds("Height\tTA\tK\t"));
}

} // namespace
} // namespace volley
