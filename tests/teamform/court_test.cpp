/*
 * Places players on the team form's court by dragging and clicking, and checks the layouts, their
 * notes and the line-up card. OpenCourt loads a fixed team of three, and the helpers turn a layout
 * number, list row or position index into real mouse events. Positions belong to the team and are
 * stored when it is saved, while a note goes to tigers.txt as soon as its layout is left. Tests
 * that make that file fail therefore look at both typed and stored text.
 */
#include "support/full_disk.h"
#include "team_form_test.h"

#include <QListWidget>
#include <QScreen>
#include <QTest>

namespace volley {
namespace {

using testing::ElementsAre;

class CourtTest : public TeamFormTest {
protected:
    /// Ann (1) stands at Right Back of layout 1, and a deleted player (9) at Middle Back.
    void OpenCourt()
    {
        StartWithFile("Tigers|2026|7|\r\n1~9~|||\r\nAnn|1||~~~11\r\nBea|2||~~~12\r\nCy|3\r\n");
        Click("cmdField");
    }

    static QString Position(int index) { return "lblFieldPosition_" + QString::number(index); }
    const auto& Layout(int number) { return Shared().open->team.lineups[number - 1]; }

    static void SelectLayout(int number)
    {
        QWidget& drawing = Find("Image1");
        // A layout is picked by a place on the drawing, as a share of its size: layout 2 lies at
        // (3555 + 540) / 6495, about 63 % across, and 96 % down. The multiplication must come
        // first, as width / 6495 alone is 0 in integers for a smaller drawing.
        ClickAt(drawing, {(3555 + 270 * number) * drawing.width() / 6495, 5165 * drawing.height() / 5370});
    }

    static void Drag(QWidget& source, QPoint from, const QString& target, const std::function<void()>& over = {})
    {
        QWidget* window = source.window();
        const QPoint to = Find(target).mapTo(window, Find(target).rect().center());
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, source.mapTo(window, from));
        // The pointer first stops 40 pixels beside the target and then moves onto it, so that the
        // drag has a move before the one that arrives. `over` runs with the button still down,
        // while the marks of a drag can be seen.
        QTest::mouseMove(window->windowHandle(), to + QPoint(40, 40));
        QTest::mouseMove(window->windowHandle(), to);
        if (over)
            over();
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, to);
        Settle();
    }

    static void DragPlayer(int row, const QString& target, const std::function<void()>& over = {})
    {
        auto& list = Find<QListWidget>("lstPlayers");
        // Item rectangles are in the viewport's coordinates, so the drag must start from the
        // viewport, not from the list.
        Drag(*list.viewport(), list.visualItemRect(list.item(row)).center(), target, over);
    }

    static void DragPosition(int index, const QString& target) { Drag(Find(Position(index)), {9, 9}, target); }

    /// Whether the screen shows the control as it would paint itself now, not as it was when last repainted.
    static bool ShowsWhatItPaints(QWidget& control)
    {
        QWidget* window = control.window();
        const QPoint at = control.mapTo(window, QPoint());
        const QPixmap shown =
            window->screen()->grabWindow(window->winId(), at.x(), at.y(), control.width(), control.height());
        // Both pictures are brought to one format without alpha, so that a difference in format
        // alone cannot make them unequal.
        return shown.toImage().convertToFormat(QImage::Format_RGB32) ==
               control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(CourtTest, TheFirstOpeningCreatesTheNotesFileAndKeepsPlacedPlayers)
{
    OpenCourt();
    EXPECT_EQ(Lines("tigers.txt").join(u' '), "<1> <2> <3> <4> <5> <6> <7> <8> <9> <10>");
    EXPECT_EQ(Text(Position(0)), "11 Ann");
    EXPECT_EQ(Text(Position(13)), "Sub 1");
    EXPECT_FALSE(IsShown("txtName") || IsShown("txtTeam") || IsShown("cmdSavePlayer"));

    SelectLayout(10);
    EXPECT_EQ(Text("lblSelectedInning"), " 10");
    EXPECT_EQ(Text(Position(0)), "");
    Click("cmdFieldQuit");
    EXPECT_TRUE(IsShown("txtName") && IsShown("cmdHelp"));
    // The deleted player's entry stays in the layout after a visit to the court. That closing then
    // asks nothing shows that looking at layouts is no change.
    EXPECT_EQ(Layout(1)[1], "9");
    Click("cmdTeamClose");
    EXPECT_FALSE(TeamIsOpen());
}

TEST_F(CourtTest, PlayersAreDraggedOntoAboutAndOffTheCourt)
{
    OpenCourt();
    Frame().SetAutoHelp(true);
    DragPlayer(2, Position(8), [] {
        EXPECT_TRUE(IsShown("Shape1_5"));
        EXPECT_EQ(Find<QFrame>(Position(8)).frameShape(), QFrame::Box);
        EXPECT_EQ(Status(), "Drop player here to change position to Left Front");
    });
    EXPECT_EQ(Text(Position(8)), " Cy");
    EXPECT_EQ(Text("lstPlayers"), "");
    EXPECT_FALSE(IsShown("Shape1_5"));

    ExpectMessage("Ann is already on the court");
    DragPlayer(0, Position(5));
    DragPlayer(0, "lblBench", [] {
        // The bench lies at the window's edge: the carried name turns to the pointer's other side.
        const QWidget& carried = Find("lblDragged");
        EXPECT_TRUE(carried.isVisible());
        EXPECT_TRUE(carried.parentWidget()->rect().contains(carried.geometry()));
    });
    // Position 5 is empty, and the next drag ends where it began: neither may disturb Ann.
    DragPosition(5, Position(0));
    DragPosition(0, Position(0));
    EXPECT_EQ(Text(Position(0)), "11 Ann");

    // Ann takes the place of Cy, who is then off the court. That is why row 2 can be dropped on
    // position 3 below without the message that a player is already there.
    DragPosition(0, Position(8));
    EXPECT_EQ(Text(Position(0)), "");
    DragPlayer(1, Position(14));
    DragPlayer(2, Position(3));
    DragPosition(3, "lblBench");
    Frame().Child(WindowId::TeamForm)->Save();
    EXPECT_THAT(Stored().lineups[0],
                ElementsAre("", "9", "", "", "", "", "", "", "1", "", "", "", "", "", "2", "", ""));
}

TEST_F(CourtTest, AClickPlacesThePlayerSelectedBeforeIt)
{
    OpenCourt();
    Choose("lstPlayers", "Bea");
    Click(Position(7));
    EXPECT_EQ(Text(Position(7)), "12 Bea");
    Click(Position(0));
    EXPECT_EQ(Text(Position(0)), "11 Ann");
}

TEST_F(CourtTest, EveryWayOfEmptyingAPositionIsAChange)
{
    // A cancelled question must leave Ann in place, and the same click confirmed must then empty
    // the position.
    const auto answer = [this](const char* button, const char* question) {
        ExpectMessage(question, Cancel);
        Click(button);
        EXPECT_EQ(Layout(1)[0], "1");
        ExpectMessage(question);
        Click(button);
    };
    const std::pair<std::function<void()>, const char*> ways[] = {
        {[&] { answer("cmdFieldClear_0", "OK to clear all positions ?"); }, ""},
        {[&] { answer("cmdFieldClear_1", "OK to Reset all positions ?"); }, "Right Back"},
        {[] { DragPosition(5, Position(6)), DoubleClick(Position(0)); }, ""},
    };
    for (const auto& [empty, caption] : ways) {
        OpenCourt();
        empty();
        EXPECT_EQ(Text(Position(0)), caption);
        ExpectMessage("OK To Save Changes To", Yes);
        CloseBox();
        EXPECT_EQ(Stored().lineups[0][0], "");
    }
}

TEST_F(CourtTest, CopyingTakesThePositionsButNotTheNote)
{
    OpenCourt();
    Fill("txtPositionNotes", "first");
    Frame().Run(Shell::Edit::Copy);
    // This click calls the copy off, so choosing layout 2 pastes nothing.
    Click("CopyLayout");
    SelectLayout(2);
    EXPECT_EQ(Layout(2)[0], "");

    SelectLayout(1);
    Frame().Run(Shell::Edit::Copy);
    SelectLayout(3);
    EXPECT_EQ(Layout(3), Layout(1));
    EXPECT_EQ(Text("txtPositionNotes"), "");
    EXPECT_TRUE(Shared().open->teamChanged);

    SelectLayout(2);
    // Layout 2 is empty. If its copy outlived the court, returning to layout 1 would blank Ann's
    // position.
    Frame().Run(Shell::Edit::Copy);
    Click("cmdFieldQuit");
    Click("cmdField");
    EXPECT_EQ(Text(Position(0)), "11 Ann");
    EXPECT_EQ(Text("txtPositionNotes"), "first");
}

TEST_F(CourtTest, ANoteIsStoredHoweverTheLayoutIsLeft)
{
    const auto save = [this] {
        // The message shows that a note does not count as a change to the team, yet Save still has
        // to write it.
        ExpectMessage("No Changes to Save");
        Frame().Child(WindowId::TeamForm)->Save();
    };
    const std::function<void()> ways[] = {[] { SelectLayout(3); }, [] { Click("cmdFieldQuit"); }, save,
                                          [this] { CloseBox(); }};
    for (const auto& leave : ways) {
        Put("tigers.txt", "<1>\r\nX\r\n<2>\r\nOLD\r\n<3>\r\nY\r\n");
        OpenCourt();
        SelectLayout(2);
        Fill("txtPositionNotes", "A");
        leave();
        EXPECT_EQ(Lines("tigers.txt").join(u' '), "<1> X <2> A <3> Y");
    }
}

#ifndef Q_OS_WIN
TEST_F(CourtTest, NoNoteIsStoredWhileAnotherProgramHoldsATeamOpenedWithoutItsLock)
{
    Put("position.dat", "Setter\r\n");
    Put("tigers.txt", "<1>\r\nX\r\n");
    OpenWhereNoLockCanBeMade([this] { OpenCourt(); });
    // The test needs a team opened without a lock. The foreign lock comes afterwards, so that the
    // conflict first shows when the note is written.
    ASSERT_FALSE(Has(".tigers.volley-lock"));
    Put(".tigers.volley-lock", LockFromElsewhere);
    Fill("txtPositionNotes", "typed");
    ExpectError(ErrorNumber::FileAlreadyOpen);
    SelectLayout(2);
    EXPECT_EQ(Bytes("tigers.txt"), "<1>\r\nX\r\n");
    EXPECT_EQ(Text("txtPositionNotes"), "typed");
}
#endif

TEST_F(CourtTest, AFailingNotesFileLosesNeitherStoredNorTypedText)
{
    Put("tigers.txt", "<1>\r\nX\r\n<2>\r\n");
    Obstruct("tigers.txt");
    ExpectError(ErrorNumber::PathAccess);
    OpenCourt();
    Unobstruct("tigers.txt");
    // Layout 1's note was not read, so its empty box must not overwrite the stored X on leaving.
    SelectLayout(2);

    Fill("txtPositionNotes", "typed");
    Obstruct("tigers.txt");
    ExpectError(ErrorNumber::PathAccess);
    SelectLayout(3);
    EXPECT_EQ(Text("lblSelectedInning"), " 2");
    // Closing tries the note again and fails, then asks. Cancel keeps the window and the typed
    // text for the next attempt.
    ExpectError(ErrorNumber::PathAccess);
    ExpectMessage("OK To Save Changes To", Cancel);
    CloseBox();

    Unobstruct("tigers.txt");
    CloseBox();
    EXPECT_EQ(Lines("tigers.txt").join(u' '), "<1> X <2> typed");
}

TEST_F(CourtTest, ANoteThatCouldNotBeReadTakesNoTypingUntilItIsRead)
{
    // Layout 1's note is empty, so that only the placeholder changes on the way to layout 2.
    Put("tigers.txt", "<1>\r\n<2>\r\nOLD\r\n");
    OpenCourt();
    Obstruct("tigers.txt");
    ExpectError(ErrorNumber::PathAccess); // layout 1's note cannot be written back
    ExpectError(ErrorNumber::PathAccess); // nor layout 2's read
    SelectLayout(2);
    Unobstruct("tigers.txt");
    EXPECT_EQ(Find<QPlainTextEdit>("txtPositionNotes").placeholderText(), "This layout's note could not be read");
    EXPECT_TRUE(ShowsWhatItPaints(Find("txtPositionNotes"))) << "the box still shows its former placeholder";

    // The box takes no keys now, since text typed over an unread note would replace OLD.
    Fill("txtPositionNotes", "typed");
    EXPECT_EQ(Text("txtPositionNotes"), "");
    SelectLayout(3);
    EXPECT_EQ(Lines("tigers.txt").join(u' '), "<1> <2> OLD");

    SelectLayout(2);
    EXPECT_EQ(Text("txtPositionNotes"), "OLD");
    Fill("txtPositionNotes", "typed");
    CloseBox();
    // The last blank in the expected text is an empty entry after <3>, a section added since the
    // check above.
    EXPECT_EQ(Lines("tigers.txt").join(u' '), "<1> <2> typed <3> ");
}

TEST_F(CourtTest, TheEnlargedNoteTakesTheRostersPlace)
{
    OpenCourt();
    const int small = Find("txtPositionNotes").height();
    DoubleClick("txtPositionNotes");
    EXPECT_FALSE(IsShown("lstPlayers"));
    EXPECT_GT(Find("txtPositionNotes").height(), 4 * small);
    Click("cmdFieldQuit");
    EXPECT_TRUE(IsShown("lstPlayers"));
}

TEST_F(CourtTest, LeavingTheCourtSelectsEvenAnOnlyPlayer)
{
    StartWithTeam({"Ann"});
    Click("cmdField");
    // A drag leaves no row selected, so leaving the court has to pick one for the form to show.
    DragPlayer(0, Position(0));
    Click("cmdFieldQuit");
    EXPECT_EQ(Text("txtName"), "Ann");
}

TEST_F(CourtTest, TheCardShowsTheLayoutOnScreen)
{
    OpenCourt();
    DragPosition(0, Position(7));
    Fill("txtPositionNotes", "serve deep");
    Obstruct("tigers.lin");
    ExpectError(ErrorNumber::PathAccess);
    Click("pctLineUp_0");
    Unobstruct("tigers.lin");

    desktop.duringPause = [] { EXPECT_TRUE(IsShown("pctLineUp_1")); };
    Click("pctLineUp_0");
    // The drag is unsaved, yet the card has Ann at the new position. Bea and Cy, not placed in
    // this layout, are listed as substitutes, Cy with an empty number.
    EXPECT_THAT(Lines("tigers.lin").mid(3), ElementsAre("serve deep", ":end:", "\tPos\tName\t#\tSubstitutes\t",
                                                        " 1\tMF\tAnn\t11", "", "\t\t\t12\tBea", "", "\t\t\t\tCy", ""));
    EXPECT_EQ(Frame().Current(), WindowId::StatViewer);
    EXPECT_TRUE(IsShown("pctLineUp_0"));
    EXPECT_EQ(Text("lstPlayers"), "Cy");
}

} // namespace
} // namespace volley
