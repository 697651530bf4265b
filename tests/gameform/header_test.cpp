/*
 * Edits a match's header through the form and checks the boxes, the stored match and the lists
 * kept in files beside it. HeaderTest begins with one stored match against the Eagles, already
 * open. Expected prompts and messages are registered before the action that raises them, because
 * that action does not return until they are answered.
 */
#include "core/files/files.h"
#include "core/settings/user_stat_names.h"
#include "game_form_test.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>

namespace volley {
namespace {

using testing::ElementsAre;

class HeaderTest : public GameFormTest {
protected:
    HeaderTest()
    {
        // A match takes nine lines: the header, the notes with the attached file after the bar,
        // then blank ones.
        Put("tigers.GAM", "1|Eagles~H|02/28/08|6:50 PM|||||Season\r\nnotes|a b.dat" + QByteArray("\r\n").repeated(8));
        Open();
        Click("GroupPush3D1_3");
    }
};

TEST_F(HeaderTest, ANewValueGoesIntoItsListAndItsFile)
{
    // The comma is refused and the prompt comes back; the second answer is filed with its blanks
    // but listed without them.
    ExpectInput("Enter Match Location", "Gym, North");
    ExpectMessage("You cannot use the <,> character");
    ExpectInput("Enter Match Location", " North Gym ");
    ExpectMessage("OK To Add  North Gym ");
    Choose("cmbField", "<New>");
    EXPECT_THAT(Lines("fields.dat"), ElementsAre(" North Gym "));
    EXPECT_THAT(Items("cmbField"), ElementsAre("<New>", "North Gym"));

    // A cancelled prompt leaves the New entry showing, yet the stored header has an empty field
    // for it, between the location and the type.
    ExpectInput("Enter value for Official", std::nullopt);
    Choose("cmbWeather", "<New>");
    EXPECT_EQ(Text("cmbWeather"), "<New>");
    Choose("cmbGameType", "Playoffs");
    ExpectMessage("Use the Down arrow on your keyboard");
    Focus("cmbGameType");
    Type("x");
    SaveMatch();
    EXPECT_THAT(Lines("tigers.GAM").first(), Holds("|North Gym||Playoffs|"));
}

// A prompt that holds a name of the coach's own shows it as it stands, not as markup.
TEST_F(GameFormTest, APromptShowsTheOfficialsLabelAsItStands)
{
    QStringList names = UserStatNames().Lines();
    names.last() = "<b>Ref";
    Put("tigers.def", EncodeLines(names));
    Put("tigers.GAM", "1|Eagles~H|02/28/08|6:50 PM|||||Season" + QByteArray("\r\n").repeated(9));
    Open();
    Click("GroupPush3D1_3");
    ExpectDialog("QInputDialog", [] {
        auto& box = *qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        auto& prompt = *box.findChild<QLabel*>();
        // The accessible name gives the label's text as shown, so a tag taken as markup would be
        // missing from it.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&prompt)->text(QAccessible::Name), "Enter value for <b>Ref");
        box.reject();
    });
    Choose("cmbWeather", "<New>");
}

TEST_F(HeaderTest, TabKeepsTheEntryThatTheArrowsHaveReached)
{
    Focus("cmbGameType");
    Press(Qt::Key_Down);
    Press(Qt::Key_Tab);
    SaveMatch();
    EXPECT_EQ(StoredMatch(1).header.type, "Playoffs");
}

TEST_F(HeaderTest, AListDropsForTheUserNotForAWindowThatIsMaximised)
{
    const auto& official = Find<QComboBox>("cmbWeather");
    Focus("cmbWeather");
    EXPECT_TRUE(official.view()->isVisible());
    Press(Qt::Key_Escape);
    ASSERT_FALSE(official.view()->isVisible());

    auto* frame = qobject_cast<QMdiSubWindow*>(Find<QWidget>("frmGames").parentWidget());
    ASSERT_NE(frame, nullptr);
    for (const bool maximised : {true, false}) {
        maximised ? frame->showMaximized() : frame->showNormal();
        Settle();
        EXPECT_FALSE(official.view()->isVisible());
    }
}

TEST_F(HeaderTest, AnUnknownOpponentIsOfferedToTheList)
{
    ExpectMessage("OK To Add < Falcons > to your opponent list ?", QMessageBox::Cancel);
    // The bar, tilde and comma are dropped and the outer blanks trimmed; the line break is Enter,
    // which raises the question. Cancel keeps the name in the box but not in the list, so leaving
    // the box asks again.
    Fill("txtTeam", " Fal|~,cons \n");
    EXPECT_EQ(Text("txtTeam"), "Falcons");
    ExpectMessage("OK To Add < Falcons >", QMessageBox::Yes);
    Focus("txtNotes");
    // The list is sorted, while the file keeps its order and gets the new name at its end.
    EXPECT_THAT(Items("txtTeam"), ElementsAre("Eagles", "Falcons", "Hawks"));
    EXPECT_EQ(Lines("opponent.dat").last(), "Falcons");

    Fill("txtTeam", "");
    ExpectMessage("Please enter an opponent's name");
    ExpectMessage("OK To Add <  >", QMessageBox::Yes);
    Focus("txtNotes");
    EXPECT_EQ(Lines("opponent.dat").size(), 3);
}

TEST_F(HeaderTest, AFormClosedUnderTheOpponentQuestionIsLeftAlone)
{
    Fill("txtTeam", "Falcons");
    ExpectDialog("QMessageBox", [this] {
        // The form is closed while its own question is still open. Closing stores the new name,
        // and the late Cancel must not undo that.
        const QPointer question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        EXPECT_TRUE(Frame().Close(WindowId::GameForm));
        Settle();
        question->button(QMessageBox::Cancel)->click();
    });
    // The focus goes to a window that outlives the form, as when the main window is activated again.
    Focus("frmTeamsOpen/txtName");
    EXPECT_FALSE(Frame().IsOpen(WindowId::GameForm));
    EXPECT_EQ(StoredMatch(1).header.opponent, "Falcons");
}

TEST_F(HeaderTest, TheHomeSideIsInTheLowerRow)
{
    // Box 4 holds our points of game 1 and box 3 theirs; a smaller y is higher up.
    const auto ownOnTop = [] { return Find("txtRunsGiven_4").y() < Find("txtRunsGiven_3").y(); };
    EXPECT_FALSE(ownOnTop());
    Click("OptHomeAway_1");
    EXPECT_TRUE(ownOnTop());
    DoubleClick("OptHomeAway_1");
    EXPECT_TRUE(ownOnTop());
    EXPECT_FALSE(IsChecked("OptHomeAway_0") || IsChecked("OptHomeAway_1"));
}

TEST_F(HeaderTest, TheFloatingSpinButtonAndTheArrowsStepTheBoxes)
{
    Focus("txtRunsGiven_3");
    // The button serves the box under the pointer, not the one with the focus. One step from
    // 02/28/08 gives the leap day, a Friday.
    Hover("txtRunsGiven_1");
    Step("vscrollRunsGiven_0", 1);
    EXPECT_EQ(Text("txtRunsGiven_1"), "02/29/08");
    EXPECT_EQ(Text("lblDate"), "Friday");
    Hover("txtRunsGiven_6");
    Step("vscrollRunsGiven_0", 2);
    EXPECT_EQ(Text("txtRunsGiven_6"), "2");

    Focus("txtRunsGiven_2");
    Press(Qt::Key_Up);
    EXPECT_EQ(Text("txtRunsGiven_2"), "7:00 PM");
    Click("chkFloatScroll");
    Hover("txtRunsGiven_6");
    EXPECT_FALSE(IsShown("vscrollRunsGiven_0"));
}

TEST_F(HeaderTest, EnterMovesOnButNotFromABadDate)
{
    ExpectMessage("Bad Date Entered");
    Fill("txtRunsGiven_1", "13/45/05\n");
    EXPECT_EQ(Focused(), "txtRunsGiven_1");
    // The letter is dropped, which leaves 7, and the two line breaks are Enter presses that carry
    // the focus to our points of game 1.
    Fill("txtRunsGiven_12", "x7\n\n");
    EXPECT_EQ(Text("txtRunsGiven_12"), "7");
    EXPECT_EQ(Status(), "Enter total points for Tigers for Game # 1 ( use up/dwn arrows )");
}

TEST_F(HeaderTest, ViewAsksForTheProgramOnceAndHandsItOneArgument)
{
    Put("score.exe", "");
    Put("import.inf", "kept\r\n\r\n");
    // The first click asks for the program and writes its path to the second line, but starts
    // nothing. The second click starts it with the whole file name, blank included, as one
    // argument.
    ExpectFileDialog("score.exe");
    Click("cmdPointry");
    EXPECT_THAT(Lines("import.inf"), ElementsAre("kept", Path("score.exe")));
    Click("cmdPointry");
    EXPECT_THAT(desktop.started, ElementsAre(ElementsAre(Path("score.exe"), "a b.dat")));

    desktop.canStart = false;
    ExpectFileDialog(std::nullopt);
    Click("cmdPointry");

    // With nothing to save, the button turns to a new match, which has no file to view.
    Click("cmdSaveGame");
    EXPECT_FALSE(IsShown("cmdPointry"));
}

} // namespace
} // namespace volley
