/*
 * Builds the strip of boxes for a match's date, time, type, teams and scores, and keeps it in step
 * with the model. What the user types or steps in a numbered box goes through Enter into
 * EditMatch, while Show, registered with Mirror, writes the model's header back into the controls.
 * FieldOf ties a box number to its field of the header. One spin button serves the numbered boxes
 * in turn, and served_ says which of them it steps.
 */
#include "gameform/records/header_strip.h"

#include "controls/events.h"
#include "controls/messages.h"
#include "controls/spin.h"
#include "core/matches/stepping.h"
#include "core/text/dates.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"
#include "gameform/records/value_list.h"

#include <QCheckBox>
#include <QPointer>

namespace volley {
namespace {

constexpr int UpperRow = 33;
constexpr int LowerRow = 69;
constexpr int RowHeight = 34;
constexpr int SpinWidth = 20;
constexpr int HeaderFont = 16;
constexpr int ScoreFont = 21;
constexpr QColor ShownGame(192, 192, 192);
constexpr auto Digits = "0123456789";

void SetBackground(QWidget& box, const QColor& colour)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, colour);
    box.setPalette(palette);
}

} // namespace

// Being a template, it yields a writable field for a match being edited and a const one for a
// header that is only read. Game boxes come in pairs: box 6 gives (6 - 3) / 2 = 1, the second
// game, and an odd remainder, our points. Elsewhere the side is read from box % 2 and the slot
// from (box - 1) / 2, which agrees with this only while FirstPoints is 3.
template <typename Header>
auto& HeaderStrip::FieldOf(Header& header, int box)
{
    if (box < FirstPoints)
        return box == Date ? header.date : box == Time ? header.time : header.gamesWon.opponent;
    auto& score = header.points[(box - FirstPoints) / 2];
    return (box - FirstPoints) % 2 == 0 ? score.opponent : score.own;
}

// strip_ must stay declared before weekday_, whose place is in it. The controls are added in the
// order in which Tab visits them, and Mirror comes last because Show touches nearly all of them.
HeaderStrip::HeaderStrip(FormContext& form, MatchEditor& editor)
    : form_(form), model_(form.model), lists_(editor.Lists()),
      strip_(form.layout.Place(form.window, MakeSheet("Panel3D2"), {0, 0, 1000, 108})),
      weekday_(form.layout.Place(strip_, MakeCaption("lblDate", "Date"), {8, 6, 118, 24}))
{
    form.layout.Place(strip_, MakeCaption("Label21", "Time"), {130, 6, 118, 24});
    form.layout.Place(strip_, MakeCaption("Label1", "Team"), {280, 6, 196, 24});
    AddBox(Date, {8, UpperRow, 118, RowHeight});
    AddBox(Time, {130, UpperRow, 118, RowHeight});
    AddOpponent();
    AddBox(GamesLost, ScoreColumn(MatchSlot, UpperRow, RowHeight));
    AddGamesWon();
    // Box 3 goes to slot 1 in the upper row and box 4 below it: the opponent starts on top, as
    // with StackRows(false).
    for (int box = FirstPoints; box < BoxCount; ++box)
        AddBox(box, ScoreColumn((box - 1) / 2, box % 2 == 1 ? UpperRow : LowerRow, RowHeight));
    AddType();
    AddSpin();

    form.Mark(Spot::Date, boxes_[Date]);
    form.Mark(Spot::GamesLost, boxes_[GamesLost]);
    QObject::connect(&model_, &MatchModel::MatchShown, strip_, [this] { ShowAnotherMatch(); });
    form.Mirror([this] { Show(); });
}

// Slot 1 starts at 502 + 62 = 564, 4 units after the match column ends at 484 + 76 = 560. The
// games are 58 wide and 62 apart, which keeps the same gap.
QRect HeaderStrip::ScoreColumn(int slot, int top, int height)
{
    return slot == MatchSlot ? QRect(484, top, 76, height) : QRect(502 + 62 * slot, top, 58, height);
}

void HeaderStrip::HideSpin()
{
    spin_->hide();
}

void HeaderStrip::AddBox(int box, QRect place)
{
    const bool count = box != Date && box != Time;
    TextBox* text = boxes_[box] =
        form_.layout.Place(strip_, new TextBox(Indexed("txtRunsGiven", box), {"|~,", count ? Digits : ""}), place,
                           count ? ScoreFont : HeaderFont);
    text->setAlignment(Qt::AlignCenter);
    SetBold(*text, count);

    QObject::connect(text, &TextBox::textEdited, strip_, [this, box](const QString& typed) { Enter(box, typed); });
    OnArrows(text, [this, box](int step) { Step(box, step); });
    OnEnter(text, [this, box] { MoveOn(box); });
    OnHover(text, [this, box] { FloatSpin(box); });
    // A spin button that has floated on to the box just pressed stays.
    OnFocusLost(text, [this] { spin_->setVisible(spin_->isVisible() && boxes_[served_]->hasFocus()); });
    SelectOnFocus(text, text);
    // The spin button stands beside the box it last served, so it is hidden when the focus comes
    // to another. After a hover, FloatSpin has already set served_ and the button stays. A points
    // box also tells the model which game is being scored.
    OnFocus(text, [this, box] {
        if (std::exchange(served_, box) != box)
            HideSpin();
        if (box >= FirstPoints)
            model_.SetScoredGame((box - 1) / 2);
    });
    form_.hints.OnFocus(text, [this, box] { return Hint(box); });
    form_.hints.OnHover(text, [this, box] {
        return box == GamesLost ? "Enter the number of games won by opposing team for the match" : Hint(box);
    });
}

void HeaderStrip::AddOpponent()
{
    opponent_ = form_.layout.Place(
        strip_, MakeValueList(form_, lists_, MatchList::Opponents, &MatchHeader::opponent, "txtTeam"),
        {256, UpperRow, 220, RowHeight}, HeaderFont);
    form_.Mark(Spot::Opponent, opponent_);
    form_.hints.OnFocus(opponent_, "Enter the opposing team's name, Hint: Selected game in list box is the default");
    SelectOnFocus(opponent_, opponent_->lineEdit());
    OnFocus(opponent_, [this] { HideSpin(); });
    OnFocusLost(opponent_, [this] { CheckOpponent(); });
    OnEnter(opponent_, [this] { form_.Focus(Spot::GamesLost); });

    ownTeam_ = form_.layout.Place(strip_, new TextBox("txtYourTeam"), {256, LowerRow, 220, RowHeight}, HeaderFont);
    ownTeam_->SetText(model_.OwnTeam().name);
    ownTeam_->setReadOnly(true);
    // Tab passes by our own name, and a click on it is sent on to the opponent's box.
    ownTeam_->setFocusPolicy(Qt::ClickFocus);
    SetBackground(*ownTeam_, strip_->palette().color(QPalette::Window));
    OnFocus(ownTeam_, [this] { form_.Focus(Spot::Opponent); });
}

void HeaderStrip::AddType()
{
    ComboBox* type =
        form_.layout.Place(strip_, MakeValueList(form_, lists_, MatchList::Types, &MatchHeader::type, "cmbGameType"),
                           {8, LowerRow, 240, RowHeight}, HeaderFont);
    type->lineEdit()->setReadOnly(true);
    form_.Mark(Spot::MatchType, type);
    form_.hints.OnFocus(type, "Select Game Type for stat sorting. Click down arrow for list.");
    OnKey(type, [this](QKeyEvent& key) {
        // Backspace is tested by its key, since its text is a control character and not printable.
        // Arrow keys carry no printable text and go on to the list.
        const bool types = key.key() == Qt::Key_Backspace || (!key.text().isEmpty() && key.text()[0].isPrint());
        if (types)
            ShowMessage(form_.window, "Use the Down arrow on your keyboard to select from the current list");
        return types;
    });
    OnEnter(type, [this] { form_.Focus(Spot::Location); });
}

void HeaderStrip::AddGamesWon()
{
    gamesWon_ = form_.layout.Place(strip_, new TextBox("txtRunsScored", {.allowed = Digits}),
                                   ScoreColumn(MatchSlot, LowerRow, RowHeight), ScoreFont);
    gamesWon_->setAlignment(Qt::AlignCenter);
    SetBold(*gamesWon_);
    SelectOnFocus(gamesWon_, gamesWon_);
    form_.hints.OnHover(gamesWon_,
                        "The total number of games won for your team will be calculated if stat checking is on");
    QObject::connect(gamesWon_, &TextBox::textEdited, strip_, [this](const QString& text) {
        model_.EditMatch([&](Match& match) { match.header.gamesWon.own = text; });
    });
}

void HeaderStrip::AddSpin()
{
    floats_ = form_.layout.Place(strip_, Make<QCheckBox>("chkFloatScroll"), {456, 6, 24, 24});
    floats_->setChecked(true);
    floats_->setFocusPolicy(Qt::NoFocus);
    floats_->setToolTip("Show the scroll bar for changing game scores");
    form_.hints.OnHover(floats_, "Turn on/off the floating scroll bar for touch based data entry");
    QObject::connect(floats_, &QCheckBox::toggled, strip_, [this] { FloatSpin(served_); });

    spin_ = form_.layout.Place(strip_, new Spin("vscrollRunsGiven_0"), {});
    spin_->hide();
    QObject::connect(spin_, &Spin::Stepped, strip_, [this](int step) { Step(served_, step); });
}

void HeaderStrip::Show()
{
    const MatchHeader& header = model_.Header();
    for (int box = 0; box < BoxCount; ++box)
        boxes_[box]->SetText(FieldOf(header, box));
    gamesWon_->SetText(header.gamesWon.own);
    // An unmarked venue leaves the rows as they stand.
    if (header.venue != Venue::Unmarked)
        StackRows(header.venue == Venue::Away);

    // Colours are set only when the slot has changed. Slot 2, for instance, greys boxes 5 and 6
    // and turns the other points boxes white.
    if (const int slot = model_.Sheet().Slot(); std::exchange(markedSlot_, slot) != slot) {
        for (int box = FirstPoints; box < BoxCount; ++box)
            SetBackground(*boxes_[box], (box - 1) / 2 == slot ? ShownGame : Qt::white);
    }
}

void HeaderStrip::ShowAnotherMatch()
{
    // A match not yet stored starts with the opponent on top and without a weekday. A stored one
    // whose date cannot be read gets the plain caption too, which clears the weekday of the match
    // shown before.
    if (!model_.IsStored())
        StackRows(false);
    if (!model_.IsStored() || !ShowWeekday())
        weekday_->setText("Date");
}

/// The side that plays at home is in the lower row.
void HeaderStrip::StackRows(bool ownOnTop)
{
    const auto put = [&](QWidget* control, bool own) {
        QRect place = form_.layout.PlaceOf(control);
        // The opponent's controls pass false: with ownOnTop false the two are equal and they go
        // up, with true they go down. Only the top changes, so each control keeps its column.
        place.moveTop(own == ownOnTop ? UpperRow : LowerRow);
        form_.layout.Move(control, place);
    };
    put(opponent_, false);
    put(boxes_[GamesLost], false);
    put(ownTeam_, true);
    put(gamesWon_, true);
    for (int box = FirstPoints; box < BoxCount; ++box)
        put(boxes_[box], box % 2 == 0);
}

bool HeaderStrip::ShowWeekday()
{
    const std::optional<QDate> date = ParseDate(model_.Header().date);
    if (date)
        weekday_->setText(WeekdayName(*date));
    return date.has_value();
}

void HeaderStrip::Enter(int box, const QString& text)
{
    // Text that equals the field is no edit, and the model is left alone.
    if (text != FieldOf(model_.Header(), box))
        model_.EditMatch([&](Match& match) { FieldOf(match.header, box) = text; });
}

void HeaderStrip::Step(int box, int step)
{
    const auto rule = box == Date ? StepDate : box == Time ? StepTime : StepCount;
    Enter(box, rule(FieldOf(model_.Header(), box), step));
    // Typing leaves the weekday as it is until Enter is pressed, while a step refreshes it at
    // once.
    if (box == Date)
        ShowWeekday();
}

// Enter on a bad date moves the focus nowhere; a good one leads from box 1 to box 2, the time, and
// that to the opponent. GamesLost leads to the player's stats if a player is to be saved next,
// otherwise to the first points. From there it runs 3, 4, 5 and on, and from the last box back to
// 3.
void HeaderStrip::MoveOn(int box)
{
    if (box == Date && !ShowWeekday())
        ShowMessage(form_.window, "Bad Date Entered");
    else if (box == Time)
        form_.Focus(Spot::Opponent);
    else if (box == GamesLost && model_.NextSave() == SaveStep::SavePlayer)
        form_.Focus(Spot::Kills);
    else
        boxes_[box == GamesLost || box + 1 == BoxCount ? FirstPoints : box + 1]->setFocus();
}

void HeaderStrip::FloatSpin(int box)
{
    served_ = box;
    const QRect place = form_.layout.PlaceOf(boxes_[box]);
    // QRect::right() is left + width - 1, hence the + 1. For the date, at 8 and 118 wide, that
    // makes 126, less an overlap of 2. The button then covers 124 to 144 and reaches over the time
    // box at 130, so it has to be raised.
    form_.layout.Move(spin_, {place.right() + 1 - SpinWidth / 10, place.top(), SpinWidth, place.height()});
    spin_->raise();
    spin_->setVisible(floats_->isChecked());
}

QString HeaderStrip::Hint(int box) const
{
    switch (box) {
    case GamesLost: return "Enter the opposing team's score ( your score will be automatically calculated)";
    case Date: return "Enter the Date ( in MM/DD/YY format )";
    case Time: return "Enter the time ( in HH:MM AM/PM format ) ";
    default:
        return "Enter total points for " + (box % 2 == 1 ? model_.Header().opponent : model_.OwnTeam().name) +
               " for Game #" + SignedNumber((box - 1) / 2) + " ( use up/dwn arrows )";
    }
}

void HeaderStrip::CheckOpponent()
{
    // The focus also leaves when the form closes.
    if (form_.shell.Child(WindowId::GameForm) != form_.window)
        return;
    // Blanks around the name are dropped in the match too, so that it and the list agree. The
    // search below heeds case: a name in other capitals counts as a new one.
    const QString name = TrimBlanks(model_.Header().opponent);
    if (name != model_.Header().opponent)
        model_.EditMatch([&](Match& match) { match.header.opponent = name; });
    if (lists_.Entries(MatchList::Opponents).contains(name))
        return;

    // The form can be closed, and gone, by the time that a question has been answered.
    const QPointer<QWidget> form(form_.window);
    if (name.isEmpty())
        ShowMessage(form_.window, "Please enter an opponent's name by typing or selecting from the opponent list");
    const Answer answer =
        form ? AskYesNoCancel(form_.window, "OK To Add < " + name + " > to your opponent list ?") : Answer::No;
    // The strip goes with the form, so no member may be touched once the form is gone.
    if (!form)
        return;
    // Cancel sends the user back to the name. No keeps it in the match without listing it, and an
    // empty name is not added even after Yes.
    if (answer == Answer::Cancel) {
        form_.Focus(Spot::Opponent);
    } else if (answer == Answer::Yes && !name.isEmpty()) {
        lists_.AddOpponents({name});
        opponent_->SetItems(lists_.Entries(MatchList::Opponents));
    }
}

} // namespace volley
