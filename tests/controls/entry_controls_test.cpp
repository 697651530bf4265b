/*
 * Drives the entry controls with simulated keys, pastes and clicks, and checks what they hold and
 * which signals they send. Tests create controls through Add, which puts them into one shown
 * window, and afterwards reach them mostly by the name passed first. Signal handlers write to the
 * shared list heard, so one comparison at the end covers both the number and the order of signals.
 * GoogleTest builds the fixture anew for every test, so nothing carries over.
 */
#include "controls/basics.h"
#include "controls/combo_box.h"
#include "controls/events.h"
#include "controls/hints.h"
#include "controls/list_box.h"
#include "controls/messages.h"
#include "controls/spin.h"
#include "support/widget_test.h"

#include <QApplication>
#include <QClipboard>
#include <QVBoxLayout>

namespace volley {
namespace {

using testing::ElementsAre;

class EntryControlsTest : public WidgetTest {
protected:
    EntryControlsTest() { window.show(); }

    template <typename Control, typename... Arguments>
    Control& Add(Arguments&&... arguments)
    {
        auto* control = new Control(std::forward<Arguments>(arguments)...);
        layout.addWidget(control);
        control->show();
        Settle();
        return *control;
    }

    static void Paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        Press(Qt::CTRL | Qt::Key_V);
    }

    QStringList heard;
    QWidget window;
    // Declared after window and so destroyed before it; otherwise window would delete this member
    // as its child.
    QVBoxLayout layout{&window};
};

TEST_F(EntryControlsTest, ABoxRefusesWhatIsTypedOrPastedButNotWhatIsLoaded)
{
    auto& box = Add<TextBox>("box", EntryRule{.refused = "|", .limit = 6});
    Fill("box", "a|éŁ");
    // Typing left "aé". Of the paste, | goes, the break becomes one space, and "b cdefg" is cut to
    // the four characters still free under the limit of 6.
    Paste("b|\r\ncdefg");
    EXPECT_EQ(box.text(), "aéb cd");

    // Loading skips the rule: 15 characters and a | stay. The box is then over its limit, so the x
    // is refused while Backspace still works.
    box.SetText("loaded|and long");
    Press(Qt::Key_End);
    Type("x");
    Press(Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "loaded|and lon");

    Fill("box", "|");
    EXPECT_EQ(box.text(), "loaded|and lon");
    Fill("box", "new");
    EXPECT_EQ(box.text(), "new");
}

TEST_F(EntryControlsTest, NotesKeepTheirBreaksAndSignalOnlyRealChanges)
{
    auto& notes = Add<NotesBox>("notes", EntryRule{.refused = "|"});
    Fill("notes", "a|\nŁb");
    Paste("|\r\nc");
    EXPECT_EQ(notes.Text(), "a\nb\nc");

    QObject::connect(&notes, &NotesBox::Changed, [&] { heard << notes.Text(); });
    // Equal to the present text once line ends are made alike, so silent.
    notes.SetText("a\r\nb\r\nc");
    notes.SetText("d");
    EXPECT_THAT(heard, ElementsAre("d"));
}

TEST_F(EntryControlsTest, ACombosTextIsNoChoiceFromItsList)
{
    auto& combo = Add<ComboBox>("combo", EntryRule{.refused = ",", .limit = 6});
    Add<TextBox>("next");
    QObject::connect(&combo, &ComboBox::Chosen, [&](int index) { heard << combo.itemText(index); });
    combo.SetItems({"Gym", "Beach", "Hall, far away"});
    combo.SetText("Beach");
    // The comma is dropped and "Gym" remains. Neither Enter nor leaving the box may add an entry
    // or send Chosen, although "Gym" is in the list.
    Fill("combo", "G,ym\n");
    Focus("next");
    EXPECT_EQ(combo.currentText(), "Gym");
    EXPECT_EQ(combo.count(), 3);

    Choose("combo", "Hall, far away");
    EXPECT_EQ(combo.currentText(), "Hall, far away");
    combo.Select(2);
    combo.Select(1);
    EXPECT_THAT(heard, ElementsAre("Hall, far away", "Beach"));
}

TEST_F(EntryControlsTest, AnOpenListClosesWhenItsBoxLosesTheFocus)
{
    for (const bool typed : {false, true}) {
        auto& combo = typed ? Add<ComboBox>("combo", EntryRule{}) : Add<ComboBox>("combo");
        auto& next = Add<TextBox>("next");
        combo.SetItems({"Gym", "Beach"});
        Focus("combo");
        Press(Qt::Key_F4);
        ASSERT_TRUE(QApplication::activePopupWidget()) << typed;
        next.setFocus();
        Settle();
        EXPECT_FALSE(QApplication::activePopupWidget()) << typed;
        Type("B");
        EXPECT_EQ(next.text(), "B") << typed;
        EXPECT_EQ(combo.currentText(), "") << typed;
        // The next pass reuses both names, so the old pair must be gone first.
        delete &combo;
        delete &next;
    }
}

TEST_F(EntryControlsTest, AListSignalsEachRealChangeAndCanPutOneBack)
{
    auto& list = Add<ListBox>("list");
    list.SetItems({"Ann", "Bea", "Cy"});
    QObject::connect(&list, &ListBox::Selected, [&](int index) {
        heard << QString::number(index);
        if (index == 2 && !AskOkCancel(&list, "Leave?"))
            list.Highlight(1);
    });
    Focus("list");
    Choose("list", "Bea");
    Choose("list", "Bea");
    // The answer is arranged first because the question comes from inside the Selected handler,
    // while Choose still runs. On Cancel, Highlight(1) puts "Bea" back without a further signal,
    // whereas Select below does signal.
    ExpectMessage("Leave?", QMessageBox::Cancel);
    Choose("list", "Cy");
    EXPECT_EQ(Text("list"), "Bea");

    list.Select(-1);
    Press(Qt::Key_Down);
    list.Remove(0);
    EXPECT_EQ(list.Index(), -1);
    EXPECT_THAT(heard, ElementsAre("1", "2", "-1", "0"));
}

TEST_F(EntryControlsTest, DownInAListWithNothingSelectedSelectsTheFirstEntry)
{
    auto& list = Add<ListBox>("list");
    Add<ListBox>("other");
    QObject::connect(&list, &ListBox::Selected, [&](int index) { heard << QString::number(index); });
    // Qt makes the first entry current, unselected, when a list without a current entry gains the focus.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"new",
         [&list] {
             list.SetItems({"Ann", "Bea", "Cy"});
         }},
        {"cleared", [&list] { list.Highlight(-1); }},
        {"cleared while focused",
         [&list] {
             Focus("list");
             list.Highlight(-1);
         }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        Focus("other");
        leave();
        // Drops the previous round's signals; one sent merely for gaining the focus would still
        // show.
        heard.clear();
        Focus("list");
        Press(Qt::Key_Down);
        EXPECT_EQ(Text("list"), "Ann");
        Press(Qt::Key_Down);
        EXPECT_EQ(Text("list"), "Bea");
        EXPECT_THAT(heard, ElementsAre("0", "1"));
    }
}

TEST_F(EntryControlsTest, FocusLentToADialogIsNotLost)
{
    Add<TextBox>("other");
    auto& box = Add<TextBox>("box");
    Focus("other");
    OnFocus(&box, [&] { heard << "in"; });
    OnFocusLost(&box, [&] { heard << "out"; });
    Click("box");
    ExpectInput("<b>Name</b>", "A|B");
    // The dialog takes the focus and gives it back inside AskText, and neither step may be heard;
    // Tab is the first real loss.
    EXPECT_EQ(AskText(&box, "<b>Name</b>", {}, {}, {.refused = "|"}), "AB");
    Press(Qt::Key_Tab);
    EXPECT_THAT(heard, ElementsAre("in", "out"));
}

TEST_F(EntryControlsTest, BothTapsOfAFastDoubleTapStep)
{
    auto& spin = Add<Spin>("spin");
    int value = 0;
    QObject::connect(&spin, &Spin::Stepped, [&](int step) { value += step; });
    // Qt reports the second press of a fast pair as a double click. Both must count: 2 - 5 = -3,
    // while a lost tap would give -4.
    DoubleClickAt(spin, {4, 2});
    Step("spin", -5);
    EXPECT_EQ(value, -3);
}

TEST_F(EntryControlsTest, AnAccessKeyClicksItsButtonBeforeTheNextKeyCanCome)
{
    Add<TextBox>("box");
    QObject::connect(&Add<Button>("exit", "E&xit"), &Button::clicked, [&] { heard << Focused(); });
    Focus("box");
    Press(Qt::ALT | Qt::Key_X);
    EXPECT_THAT(heard, ElementsAre("exit"));
}

TEST_F(EntryControlsTest, HoverHintsFollowAutoHelp)
{
    bool autoHelp = false;
    // Both callbacks work by reference: the switch is asked at hover time, so turning it on later
    // needs no new registration.
    const Hints hints([&] { return autoHelp; }, [&](const QString& text) { heard = QStringList{text}; });
    hints.OnHover(&window, "window");
    hints.OnHover(&Add<Label>("label", "Kills"), "label");
    Hover("label");
    EXPECT_THAT(heard, ElementsAre());
    autoHelp = true;
    Hover("label");
    EXPECT_THAT(heard, ElementsAre("label"));
}

} // namespace
} // namespace volley
