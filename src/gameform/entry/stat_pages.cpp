/*
 * Builds the boxes in which match stats are typed and counted, and keeps them in step with the
 * match model. The constructor makes a text box, spin button, caption and mark per design, and
 * Connect passes typed text to the model and counted steps to live scoring. When the model reports
 * a change, Show fills the boxes again from the stat sheet. Arrange decides what is visible,
 * because the marks lie over the same places as the boxes. Before entry begins, MakeReadyForEntry
 * moves the view from totals to one game, rotation and attack type, which needs a selected player.
 */
#include "gameform/entry/stat_pages.h"

#include "controls/events.h"
#include "controls/look.h"
#include "controls/messages.h"
#include "controls/ribbon.h"
#include "controls/spin.h"
#include "controls/text_box.h"
#include "frame/errors.h"

#include <QGuiApplication>

#include <algorithm>

namespace volley {
namespace {

constexpr int SpinWidth = 26;
constexpr int CaptionHeight = 22;
constexpr int BoxFont = 22;
constexpr QColor LastCounted(128, 0, 0);

QRect PlaceOf(const StatBoxDesign& design)
{
    // A stat with rotations at column 2, row 1 lands at x 207, y 94. The steps leave room for the
    // captions that AddCaption puts above: 46 for the box, 22 for the caption and 2 spare make the
    // 70 between rows. The other layout keeps 34 for a caption, and above that the 24 of a group
    // title.
    return HasRotations(design.stat) ? QRect(7 + 100 * design.column, 24 + 70 * design.row, 94, 46)
                                     : QRect(10 + 125 * design.column, 66 + 118 * design.row, 113, 46);
}

void SetFigureColour(TextBox& box, const QColor& colour)
{
    // Totals cannot be edited, but are there to be read.
    QPalette palette = box.palette();
    // Given no colour group, setColor changes the colour for the disabled state as well, so a box
    // that cannot be edited is not greyed.
    palette.setColor(QPalette::Text, colour);
    box.setPalette(palette);
}

} // namespace

StatPages::StatPages(FormContext& form, MatchEditor& editor, LiveScoring& live, Utilities& utilities, PageArea& pages)
    : form_(form), model_(form.model), editor_(editor), live_(live), utilities_(utilities)
{
    QWidget* basic = pages.Sheet(Page::Basic);
    QWidget* game = pages.Sheet(Page::Game);
    // The attack list is made inside the loop to follow the AssistErrors box in order of creation,
    // which Qt's default tab order goes by. LoadAttackNames dereferences attacks_ without a check,
    // so the designs must contain that stat.
    for (const StatBoxDesign& design : StatBoxDesigns()) {
        AddBox(design, HasRotations(design.stat) ? basic : game);
        if (design.stat == Stat::AssistErrors)
            attacks_.emplace(form, editor, basic, QRect(307, 164, 194, 46));
    }
    for (int row = 0; const char* group : {"Game Totals", "Game Ratings", "User Defined"}) {
        // The object names count down while the rows go up: "Game Totals" in row 0 gets index 2,
        // "User Defined" in row 2 gets index 0.
        Label* title =
            form.layout.Place(game, MakeCaption(Indexed("Label26", 2 - row), group), {10, 6 + 118 * row, 488, 24});
        SetColours(*title, colours::Accent, colours::Face);
        ++row;
    }
    form.Mark(Spot::Kills, boxes_[Stat::Kills].text);
    form.Mark(Spot::Aces, boxes_[Stat::Aces].text);

    // Hovering prepares the entry once per shown match, and not while a mouse button is held down.
    // A press on the page, handled below, does so regardless of madeReady_, so it also works after
    // the user has gone back to the totals.
    const auto arrive = [this] {
        if (!madeReady_ && QGuiApplication::mouseButtons() == Qt::NoButton)
            MakeReadyForEntry();
    };
    OnHover(basic, arrive);
    for (const Stat stat : StatRange<Stat::Kills, Stat::OnePointPasses>) {
        OnHover(boxes_[stat].caption, arrive);
        OnHover(boxes_[stat].text, arrive);
    }
    // Presses on the captions and on disabled boxes come here too.
    OnEvent(basic, QEvent::MouseButtonPress, [this](QEvent& press) {
        MakeReadyForEntry();
        press.accept();
        return true;
    });

    auto* markEditor = new Ribbon("GroupPushCheck_0", "game", "Entry order", Ribbon::Kind::Latching, form.window);
    markEditor->hide();
    form.hints.OnHover(markEditor,
                       "Click to set your data entry fields (uncheck boxes will be skipped in entry order)");
    QObject::connect(markEditor, &Ribbon::toggled, form.window, [this](bool on) { EditMarks(on); });

    QObject::connect(&model_, &MatchModel::MatchShown, form.window, [this] { madeReady_ = false; });
    form.Mirror([this] { Show(); });
    Arrange();
    for (const Stat rating : {Stat::PassingRating, Stat::ServeRating}) {
        boxes_[rating].spin->hide();
        form.layout.Move(boxes_[rating].text, boxes_[rating].place);
    }
}

void StatPages::SetMarks(const EntryMarks& marks)
{
    // Also called by the click on a mark with marks_ itself, where the assignment changes nothing
    // and the X texts are redrawn.
    marks_ = marks;
    for (const Stat stat : BoxStats)
        boxes_[stat].mark->setText(marks_[stat] ? "X" : "");
}

void StatPages::ShowSpins(bool shown)
{
    showsSpins_ = shown;
    Arrange();
}

void StatPages::AddBox(const StatBoxDesign& design, QWidget* page)
{
    FormLayout& layout = form_.layout;
    const int number = NumberOf(design.stat);
    // A reference into boxes_, filled step by step. Connect comes last because it reads the text,
    // spin and mark pointers set before it.
    Box& box = boxes_[design.stat];
    box.place = PlaceOf(design);
    AddCaption(design, page, box.place);

    box.text =
        layout.Place(page, new TextBox(Indexed("txtAtBats", number), {.allowed = "0123456789."}), box.place, BoxFont);
    box.text->setAlignment(Qt::AlignCenter);
    SetBold(*box.text);
    SetFigureColour(*box.text, Qt::black);

    // The spin button takes the right end of the place: in one of 94 starting at x 7 it covers 75
    // to 100. Arrange narrows the text by 25, to 7 to 75, so the two share one column at the
    // border.
    box.spin = layout.Place(page, new Spin(Indexed("VScroll2", number)),
                            box.place.adjusted(box.place.width() - SpinWidth, 0, 0, 0));
    box.spin->SetRepeating(false);

    box.mark =
        layout.Place(page, MakeCaption(Indexed("lblStatOn", number), {}), box.place.adjusted(24, 4, -24, -4), BoxFont);
    box.mark->setFrameShape(QFrame::Box);
    SetColours(*box.mark, {}, Qt::white);
    Connect(design);
}

void StatPages::AddCaption(const StatBoxDesign& design, QWidget* page, QRect place)
{
    // For a stat that is not in UserStats this is the size of the list, but the index is used just
    // for designs without a caption of their own.
    const auto userStat = std::ranges::find(UserStats, design.stat) - UserStats.begin();
    const QString name =
        design.caption ? Indexed("Label20", NumberOf(design.stat)) : Indexed("lblUserDef", static_cast<int>(userStat));
    const int height = HasRotations(design.stat) ? CaptionHeight : 34;
    // Reaches 3 beyond the box on either side, so with boxes of 94 set 100 apart the neighbouring
    // captions meet without overlapping.
    Label* caption =
        form_.layout.Place(page, MakeCaption(name, {}), {place.x() - 3, place.y() - height, place.width() + 6, height});
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    caption->setWordWrap(!HasRotations(design.stat));
    if (!design.caption)
        OnDoubleClick(caption, Guarded(form_.window, [this] { utilities_.EditStatNames(); }));
    boxes_[design.stat].caption = caption;
}

void StatPages::Connect(const StatBoxDesign& design)
{
    const Stat stat = design.stat;
    const Box& box = boxes_[stat];
    const auto count = [this, stat](int step) { live_.Count(stat, step); };
    QObject::connect(box.spin, &Spin::Stepped, form_.window, count);
    OnArrows(box.text, count);
    SelectOnFocus(box.text, box.text);
    OnEnter(box.text, [this, stat] { MoveOn(stat); });
    // Qt sends textEdited for the user's typing and not for text set by the program, so the texts
    // that Show puts in do not come back as entries.
    QObject::connect(box.text, &TextBox::textEdited, form_.window,
                     [this, stat](const QString& text) { model_.EnterStat(stat, text); });

    // The second tap of a fast pair arrives as a double click.
    for (const QEvent::Type press : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
        // A left press counts one up when live scoring takes clicks and the stat is editable.
        // Other presses return false and are not accepted here.
        OnEvent(box.text, press, [this, stat](QEvent& event) {
            if (!live_.CountsClicks() || !model_.Sheet().IsEditable(stat) ||
                static_cast<QMouseEvent&>(event).button() != Qt::LeftButton)
                return false;
            live_.Count(stat, 1);
            event.accept();
            return true;
        });
    }

    // Holds a reference to the design, so the designs must outlive the form's controls. The text
    // is made anew at each call and so follows renamed user stats.
    const auto hint = [this, &design] { return design.Hint(model_.StatNames()); };
    form_.hints.OnFocus(box.text, hint);
    form_.hints.OnHover(box.text, hint);
    OnPress(box.mark, [this, stat] {
        marks_[stat] = !marks_[stat];
        SetMarks(marks_);
    });
}

void StatPages::Show()
{
    const StatSheet& sheet = model_.Sheet();
    for (const StatBoxDesign& design : StatBoxDesigns()) {
        const Box& box = boxes_[design.stat];
        const bool editable = sheet.IsEditable(design.stat);
        // The focus is moved before the box is disabled, since Qt would otherwise pass it on to
        // another control.
        if (!editable && box.text == form_.window->window()->focusWidget())
            form_.Focus(Spot::Lineup);
        box.text->setEnabled(editable);
        box.spin->setEnabled(editable);
        box.text->SetText(sheet.Text(design.stat));
        box.caption->setText(design.Caption(model_.StatNames()));
    }

    // The exchange stores the new stat and yields the old one. If the count goes from Kills to
    // Aces, Kills turns black and Aces dark red; if the stat is the same, no palette is touched.
    if (const std::optional<Stat> before = std::exchange(highlighted_, live_.LastCounted()); before != highlighted_) {
        if (before)
            SetFigureColour(*boxes_[*before].text, Qt::black);
        if (highlighted_)
            SetFigureColour(*boxes_[*highlighted_].text, LastCounted);
    }
}

void StatPages::Arrange()
{
    for (const Stat stat : BoxStats) {
        const Box& box = boxes_[stat];
        form_.layout.Move(box.text, box.place.adjusted(0, 0, showsSpins_ ? 1 - SpinWidth : 0, 0));
        box.text->setVisible(!editsMarks_);
        box.spin->setVisible(!editsMarks_ && showsSpins_);
        box.mark->setVisible(editsMarks_);
    }
}

void StatPages::MoveOn(Stat from)
{
    // With no marked box left, Enter leads to the save button if a player is due to be saved,
    // otherwise to the lineup. If the next box is not editable, the focus stays where it is.
    const std::optional<Stat> next = NextBox(from, marks_);
    if (!next) {
        form_.Focus(model_.NextSave() == SaveStep::SavePlayer ? Spot::SaveButton : Spot::Lineup);
    } else if (model_.Sheet().IsEditable(*next)) {
        // The page is changed first, because the next box may lie on the other one.
        model_.ShowPage(HasRotations(*next) ? Page::Basic : Page::Game);
        boxes_[*next].text->setFocus();
    }
}

void StatPages::MakeReadyForEntry()
{
    // Returns with madeReady_ still false, so hovering tries again once a player is selected.
    if (!model_.Selected())
        return;
    // Set ahead of the switches and the message, so that a hover arriving meanwhile does not start
    // this over.
    madeReady_ = true;
    const StatSheet& sheet = model_.Sheet();
    if (sheet.Slot() == MatchSlot)
        editor_.SwitchGameSlot(1);
    if (sheet.Cell().rotation == 0) {
        editor_.SwitchRotation(1);
        ShowMessage(form_.window, "Setting Rotation 1\r\rNote:  You must choose a Game and Rotation to enter stats. "
                                  "You can only view stats when MATCH or ALL Rotations is selected");
    }
    if (sheet.Cell().attackType == 0)
        editor_.SwitchAttackType(1);
}

void StatPages::EditMarks(bool editing)
{
    // Arrange reads this flag, so it is set first. While it is on, the marks stand in place of the
    // boxes and spin buttons.
    editsMarks_ = editing;
    form_.hints.Show(editing ? "Unchecked stats will be skipped in data entry order" : "");
    Arrange();
}

} // namespace volley
