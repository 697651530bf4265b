/*
 * Follows a team through its life in the form: opening, adding, editing, moving and deleting
 * players, then saving and closing. Edits to a player sit in the boxes until they are saved, so a
 * step that would leave them asks first, and a refusal, a cancel or a failed write has to stop
 * that step. The tests therefore compare three places: the form, the team file and the numbered
 * file that belongs to a player.
 */
#include "team_form_test.h"

#include <QTest>

namespace volley {
namespace {

using testing::ElementsAre;
using RosterTest = TeamFormTest;

TEST_F(RosterTest, OpeningShowsTheHeaderTheRecordAndTheFirstPlayer)
{
    // One match won 3 to 1 and one lost 0 to 3 give 3 games won and 4 lost. The ratio is won to
    // lost, 3 / 4 = .75, not a share of the 7 played.
    Put("tigers.gam",
        "1|Lions|||3|1" + QByteArray("\r\n").repeated(9) + "2|Bears|||0|3" + QByteArray("\r\n").repeated(9));
    StartWithFile("Tigers|2026|7|\r\n|||\r\nAnn|4|e1~c1|p1~a<CF>b~OH~7\r\n\r\nBea|9\r\n");

    // The player number is the place in the list, 1, and not Ann's file number, 4. The blank line
    // between the players does not count as one, so the team has 2.
    const std::pair<const char*, const char*> shown[] = {
        {"txtTeam", "Tigers"},   {"txtTeamYear", "2026"}, {"txtInnings", "7"},       {"txtName", "Ann"},
        {"txtAddress", "e1"},    {"txtCity", "c1"},       {"txtState", ""},          {"txtPhone", "p1"},
        {"txtNotes", "a\nb"},    {"cmbPosition", "OH"},   {"txtNumber", "7"},        {"lblPlayerNumber", "1"},
        {"lblTeamStats_0", "2"}, {"lblTeamStats_1", "1"}, {"lblTeamStats_2", "1"},   {"lblTeamStats_3", "0"},
        {"lblTeamStats_4", "3"}, {"lblTeamStats_5", "4"}, {"lblTeamStats_6", ".75"},
    };
    for (const auto& [name, text] : shown)
        EXPECT_EQ(Text(name), text) << name;
    EXPECT_EQ(Focused(), "lstPlayers");
    EXPECT_FALSE(IsShown("cmdHelp"));

    // With no game lost there is nothing to divide by, and the ratio reads 00. The record is read
    // again from the file without reopening the team.
    Put("tigers.gam", "1|Lions|||3|0" + QByteArray("\r\n").repeated(9));
    Frame().Find<TeamWindow>()->CalcTeamRecord();
    EXPECT_EQ(Text("lblTeamStats_6"), "00");

    Click("cmdTeamClose");
    EXPECT_FALSE(TeamIsOpen());
}

TEST_F(RosterTest, APlayerWithoutAFileNumberOfItsOwnGetsOneThatIsThenSaved)
{
    // The first holder of a number keeps it, so Ann stays 4 and Cy, who repeats it, needs another.
    // 5 is passed over because its file exists, which gives Bea 6 and Cy 7.
    Put("tigers.5", "a deleted player");
    StartWithFile("Tigers|2026|7|\r\n|||\r\nAnn|4\r\nBea\r\nCy|4|e\r\n");
    // Nobody has edited anything: handing out the numbers is itself a change to save.
    ExpectMessage("OK To Save Changes To tigers.tm", Yes);
    Click("cmdTeamClose");
    EXPECT_FALSE(TeamIsOpen());
    EXPECT_THAT(Lines("tigers.tm").mid(2), ElementsAre("Ann|4|~~~~~~|~~~", "Bea|6|~~~~~~|~~~", "Cy|7|e~~~~~~|~~~"));
    // Each comes with its file, as a new player does, so that a team report finds one for every player.
    EXPECT_THAT(Lines("tigers.6"), ElementsAre("tigers. 6For Player Bea Last Edited on 10-14-2026"));
    EXPECT_THAT(Lines("tigers.7"), ElementsAre("tigers. 7For Player Cy Last Edited on 10-14-2026"));
}

TEST_F(RosterTest, NumbersThatReadAlikeKeepTheirTwoFiles)
{
    // File numbers are compared as text, since 007 and 7 name different files. Neither player is
    // renumbered, so closing asks nothing.
    const QByteArray file = "Tigers|2026|7|\r\n|||\r\nAna|007|\r\nBea|7|\r\n";
    StartWithFile(file);
    Click("cmdTeamClose");
    EXPECT_FALSE(TeamIsOpen());
    EXPECT_EQ(Bytes("tigers.tm"), file);
    EXPECT_FALSE(Has("tigers.8"));
}

TEST_F(RosterTest, AnEmptyTeamInvitesItsFirstPlayer)
{
    StartWithFile("|2026|\r\n|||\r\n");
    EXPECT_EQ(Focused(), "txtTeam");
    EXPECT_TRUE(Frame().AutoHelp());
    EXPECT_TRUE(IsShown("cmdHelp"));
    EXPECT_EQ(Status(), "Press <alt><shift><?> for help.  Press <alt><A>dd to add players");
    EXPECT_EQ(Text("lblTeamStats_1"), "00");
    EXPECT_EQ(Text("lblPlayerNumber"), "0");

    Fill("txtName", " Ann ");
    Fill("txtNotes", "one\ntwo");
    ExpectMessage("OK To Add <Ann> as " + Path("tigers.1"));
    Click("cmdSavePlayer");
    // A record is one line, so the line break in the notes is written as <CF>.
    EXPECT_EQ(Lines("tigers.tm").last(), "Ann|1|~~~~~~|~one<CF>two~~");
    EXPECT_EQ(Bytes("tigers.1"), "tigers. 1For Player Ann Last Edited on 10-14-2026\r\n");
    EXPECT_EQ(Text("lblTeamStats_0"), "1");
    EXPECT_EQ(Text("lstPlayers"), "Ann");
    EXPECT_EQ(Focused(), "cmdAddPlayer");
}

TEST_F(RosterTest, ANewPlayerStartsBlankAndLeavesADeletedPlayersFileAlone)
{
    Put("tigers.2", "statistics");
    // Ann's parts are filled in so that anything left over in the form would show in the new
    // records, which must come out blank.
    StartWithFile("Tigers|2026|7|\r\n|||\r\nAnn|1|e~c~o~v~g~a~h|p~n~OH~7\r\n");
    for (const char* name : {"Bea", "Cy"}) {
        Click("cmdAddPlayer");
        Type(name);
        ExpectMessage("OK To Add");
        Click("cmdSavePlayer");
    }
    EXPECT_THAT(Lines("tigers.tm").mid(3), ElementsAre("Bea|3|~~~~~~|~~~", "Cy|4|~~~~~~|~~~"));
    EXPECT_EQ(Bytes("tigers.2"), "statistics");
}

TEST_F(RosterTest, ARefusedPlayerStaysUnsaved)
{
    StartWithTeam();
    const QByteArray before = Bytes("tigers.tm");
    // The name clashes with Bea although case and the trailing space differ.
    Fill("txtName", "bea ");
    ExpectMessage("Duplicate player names are not allowed");
    Click("cmdSavePlayer");
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(Focused(), "txtName");

    // Adding another player saves the edited one first. That save is refused again, so the form
    // stays on bea.
    ExpectMessage("OK TO SAVE PLAYER CHANGES");
    ExpectMessage("Duplicate");
    Click("cmdAddPlayer");
    EXPECT_EQ(Text("txtName"), "bea");

    // Cancelling the first question leads to a second, and No there discards the edit and opens a
    // blank player.
    ExpectMessage("OK TO SAVE PLAYER CHANGES", Cancel);
    ExpectMessage("Ok to save changes to bea?", No);
    Click("cmdAddPlayer");
    Type("Di");
    ExpectMessage("OK To Save Changes To tigers.tm", Yes);
    // Closing has to save Di first. Refusing the add stops the close as well, and neither the team
    // file nor a new player's file is written.
    ExpectMessage("OK To Add <Di>", Cancel);
    Click("cmdTeamClose");
    EXPECT_TRUE(TeamIsOpen());
    EXPECT_EQ(Text("txtName"), "Di");
    EXPECT_EQ(Bytes("tigers.tm"), before);
    EXPECT_FALSE(Has("tigers.4"));
}

TEST_F(RosterTest, LeavingAnEditedPlayerAsksFirst)
{
    StartWithTeam();
    Fill("txtAge", "17");
    ExpectMessage("Ok to save changes to Ann?", Cancel);
    Choose("lstPlayers", "Bea");
    // The list had already moved to Bea, so Cancel has to bring the selection back as well as keep
    // the edit.
    EXPECT_EQ(Text("lstPlayers"), "Ann");
    EXPECT_EQ(Text("txtAge"), "17");

    ExpectMessage("Ok to save changes to Ann?", Yes);
    Choose("lstPlayers", "Bea");
    EXPECT_EQ(Text("lstPlayers"), "Bea");
    EXPECT_EQ(Text("txtAge"), "");
    EXPECT_EQ(Stored().players[0].age, "17");

    Fill("txtAge", "18");
    ExpectMessage("Ok to save changes to Bea?", No);
    Choose("lstPlayers", "Cy");
    Choose("lstPlayers", "Bea");
    EXPECT_EQ(Text("txtAge"), "");
}

TEST_F(RosterTest, OneSaveWritesOnceSoTheBackupIsThePreviousVersion)
{
    StartWithTeam();
    const QByteArray before = Bytes("tigers.tm");
    Fill("txtTeam", "Lions");
    Click("cmdSavePlayer");
    EXPECT_EQ(Stored().name, "Lions");
    // A save copies the old file to the backup. Writing twice would leave the new text in both and
    // lose the previous version.
    EXPECT_EQ(Bytes("tigers.bak"), before);
}

TEST_F(RosterTest, AFailedSaveStopsWhatWasToFollow)
{
    StartWithTeam();
    Fill("txtName", "Anna");
    Obstruct("tigers.tm");
    const std::pair<const char*, QMessageBox::StandardButton> commands[] = {{"cmdTeamClose", Yes},
                                                                            {"cmdNewGame", QMessageBox::Ok}};
    // Both commands save before they go on. When the write fails the form stays open with its
    // edit, so the second round finds Anna still unsaved, and so does the close after the disk
    // works again.
    for (const auto& [button, answer] : commands) {
        ExpectMessage("OK To Save Changes To tigers.tm", answer);
        ExpectError(ErrorNumber::PathAccess);
        Click(button);
        EXPECT_EQ(Frame().Current(), WindowId::TeamForm);
        EXPECT_EQ(Status(), "Changes in tigers.tm Not Saved.  Please check disk.");
    }

    Unobstruct("tigers.tm");
    ExpectMessage("OK To Save Changes To tigers.tm", Yes);
    CloseBox();
    EXPECT_FALSE(TeamIsOpen());
    EXPECT_EQ(Stored().players[0].name, "Anna");
}

TEST_F(RosterTest, SavingAnOpenedBackupAsksWhichFileToWrite)
{
    PutTeam();
    const QByteArray current = Bytes("tigers.tm");
    Put("tigers.bak", "Cubs|2025|7|\r\n|||\r\nAnn|1\r\n");
    Start(Path("tigers.bak"));
    // The backup has no edits, so a save first says so and then asks where to write.
    const auto save = [this](QMessageBox::StandardButton answer) {
        ExpectMessage("No Changes to Save");
        ExpectMessage("OK to overwrite tigers.tm with backup ?", answer);
        Click("cmdSavePlayer");
    };

    save(Cancel);
    EXPECT_EQ(Lines("tigers.bak").last(), "Ann|1");
    save(No);
    // The empty parts show that the backup was written anew: the line put there was just Ann|1.
    EXPECT_EQ(Lines("tigers.bak").last(), "Ann|1|~~~~~~|~~~");
    EXPECT_EQ(Bytes("tigers.tm"), current);
    // Yes makes the backup the current file and the former current file the backup. From then on
    // the form works on tigers.tm.
    save(Yes);
    EXPECT_EQ(Stored().name, "Cubs");
    EXPECT_EQ(Bytes("tigers.bak"), current);
    EXPECT_EQ(Shared().open->files.teamFileName, "tigers.tm");
}

TEST_F(RosterTest, ClosingAsksOnceAndCancelKeepsTheTeam)
{
    StartWithTeam();
    Fill("txtName", "Anna");
    ExpectMessage("OK To Save Changes To tigers.tm", Cancel);
    CloseBox();
    EXPECT_TRUE(TeamIsOpen());

    ExpectMessage("OK To Save Changes To tigers.tm", No);
    Click("cmdTeamClose");
    EXPECT_FALSE(TeamIsOpen());
    EXPECT_EQ(Stored().players[0].name, "Ann");
}

TEST_F(RosterTest, EnterAnswersTheCloseQuestionYesAndEscCancelsIt)
{
    StartWithTeam();
    Fill("txtName", "Anna");
    ExpectMessageKey("OK To Save Changes To tigers.tm", Qt::Key_Escape);
    Click("cmdTeamClose");
    EXPECT_TRUE(TeamIsOpen());

    ExpectMessageKey("OK To Save Changes To tigers.tm", Qt::Key_Return);
    Click("cmdTeamClose");
    EXPECT_FALSE(TeamIsOpen());
    EXPECT_EQ(Stored().players[0].name, "Anna");
}

// Enter answers an OK/Cancel question OK and Esc Cancel, and the question shows the name as it was typed, markup and
// all.
TEST_F(RosterTest, EnterAnswersTheAddQuestionOkAndEscCancelsItAndItShowsTheNameAsTyped)
{
    StartWithTeam();
    Click("cmdAddPlayer");
    Type("<em>Diaz");
    // Esc comes first because Enter completes the add. The typed name has to survive the refusal
    // for the second round.
    for (const auto key : {Qt::Key_Escape, Qt::Key_Return}) {
        ExpectShownMessage("OK To Add <<em>Diaz> as " + Path("tigers.4"), key);
        Click("cmdSavePlayer");
        EXPECT_EQ(Has("tigers.4"), key == Qt::Key_Return);
    }
    EXPECT_EQ(Stored().players.back().name, "<em>Diaz");
}

TEST_F(RosterTest, ADeleteShowsTheFirstPlayerWithTheFocusInTheList)
{
    StartWithTeam({"Ann", "Bea", "Cy", "Dan"});
    Choose("lstPlayers", "Cy");
    ExpectMessage("OK TO CUT PLAYER  3:Cy");
    ExpectMessage("Are you sure you want to delete Cy");
    Click("cmdDeletePlayer");
    EXPECT_THAT(Items("lstPlayers"), ElementsAre("Ann", "Bea", "Dan"));
    EXPECT_EQ(Text("lstPlayers"), "Ann");
    EXPECT_EQ(Text("txtName"), "Ann");
    // The selection returns to the top instead of moving to a neighbour of the deleted player.
    EXPECT_EQ(Focused(), "lstPlayers");
}

TEST_F(RosterTest, DeletingTakesTwoConfirmationsAndKeepsThePlayersFile)
{
    StartWithTeam({"Ann", "Bea"});
    Choose("lstPlayers", "Bea");
    for (const auto lastChance : {Cancel, QMessageBox::Ok}) {
        ExpectMessage("If Bea Played in any games \r\rOK TO CUT PLAYER  2:Bea", QMessageBox::Ok, "Warning");
        ExpectMessage("Are you sure you want to delete Bea", lastChance, "Last Chance to Cancel Delete!");
        Click("cmdDeletePlayer");
    }
    EXPECT_THAT(Items("lstPlayers"), ElementsAre("Ann"));
    EXPECT_EQ(Text("txtName"), "Ann");
    // The deleted player's file stays, so its number must not be given to a new player.
    EXPECT_TRUE(Has("tigers.2"));

    ExpectMessage("OK TO CUT PLAYER  1:Ann");
    ExpectMessage("Are you sure");
    Click("cmdDeletePlayer");
    EXPECT_EQ(Text("lblTeamStats_0"), " 0");
    EXPECT_EQ(Focused(), "txtName");
    // With nobody left, deleting asks nothing and saving writes a team without players.
    Click("cmdDeletePlayer");
    Click("cmdSavePlayer");
    EXPECT_TRUE(Stored().players.empty());
}

TEST_F(RosterTest, PlayersMoveByArrowsAndKeysWithTheirEdits)
{
    StartWithTeam();
    // Ann is first, so Up does nothing and Down makes her second. A negative step also moves down:
    // of these two, the first makes her third and the second has nowhere to go.
    Press(Qt::ALT | Qt::Key_Up);
    Press(Qt::ALT | Qt::Key_Down);
    Step("VScrollG", -2);
    EXPECT_THAT(Items("lstPlayers"), ElementsAre("Bea", "Cy", "Ann"));
    EXPECT_EQ(Text("lblPlayerNumber"), "3");

    Fill("txtAge", "17");
    // Cancel stops the move and Yes saves and then moves, so two steps up take Ann from third to
    // second and not to first.
    ExpectMessage("Ok to save changes to Ann?", Cancel);
    Step("VScrollG", 1);
    ExpectMessage("Ok to save changes to Ann?", Yes);
    Step("VScrollG", 1);
    EXPECT_THAT(Items("lstPlayers"), ElementsAre("Bea", "Ann", "Cy"));
    Click("cmdSavePlayer");
    // Two header lines come first, so index 3 is the second player. Ann keeps file number 1
    // whatever her place.
    EXPECT_EQ(Lines("tigers.tm")[3], "Ann|1|~~~~~17~|~~~11");

    // A player being added has no place in the list yet: a step down passes silently, and a step
    // up brings the message.
    Click("cmdAddPlayer");
    Step("VScrollG", -1);
    ExpectMessage("Please select the player you wish to move first");
    Step("VScrollG", 1);
}

TEST_F(RosterTest, TheHundredthPlayerIsTheLast)
{
    QByteArray file = "Tigers|2026|7|\r\n|||\r\n";
    // Distinct file numbers keep the opening from renumbering anyone, so the messages announced
    // below are the ones to expect.
    for (int id = 1; id <= 99; ++id)
        file += "P" + QByteArray::number(id) + '|' + QByteArray::number(id) + "\r\n";
    StartWithFile(file);
    Click("cmdAddPlayer");
    Type("Last");
    ExpectMessage("OK To Add <Last>");
    Click("cmdSavePlayer");
    ExpectMessage("maximum player limit of 100");
    Click("cmdAddPlayer");
    EXPECT_EQ(Text("txtName"), "Last");
}

TEST_F(RosterTest, HoldingTheNumberShowsThePlayersFile)
{
    StartWithFile("Tigers|2026|7|\r\n|||\r\nAnn|12\r\n");
    // The focus gives the status line a hint to return to when the mouse button is released.
    Focus("txtAge");
    // Press and release are sent apart because the file number, 12, shows only while the button is
    // down; the place in the list, 1, then returns.
    QTest::mousePress(&Find("lblPlayerNumber"), Qt::LeftButton);
    EXPECT_EQ(Text("lblPlayerNumber"), "12");
    EXPECT_EQ(Status(), "This player's team file is TIGERS.12");
    QTest::mouseRelease(&Find("lblPlayerNumber"), Qt::LeftButton);
    EXPECT_EQ(Text("lblPlayerNumber"), "1");
    EXPECT_EQ(Status(), "Enter the players age.");
}

} // namespace
} // namespace volley
