/*
 * Drives the filter dialog by widget name and checks what reaches the shared filter, the report
 * definition and the files. Each expected dialog, message or error is registered before the action
 * that raises it, in the order in which they will come. ShowFilter works the dialog alone, while
 * Compile goes on to build tigers.sts when the dialog is confirmed. The report definition is held
 * in memory between showings and written back by Unload, so tests that change its file from
 * outside unload it first.
 */
#include "statistics_test.h"

namespace volley {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using FilterDialogTest = StatisticsTest;

TEST_F(FilterDialogTest, AFreshInstallationStartsWithEveryStatOnThreePages)
{
    // Unload can write the definition it holds back to PRINTOUT.INF, so it has to come before the
    // files are removed.
    Statistics().Unload();
    RemoveFile("PRINTOUT.INF");
    RemoveFile("types.dat");
    ExpectMessage("Creating new printout options for Report1", QMessageBox::Ok, "Creating New Stat Report");
    ExpectFilter([] {
        // With types.dat gone, only the built-in entry is left in the list.
        EXPECT_THAT(Items("lstSortNames"), ElementsAre("ALL"));
        EXPECT_THAT(Items("frmSorttype/cmbAttack"), ElementsAre("All Attacks", "Attack 1", "Attack 2"));
        EXPECT_THAT(Items("lstTeam_0"), ElementsAre(" All Opponents"));
        for (const Stat stat : AllStats)
            EXPECT_TRUE(IsChecked("lblOptStats_" + QString::number(NumberOf(stat))));
    });
    ASSERT_TRUE(Compile());
    EXPECT_EQ(Bytes("tigers.sts").count(":next:"), 3);

    // Closing the team form is what brings the option and report name files to the state checked
    // next.
    ASSERT_TRUE(Frame().Close(WindowId::TeamForm));
    EXPECT_EQ(Lines("PRINTOUT.INF").size(), 87);
    // The index counts from 0, so 9 is the tenth name. value() gives an empty string for a list
    // that is too short, so the check fails instead of stopping the run.
    EXPECT_EQ(Lines("reports.dat").value(9), "Report10");
}

// The first showing is cancelled with a type, a game and a location chosen. The second is
// confirmed untouched, so what the filter then holds is what the dialog remembered: type and game
// stay, the location falls back to all.
TEST_F(FilterDialogTest, EachShowingRereadsTheListsAndKeepsAllButTheAdvancedChoices)
{
    WriteLines("fields.dat", {"Gym"});
    ExpectFilter(
        [] {
            Choose("lstSortNames", "Playoffs");
            Choose("cmbGames", " 4");
            Click("frmSorttype/lblTabs_4");
            Choose("lstTeam_1", "Gym");
        },
        "cmdCancel");
    EXPECT_FALSE(ShowFilter());

    AppendLines("types.dat", {"Cup"});
    // The first user stat gets a name with an ampersand and the last line becomes Referee, to show
    // that tigers.def is read again at the second showing.
    QStringList names = UserStatNames({"Tips & Rolls"}).Lines();
    names.last() = "Referee";
    WriteLines("tigers.def", names);
    ExpectFilter([] {
        // The fixture's types.dat holds Season twice and a DELETED line. The list shows Season
        // once and leaves DELETED out, then adds the Cup that was appended between the showings.
        EXPECT_THAT(Items("lstSortNames"), ElementsAre("ALL", "Season", "Playoffs", "ALL-STAR", "Cup"));
        EXPECT_EQ(Text("lstTeam_1"), "All Locations");
        EXPECT_EQ(Text("Label10_2"), "Referee");
        // Qt takes a single ampersand in a label as a shortcut mark, so it is doubled to be seen
        // as one.
        EXPECT_EQ(Text("lblOptStats_6"), "Tips && Rolls");
    });
    EXPECT_TRUE(ShowFilter());
    EXPECT_THAT(Shared().filter.types, ElementsAre("Playoffs"));
    EXPECT_EQ(Shared().filter.slot, 4);
    EXPECT_EQ(Shared().filter.location, std::nullopt);
}

TEST_F(FilterDialogTest, TheTypeListIsConfirmedByEnterOrADoubleClick)
{
    // ExpectDialog is used here and not ExpectFilter, which would click a button after the double
    // click has already closed the dialog.
    ExpectDialog("frmSorttype", [] { DoubleClickItem("lstSortNames", "ALL-STAR"); });
    EXPECT_TRUE(ShowFilter());
    EXPECT_THAT(Shared().filter.types, ElementsAre("ALL-STAR"));

    ExpectDialog("frmSorttype", [] {
        Choose("lstSortNames", "ALL");
        Press(Qt::Key_Return);
    });
    EXPECT_TRUE(ShowFilter());
    // ALL is not stored as a type name: it becomes an empty list.
    EXPECT_THAT(Shared().filter.types, IsEmpty());

    ExpectFilter([] {
        Click("cmdAll");
        Choose("lstSortNames", "Season");
    });
    EXPECT_TRUE(ShowFilter());
    EXPECT_THAT(Shared().filter.types, ElementsAre("Season"));
}

TEST_F(FilterDialogTest, OkNeedsASection)
{
    ExpectDialog("frmSorttype", [this] {
        // One click on this box is enough to leave no section chosen.
        Click("chkStats_0");
        ExpectMessage("then press [OK}", QMessageBox::Ok, "No Stats Selected");
        Click("cmdOK");
        EXPECT_TRUE(IsShown("frmSorttype"));
        // The refused OK leaves the dialog open, so the test has to dismiss it itself.
        Press(Qt::Key_Escape);
    });
    EXPECT_FALSE(ShowFilter());
}

TEST_F(FilterDialogTest, TheCloseBoxAndAMissingOrUnreadableNamesFileCountAsCancel)
{
    ExpectDialog("frmSorttype", [] {
        Click("chkStats_16");
        Choose("cmbGames", " 2");
        Find("frmSorttype").close();
    });
    EXPECT_FALSE(Compile());
    // A section click is stored even when the dialog is cancelled. Line index 16 of the file
    // matches the number of the box chkStats_16.
    EXPECT_EQ(Lines("PRINTOUT.INF").at(16), "True");
    // The game chosen in the dialog does not reach the shared filter without OK.
    EXPECT_EQ(Shared().filter.slot, MatchSlot);

    RemoveFile("tigers.def");
    ExpectMessage("You must enter game data before you can view stats.");
    EXPECT_FALSE(Compile());
    EXPECT_FALSE(Has("tigers.sts"));

    // Names that are there but cannot be read are told as such, and not as a lack of game data.
    Obstruct("tigers.def");
    ExpectError(ErrorNumber::PathAccess);
    EXPECT_FALSE(Compile());
}

TEST_F(FilterDialogTest, AListThatCannotBeReadIsReportedAndKept)
{
    // Each list is blocked in turn. The error comes before the dialog, which still opens and can
    // be confirmed, and the file must keep its line, so the dialog may not write an empty list
    // over it.
    for (const QString& name : {"types.dat", "fields.dat", "weather.dat", "opponent.dat", "attack.dat"}) {
        SCOPED_TRACE(qPrintable(name));
        WriteLines(name, {"Kept"});
        Obstruct(name);
        ExpectError(ErrorNumber::PathAccess);
        ExpectFilter();
        EXPECT_TRUE(ShowFilter());
        Unobstruct(name);
        EXPECT_THAT(Lines(name), ElementsAre("Kept"));
    }
}

TEST_F(FilterDialogTest, TabsLettersAndHints)
{
    Statistics().Unload();
    // The stored definition is edited in its file while none is loaded. It gives User2 no section
    // but the letter c, which the dialog has to show as it is.
    ReportDefinition stored = LoadReportOptions("PRINTOUT.INF", {}).definition;
    stored.sections[Stat::User2] = Section::None;
    stored.otherLetters[Stat::User2] = "c";
    SaveReportOptions("PRINTOUT.INF", stored);

    ExpectFilter([this] {
        for (int tab = 0; tab < 5; ++tab) {
            Click("frmSorttype/lblTabs_" + QString::number(tab));
            EXPECT_TRUE(IsShown("Options_" + QString::number(tab)));
            // Of the five tabs, 1 to 3 offer the rotation and only tab 1 offers the attack.
            EXPECT_EQ(IsShown("frmSorttype/cmbRotation"), tab >= 1 && tab <= 3);
            EXPECT_EQ(IsShown("frmSorttype/cmbAttack"), tab == 1);
        }

        Click("frmSorttype/lblTabs_3");
        Click("lblWhichUser_23");
        EXPECT_EQ(Text("lblWhichUser_23"), "B");
        Hover("chkHome_0");
        EXPECT_EQ(Text("lblStatusLine"), "Set for Blocking Report");
        // The double click goes to one label and its effect is read from another, which then shows
        // the letter stored above.
        DoubleClick("lblWhichUser_51");
        EXPECT_EQ(Text("lblWhichUser_26"), "c");
        Click("lblWhichUser_26");
        EXPECT_EQ(Text("lblWhichUser_26"), "c") << "a letter that names no section is left alone";

        // This click turns automatic help on, and the hint for a tab is read with it on.
        Click("cmdHelp");
        EXPECT_TRUE(Frame().AutoHelp());
        Hover("frmSorttype/lblTabs_1");
        EXPECT_EQ(Text("lblStatusLine"), "Click to select which Attack and Assist stats to display");
    });
    EXPECT_TRUE(ShowFilter());
    EXPECT_EQ(Shared().definition.sections[Stat::Games], Section::Defense);
    EXPECT_EQ(Shared().definition.sections[Stat::Matches], Section::GameUserDefined);
}

TEST_F(FilterDialogTest, SwitchingReportsSavesOneAndLoadsTheOtherWithItsGreyedOptions)
{
    ExpectFilter([this] {
        Click("chkStats_16");
        // The message is registered inside the dialog's script, just before the choice that raises
        // it. Report3 has no file yet, so it starts from the defaults with boxes 15 and 16 both
        // checked.
        ExpectMessage("Creating new printout options for Report3");
        Choose("cmbReports", "Report3");
        EXPECT_EQ(Text("lblStatusLine"), "Storing defaults in PRINTOUT.INF");
        EXPECT_TRUE(IsChecked("chkStats_15"));
        Click("chkStats_16");

        Choose("cmbReports", "Report1");
        EXPECT_TRUE(IsChecked("chkStats_16"));
        EXPECT_FALSE(IsChecked("chkStats_15"));
        // An option can be greyed and still count as checked, and loading the report has to
        // restore both.
        EXPECT_TRUE(IsChecked("chkStats_3") && !IsEnabled("chkStats_3"));
    });
    ASSERT_TRUE(Compile());
    // Report3 is stored in Report2.INF, as the files count from 0 and the first report uses
    // PRINTOUT.INF. The click on box 16 turned its default off, hence True and then False.
    EXPECT_THAT(Lines("Report2.INF").mid(15, 2), ElementsAre("True", "False"));
}

TEST_F(FilterDialogTest, ARenamedReportKeepsItsFileAndItsNameAfterARestart)
{
    ExpectFilter([this] {
        Fill("cmbReports", "Mistake");
        ExpectMessage("OK to rename report heading Report1 to Mistake ?", QMessageBox::Cancel, "Set Report Heading");
        // Moving the focus away is what ends the typing and asks for the rename. Cancel puts the
        // old name back.
        Focus("cmbGames");
        EXPECT_EQ(Text("cmbReports"), "Report1");

        Click("chkStats_16");
        Fill("cmbReports", "Hitters");
        // No focus change is needed here: ExpectFilter clicks OK after this script, and leaving
        // the box asks the question.
        ExpectMessage("OK to rename report heading Report1 to Hitters ?");
    });
    EXPECT_TRUE(ShowFilter());
    Statistics().Unload();

    Start(Path("tigers.tm"));
    ExpectFilter([] {
        EXPECT_EQ(Text("cmbReports"), "Hitters");
        // The box was checked before the rename, so finding it checked after the restart shows
        // that the new name still leads to the same options.
        EXPECT_TRUE(IsChecked("chkStats_16"));
    });
    EXPECT_TRUE(ShowFilter());
}

TEST_F(FilterDialogTest, AFailedSaveOfTheDefinitionCanBeTriedAgain)
{
    // A definition must be loaded, and before its file is blocked, or Unload would have nothing to
    // save.
    Statistics().LoadDefinition();
    Obstruct("PRINTOUT.INF");
    // Retry causes a second attempt, which fails with the same error and message. Cancel then
    // gives up, and the list of report names is still written.
    for (const auto answer : {QMessageBox::Retry, QMessageBox::Cancel}) {
        ExpectError(ErrorNumber::PathAccess);
        ExpectMessage("Problem writing default file.PRINTOUT.INF.inf . Check disk", answer);
    }
    Statistics().Unload();
    EXPECT_EQ(Lines("reports.dat").size(), 10);
}

} // namespace
} // namespace volley
