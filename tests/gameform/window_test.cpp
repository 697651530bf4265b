/*
 * Checks the Game Form as a window: what opening it creates, completes or reports, what leaving it
 * writes, and how its menus, list editors, scaling and focus behave. Tests prepare matches and
 * data files, open the form, act on its widgets, and compare the widgets, the settings and the
 * files on disk. Files are made unreadable with Obstruct() and released with Unobstruct(), and the
 * place of those calls decides which read or write fails. Messages, errors and dialogs are
 * announced before the action that brings them up.
 */
#include "core/settings/user_stat_names.h"
#include "game_form_test.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QStyleOptionComboBox>

namespace volley {
namespace {

using enum Stat;
using testing::ElementsAre;

TEST_F(GameFormTest, TheFirstOpeningMakesEveryFileAndStartsMatchOne)
{
    // These are the files whose absence brings up the messages below. The list in types.dat stays,
    // and cmbGameType is later compared with it.
    for (const char* file : {"tigers.GAM", "attack.dat", "opponent.dat", "tigers.def"})
        QFile::remove(Path(file));
    ExpectMessage("Setting up your Attack Types to  1 -  2 .");
    ExpectMessage("Creating a New Game file " + Path("tigers.GAM"));
    ExpectMessage("Created a new defaults file " + Path("tigers.def"), QMessageBox::Ok, "Creating User Defined Stats");
    ExpectMessage("Ready to add the first Match.", QMessageBox::Ok, "Before You Start");
    ExpectMessage("To enter game data :", QMessageBox::Ok, "How to enter matches");
    Open();

    EXPECT_THAT(Lines("attack.dat"), ElementsAre("Other", "Attack 2"));
    EXPECT_EQ(Lines("tigers.def"), UserStatNames().Lines());
    EXPECT_EQ(Items("cmbGameType"), Lines("types.dat") << "<New>");
    for (const char* file : {"tigers.GAM", "opponent.dat", "fields.dat", "weather.dat"})
        EXPECT_EQ(Bytes(file), "");
    EXPECT_THAT(Items("lstAddPlayers"), ElementsAre("Ann", "Bea", "Cy", "Opponents"));
    EXPECT_EQ(Text("cmdSaveGame"), "&Add Match");
    EXPECT_EQ(Text("txtRunsGiven_1"), "10/14/26");
    EXPECT_EQ(Text("txtRunsGiven_2"), "6:00 PM");
    EXPECT_EQ(Focused(), "txtRunsGiven_1");
}

// Default names stand in for a list that cannot be read. They may be shown, but must not reach the
// file, where they would replace the real names.
TEST_F(GameFormTest, AttackNamesThatCannotBeReadAreReportedOnceAndNotWrittenOver)
{
    PutMatch("Eagles");
    Put("attack.dat", "Tip\r\nSlide\r\n");
    Obstruct("attack.dat");
    ExpectError(ErrorNumber::PathAccess);
    ExpectMessage("Setting up your Attack Types to  1 -  2 .");
    Open();
    EXPECT_THAT(Items("cmbAttack"), ElementsAre("All Attacks", "Other", "Attack 2"));
    Unobstruct("attack.dat");
    // Entering and leaving the list without typing must not write the default names, even though
    // the file is writable again by now.
    Focus("cmbAttack");
    Focus("cmdSaveGame");
    EXPECT_THAT(Lines("attack.dat"), ElementsAre("Tip", "Slide"));

    // Once the file reads again, only the name that the coach gives goes into it.
    Choose("cmbAttack", "Attack 2");
    ExpectMessage("OK to rename Attack 2 to Roll ?", QMessageBox::Ok, "Set Attack Names");
    // The new name goes to the second line, the place of Attack 2 in the list. Slide is replaced,
    // while Tip stays although the form was showing Other for it.
    Fill("cmbAttack", "Roll\n");
    EXPECT_THAT(Lines("attack.dat"), ElementsAre("Tip", "Roll"));
    EXPECT_THAT(Items("cmbAttack"), ElementsAre("All Attacks", "Tip", "Roll"));
}

TEST_F(GameFormTest, AnOpponentListThatCannotBeReadIsNotTakenForEmpty)
{
    PutMatch("Eagles");
    PutMatch("Owls");
    Obstruct("opponent.dat");
    ExpectError(ErrorNumber::PathAccess);
    Open();
    // With the file out of reach, the names come from the two matches.
    EXPECT_THAT(Items("txtTeam"), ElementsAre("Eagles", "Owls"));
    Unobstruct("opponent.dat");

    // The list is read before a name is added, and gets only what it lacks.
    ExpectMessage("OK To Add < Hawks > to your opponent list ?", QMessageBox::Yes);
    Fill("txtTeam", "Hawks\n");
    // Hawks was already in the file, which the form could not know when it asked. Reading again
    // before writing avoids a second Hawks line, so the file stays as it was.
    EXPECT_THAT(Lines("opponent.dat"), ElementsAre("Hawks", " Eagles "));
    ExpectMessage("OK To Add < Falcons > to your opponent list ?", QMessageBox::Yes);
    Fill("txtTeam", "Falcons\n");
    EXPECT_THAT(Lines("opponent.dat"), ElementsAre("Hawks", " Eagles ", "Falcons"));
    // The list shows names sorted and without outer spaces, Owls among them, although that name
    // comes from a match and was not added to the file.
    EXPECT_THAT(Items("txtTeam"), ElementsAre("Eagles", "Falcons", "Hawks", "Owls"));
}

TEST_F(GameFormTest, OpeningCompletesTheListsAndShowsTheFirstMatch)
{
    for (const char* opponent : {"Eagles", "eagles", "Owls", "Owls"})
        PutMatch(opponent, {{"9"}, {"2", true}});
    Put("tigers.def", "Tips\r\n");
    Open();

    // The four matches add two lines. " Eagles " already covers Eagles because outer spaces do not
    // count, eagles differs by case and is added, and the repeated Owls goes in once.
    EXPECT_THAT(Lines("opponent.dat"), ElementsAre("Hawks", " Eagles ", "eagles", "Owls"));
    // One line was in the file; the names it lacks are filled up with the defaults behind Tips.
    EXPECT_EQ(Lines("tigers.def"), UserStatNames({"Tips"}).Lines());
    EXPECT_EQ(Text("lblUserDef_0"), "Tips");
    EXPECT_EQ(Text("lstGames"), "1: Eagles");
    EXPECT_THAT(Items("lstOrder"), ElementsAre("     Bea"));
    EXPECT_EQ(Text("lblDate"), "Thursday");
    EXPECT_EQ(Text("lblStats"), "  Team Stats (Match Totals, Rotation:All)");
    EXPECT_EQ(Focused(), "cmdSaveGame");
}

TEST_F(GameFormTest, AnUnreadableMatchFileKeepsTheFormShut)
{
    PutMatch("Eagles");
    // The team is opened while its match file can still be read, so the error belongs to the
    // switch to the Game Form.
    Start(Path("tigers.tm"));
    Obstruct("tigers.GAM");
    ExpectError(ErrorNumber::PathAccess);
    Frame().SwitchTo(WindowId::GameForm);
    EXPECT_FALSE(Frame().IsOpen(WindowId::GameForm));
}

TEST_F(GameFormTest, ExitWaitsForThePlayerAndSavesTheMatch)
{
    OpenForEntry();
    Fill(Box(Digs), "4");
    ExpectMessage("You must save player changes first");
    Press(Qt::CTRL | Qt::Key_X);
    // The unsaved player stops the exit: the form stays open and the focus goes to the button that
    // saves.
    EXPECT_EQ(Focused(), "cmdSaveGame");

    Click("cmdSaveGame");
    Click("cmdReturn");
    EXPECT_EQ(Frame().Current(), WindowId::TeamForm);
    // The match itself was not saved by hand; cmdReturn stored it on the way out.
    EXPECT_EQ(StoredTotals(1)[MatchSlot].Total(Digs), 4);
    EXPECT_EQ(Bytes("GAME.INF"), QByteArray("0\r\n").repeated(35));
}

TEST_F(GameFormTest, LeavingShowsTheTeamsNewRecordInTheTeamForm)
{
    PutMatch("Eagles");
    Open();
    Fill("txtRunsGiven_4", "25");
    Click("cmdReturn");
    EXPECT_EQ(Frame().Current(), WindowId::TeamForm);
    EXPECT_EQ(Text("lblTeamStats_1"), "1");
    EXPECT_EQ(Text("lblTeamStats_4"), "1");

    Frame().SwitchTo(WindowId::GameForm);
    // 27 here now exceeds the 25 entered before, so the 1 moves from lblTeamStats_1 to
    // lblTeamStats_2. This time the form is left by closing its window instead of by cmdReturn,
    // and the team's figures must follow all the same.
    Fill("txtRunsGiven_3", "27");
    Find("frmGames").parentWidget()->close();
    Settle();
    EXPECT_EQ(Frame().Current(), WindowId::TeamForm);
    EXPECT_EQ(Text("lblTeamStats_1"), "0");
    EXPECT_EQ(Text("lblTeamStats_2"), "1");
}

TEST_F(GameFormTest, OnlyARepeatedExitLeavesAMatchThatCannotBeWritten)
{
    PutMatch("Eagles");
    Open();
    Fill("txtRunsGiven_3", "25");
    Obstruct("tigers.GAM");
    // The first exit reports the error and keeps the form open, so that the entry is not lost
    // unasked. The second meets the same error and closes it.
    for (const bool open : {true, false}) {
        ExpectError(ErrorNumber::PathAccess);
        Click("cmdReturn");
        EXPECT_EQ(Frame().IsOpen(WindowId::GameForm), open);
    }
}

TEST_F(GameFormTest, MarksThatCannotBeStoredAreReportedOnceAndTheFormIsLeftAllTheSame)
{
    // The program's exit must stay the last entry, since the passes before it need a running frame
    // in which to open the form again.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Exit", [] { Click("cmdReturn"); }},
        {"Ctrl+X", [] { Press(Qt::CTRL | Qt::Key_X); }},
        {"the Team Form's Exit",
         [] {
             Click("GroupPushForm_1");
             Click("cmdTeamClose");
         }},
        {"the program's exit", [this] { Frame().Widget()->close(); }},
    };
    PutMatch("Eagles");
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        Open();
        // Obstructed after Open(), so that reading the marks succeeds and the one expected error
        // comes from writing them. It is lifted at the end of the pass to let the next opening
        // read the file.
        Obstruct("GAME.INF");
        ExpectError(ErrorNumber::PathAccess);
        leave();
        Settle();
        EXPECT_FALSE(IsShown("frmGames"));
        Unobstruct("GAME.INF");
    }
    EXPECT_FALSE(IsShown("Mainmenu"));
}

TEST_F(GameFormTest, TheOptionsShowAndKeepTheirState)
{
    OpenForEntry();
    Menu("mnuGameType_10");
    EXPECT_EQ(Text("mnuGameType_10"), "&Stat checking (Off)");
    EXPECT_EQ(Shared().settings.game.statCheck.Text(), "False");
    Menu("mnuSavePlayer");
    EXPECT_EQ(Text("mnuSavePlayer"), "&Prompt for Player Save (On)");

    // An unsaved match blocks the switch, and the menu entry must then stay unchecked. Once
    // SaveMatch() has run, the same command goes through.
    Fill("txtRunsGiven_3", "25");
    ExpectMessage("You must Save Match changes first");
    Menu("mnuShowNumber");
    EXPECT_FALSE(IsChecked("mnuShowNumber"));

    SaveMatch();
    ExpectMessage("Changes will appear when you select the next game");
    Menu("mnuShowNumber");
    // The numbers are not put into the list at once: "11 Ann" is looked for after this click, as
    // the message announces.
    Click("cmdSaveGame");
    EXPECT_EQ(Items("lstAddPlayers").first(), "11 Ann");
}

TEST_F(GameFormTest, TheEditorsChangeTheStatNamesAndTheListFiles)
{
    PutMatch("Eagles");
    Put("fields.dat", "\"Gym\", North\r\n");
    Open();
    // The function runs while the dialog is open, inside the double click below, and has to close
    // it itself.
    ExpectDialog("frmDefault", [] {
        Fill("txtStat1_2", "Wins");
        Click("cmdOk_1");
    });
    DoubleClick("lblUserDef_3");
    EXPECT_EQ(Text("lblUserDef_1"), "Wins");

    ExpectDialog("frmDefault", [] {
        EXPECT_THAT(Text("TextBox"), Holds("\"Gym\", North"));
        Fill("TextBox", "Annex");
        Click("cmdOk_1");
    });
    ExpectMessage("Changes will take effect the next time");
    Menu("mnuGameType_5");
    EXPECT_THAT(Lines("fields.dat"), ElementsAre("Annex"));

    // No dialog is announced for this file: after the warning the read fails, and the editor must
    // not open on an empty list.
    Obstruct("types.dat");
    ExpectMessage("Any match types which you have already used", QMessageBox::Ok, "Warning");
    ExpectMessage("Problem reading file " + Path("types.dat"));
    Menu("mnuGameType_4");
}

TEST_F(GameFormTest, TheListEditorsKeepOutTheSeparatorsOfARecordTypedOrPasted)
{
    PutMatch("Eagles");
    Open();
    const struct {
        const char* item;
        const char* file;
    } lists[] = {{"mnuGameType_4", "types.dat"},
                 {"mnuGameType_5", "fields.dat"},
                 {"mnuGameType_6", "weather.dat"},
                 {"mnuGameType_7", "opponent.dat"}};
    for (const auto& [item, file] : lists) {
        Put(file, {});
        if (QString(item) == "mnuGameType_4")
            ExpectMessage("Any match types which you have already used", QMessageBox::Ok, "Warning");
        ExpectDialog("frmDefault", [] {
            Focus("TextBox");
            Type("Gym|North~1");
            // The separators go, the line break and the comma stay. Typed "Gym|North~1" becomes
            // GymNorth1, and the pasted text becomes a second line, "PoolA, B".
            QApplication::clipboard()->setText("\n~Pool|A, B~");
            Press(Qt::CTRL | Qt::Key_V);
            Click("cmdOk_1");
        });
        ExpectMessage("Changes will take effect the next time");
        Menu(item);
        EXPECT_EQ(Bytes(file), "GymNorth1\r\nPoolA, B\r\n") << item;
    }
}

TEST_F(GameFormTest, ABlankLineOfAListFileIsNoEntryButAFirstOneLeavesANewMatchWithout)
{
    PutMatch("Eagles");
    Put("types.dat", "Season\r\n  \r\nPlayoffs\r\n");
    // Three cases: Gym first gives a new match Gym; a blank first line gives it no location though
    // Gym is listed; an empty file gives none and lists just <New>.
    for (const QByteArray& locations : {QByteArray("Gym\r\n\r\n"), QByteArray("\r\nGym\r\n"), QByteArray()}) {
        Put("fields.dat", locations);
        Open();
        Menu("mnuAddGame");
        const QString first = locations.startsWith("Gym") ? "Gym" : "";
        EXPECT_EQ(Text("cmbField"), first) << locations.toStdString();
        // The brackets around the choice are needed, as << binds tighter than ?: and would
        // otherwise add <New> to the second list alone.
        EXPECT_EQ(Items("cmbField"), (locations.isEmpty() ? QStringList() : QStringList{"Gym"}) << "<New>");
    }
    EXPECT_THAT(Items("cmbGameType"), ElementsAre("Season", "Playoffs", "<New>"));
}

TEST_F(GameFormTest, HowToUseOpensTheTrainingPageOrSaysWhereItIs)
{
    OpenForEntry();
    desktop.canStart = false;
    ExpectMessage("Visit site www.example.com");
    Menu("mnuGeneral_1");
    // The page is tried once even though the desktop refuses, and the message comes in its place.
    EXPECT_THAT(desktop.started, ElementsAre(ElementsAre("http://www.example.com/volleyballtraining.html")));
}

TEST_F(GameFormTest, ControlsAndFontsScaleWithTheWindowUnlessThatIsOff)
{
    OpenForEntry();
    QWidget& form = Find("frmGames");
    const QWidget& box = Find(Box(Aces));
    const auto measure = [&](int width, int height) {
        form.resize(width, height);
        return std::tuple(box.width(), box.height(), box.font().pixelSize());
    };
    // The arrow is not a widget of its own, so its size is asked of the style. initFrom() does not
    // fill in what is special to a combo box, hence editable is copied by hand.
    const auto arrowWidth = [](const QString& name) {
        const auto& list = Find<QComboBox>(name);
        QStyleOptionComboBox option;
        option.initFrom(&list);
        option.editable = list.isEditable();
        return list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &list).width();
    };
    const auto [width, height, font] = measure(1000, 580);
    const int arrow = arrowWidth("cmbGameType");
    EXPECT_EQ(measure(2000, 1160), std::tuple(2 * width, 2 * height, 2 * font));
    // The arrows of the lists grow with their fonts.
    for (const char* list : {"cmbGameType", "txtTeam", "cmbRotation"})
        EXPECT_GE(arrowWidth(list), 1.8 * arrow) << list;
    // Width follows the form's width alone, whereas height and font grow when both sides do: at
    // 2000 by 580 they stay, and so they do at 1000 by 1160.
    EXPECT_EQ(measure(2000, 580), std::tuple(2 * width, height, font));
    EXPECT_EQ(measure(1000, 1160), std::tuple(width, height, font));

    Menu("mnuFirstGame_7");
    Click("chkNoScale");
    EXPECT_EQ(measure(2000, 1160), std::tuple(width, height, font));
}

TEST_F(GameFormTest, TheWindowMenuRestoresAFormFromMinimisedOrMaximised)
{
    // Puts the form into either state, makes another form current, and runs the given choice,
    // which must bring the first one back at normal size.
    const auto restores = [this](const char* name, WindowId id, WindowId from, const std::function<void()>& choose) {
        QWidget& frame = *Find(name).parentWidget();
        for (const bool minimised : {true, false}) {
            SCOPED_TRACE(std::string(name) + (minimised ? " minimised" : " maximised"));
            minimised ? frame.showMinimized() : frame.showMaximized();
            Frame().Show(from);
            Settle();
            // Without another form in front, the check after choose() would prove nothing, so the
            // helper stops here.
            ASSERT_EQ(Frame().Current(), from);
            choose();
            EXPECT_EQ(Frame().Current(), id);
            // The mask leaves out other state bits, such as the one for an active window.
            EXPECT_EQ(frame.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowNoState);
        }
    };
    PutMatch("Eagles");
    Open();
    restores("frmGames", WindowId::GameForm, WindowId::TeamForm, [] { Press(Qt::CTRL | Qt::Key_F5); });
    // The Team Form's entry is offered once the Game Form is closed.
    Click("cmdReturn");
    restores("frmTeamsOpen", WindowId::TeamForm, WindowId::StatViewer, [] { Menu("menuChangeWindow_1"); });
}

TEST_F(GameFormTest, MaximisingAndRestoringLeaveTheFocusWhereItWas)
{
    OpenForEntry();
    QWidget& frame = *Find("frmGames").parentWidget();
    for (const QString& name : {"txtAtBats_3", "lstOrder", "cmdSaveGame"}) {
        Focus(name);
        frame.showMaximized();
        Settle();
        EXPECT_EQ(Focused(), name) << "maximised";
        frame.showNormal();
        Settle();
        EXPECT_EQ(Focused(), name) << "restored";
    }
    Menu("mnuFirstGame_7");
    Focus("txtNotes");
    // Both changes come before a single Settle() here, so the focus must also survive a restore
    // that follows at once.
    frame.showMaximized();
    frame.showNormal();
    Settle();
    EXPECT_EQ(Focused(), "txtNotes");
}

} // namespace
} // namespace volley
