/*
 * Builds the lists of matches, bench and line-up with the controls around them, and turns clicks,
 * keys and spins into calls on the match, line-up and editor commands. Show, registered with
 * Mirror, fills everything again from the model. The selection handlers also call Show after their
 * command, since a refused command leaves the list on a row that the model does not have selected.
 * Lists count rows from 0, match numbers start at 1.
 */
#include "gameform/records/list_area.h"

#include "controls/events.h"
#include "controls/list_box.h"
#include "controls/look.h"
#include "controls/spin.h"
#include "core/text/numbers.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QStyledItemDelegate>

namespace volley {
namespace {

// Both places end at 470 (142 + 328 and 348 + 122): with the dial shown, the bench keeps the lower
// part and leaves the rest to it.
constexpr QRect LeftList(8, 142, 240, 328);
constexpr QRect BenchUnderDial(8, 348, 240, 122);
constexpr int ListFont = 17;

/// Rows tall enough for a finger, whatever the font.
class TallRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& /*index*/) const override
    {
        // A font 20 high gives rows of 20 * 7 / 5 = 28.
        return {0, option.fontMetrics.height() * 7 / 5};
    }
};

ListBox* MakeList(const QString& name)
{
    auto* list = new ListBox(name);
    // A view does not own its delegate; as a child of the list, the delegate is deleted with it.
    list->setItemDelegate(new TallRows(list));
    return list;
}

Label* MakeFigure(const QString& name)
{
    Label* figure = MakeCaption(name, {});
    SetColours(*figure, Qt::white);
    return figure;
}

/// Leaves a list that already reads so as it is, with its selection and its scroll position.
void ShowEntries(ListBox& list, const QStringList& entries)
{
    // The counts are compared first, so that no row is looked up beyond the end of entries.
    bool same = list.count() == entries.size();
    for (int row = 0; same && row < list.count(); ++row)
        same = list.item(row)->text() == entries[row];
    if (!same)
        list.SetItems(entries);
}

void ShowSelection(ListBox& list, int index)
{
    if (list.Index() != index)
        list.Highlight(index);
}

} // namespace

ListArea::ListArea(FormContext& form, MatchEditor& editor, MatchCommands& matches, LineupCommands& lineup,
                   RotationDial& dial)
    : form_(form), model_(form.model), editor_(editor), matches_(matches), lineup_(lineup), dial_(dial)
{
    AddMatchList();
    AddBench();
    AddLineup();
    form.Mirror([this] { Show(); });
}

void ListArea::AddMatchList()
{
    FormLayout& layout = form_.layout;
    title_ = layout.Place(form_.window, MakeTitle("lblGameList"), {8, 114, 240, 28}, 15);
    matchNumber_ = layout.Place(form_.window, MakeFigure("lblGameNumber"), {204, 114, 44, 28}, 15);
    matchSpin_ = layout.Place(form_.window, new Spin("VScrollG"), {8, 114, 34, 28});
    matchSpin_->SetRepeating(false);
    form_.hints.OnHover(matchSpin_,
                        "Click the upper button to see the first game and the lower button to see the last game");
    // The upper button leads to match 1 and the lower one to the last, number 12 of 12. A match
    // that is not stored is not left this way.
    QObject::connect(matchSpin_, &Spin::Stepped, form_.window, [this](int step) {
        if (model_.IsStored())
            matches_.Choose(step > 0 ? 1 : model_.MatchCount());
    });

    matchList_ = layout.Place(form_.window, MakeList("lstGames"), LeftList, ListFont);
    form_.Mark(Spot::MatchList, matchList_);
    // Row 0 is match 1. An index of -1, nothing selected, only restores the display.
    QObject::connect(matchList_, &ListBox::Selected, form_.window, [this](int index) {
        if (index >= 0)
            matches_.Choose(index + 1);
        Show();
    });
    OnEnter(matchList_, [this] {
        // With a single player or none, nobody is chosen here; the focus moves on all the same.
        if (model_.Shown().lineup.size() > 1)
            lineup_.Choose(0);
        form_.Focus(Spot::Lineup);
    });
    HintUnlessViewing(matchList_, "Click to select games. Double click to print the selected game.");
}

void ListArea::AddBench()
{
    bench_ = form_.layout.Place(form_.window, MakeList("lstAddPlayers"), LeftList, ListFont);
    SetColours(*bench_, {}, colours::Face.darker(104));
    form_.Mark(Spot::Bench, bench_);

    const auto add = [this] { lineup_.Add(bench_->Index()); };
    QObject::connect(bench_, &ListBox::doubleClicked, form_.window, add);
    OnEnter(bench_, add);
    // Escape leaves the bench, for the dial in live mode and otherwise for the match list. True
    // keeps the key from the list.
    OnKey(bench_, [this](QKeyEvent& key) {
        if (key.key() == Qt::Key_Escape)
            lineup_.SwitchView();
        return key.key() == Qt::Key_Escape;
    });
    OnFocus(bench_, [this] {
        // Not for a press, which would find the list scrolled away from under it.
        if (bench_->Index() < 0 && bench_->count() > 1 && QGuiApplication::mouseButtons() == Qt::NoButton)
            bench_->Highlight(0);
    });
    // The selection goes with the focus, so that coming back by keyboard starts at the first row
    // again.
    OnFocusLost(bench_, [this] { bench_->Highlight(-1); });
    OnPress(bench_, [this] {
        form_.hints.Offer("Double Click or Drag Player Over the Line Up Box to Add to the match");
        model_.ShowPage(Page::Basic);
    });
    form_.hints.OnFocus(bench_, "Select players by line up order for current game. "
                                "select player and press <Enter> or double click");
    form_.hints.OnHover(bench_, "Add players by Line Up order for the game. "
                                "Select player then press <Enter>, double click or drag n drop");
}

void ListArea::AddLineup()
{
    FormLayout& layout = form_.layout;
    layout.Place(form_.window, MakeTitle("Label29", "Line Up"), {256, 114, 220, 28}, 15);
    orderNumber_ = layout.Place(form_.window, MakeFigure("lblOrderNumber"), {404, 114, 36, 28}, 15);
    Spin* order = layout.Place(form_.window, new Spin("VScrollOrder"), {442, 114, 34, 28});
    order->SetRepeating(false);
    form_.hints.OnHover(order, "Click the upper button to move the selected batter up in the order and the lower "
                               "button to move down");
    // The upper button steps by a positive number, but higher up in the line-up is a lower place,
    // hence the minus.
    QObject::connect(order, &Spin::Stepped, form_.window, [this](int step) { lineup_.Move(-step); });

    lineupList_ = layout.Place(form_.window, MakeList("lstOrder"), {256, 142, 220, 328}, ListFont);
    form_.Mark(Spot::Lineup, lineupList_);
    QObject::connect(lineupList_, &ListBox::Selected, form_.window, [this](int index) {
        lineup_.Choose(index);
        Show();
    });
    OnKey(lineupList_, [this](QKeyEvent& key) { return HandleLineupKey(key); });
    OnEnter(lineupList_, [this] {
        model_.ShowPage(Page::Basic);
        form_.Focus(Spot::Kills);
    });

    substitute_ = layout.Place(form_.window, Make<QCheckBox>("chkSub", "Sub"), {256, 474, 66, 26});
    // clicked comes from the user and not from the setChecked in Show, so refreshing the tick does
    // not mark anybody. The call to Show takes back a tick made with no player selected.
    QObject::connect(substitute_, &QCheckBox::clicked, form_.window, [this](bool on) {
        lineup_.MarkSubstitute(on);
        Show();
    });
    // The text is a function because it depends on whether the form is live, which can change
    // after the list is built.
    HintUnlessViewing(lineupList_, [this] {
        return model_.IsLive()
                   ? "Use the keys asdfghjkl to change Attack Types 1-9 and keys <shift> ASDFGHJKL to select players "
                     "1-9"
                   : "Click <Add Player> to add players to the game. Press the Game buttons 1-5 above to enter stats.";
    });
}

bool ListArea::HandleLineupKey(const QKeyEvent& key)
{
    // Alt with an arrow moves the player and not the selection, so the key is kept from the list.
    // Letters act only in live mode.
    if (key.modifiers().testFlag(Qt::AltModifier) && (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down)) {
        lineup_.Move(key.key() == Qt::Key_Up ? -1 : 1);
        return true;
    }
    return model_.IsLive() && !key.text().isEmpty() && key.text()[0].isPrint() && HandleLiveKey(key.text()[0]);
}

/// False leaves a key for which there is no player or attack type to the list itself.
bool ListArea::HandleLiveKey(QChar letter)
{
    // indexOf heeds case and gives -1 for a letter that is not found. F gives place 3, the fourth
    // player, and attack type 0; f gives place -1 and attack type 4.
    const auto place = static_cast<int>(QStringView(u"ASDFGHJKLM").indexOf(letter));
    const auto attackType = static_cast<int>(QStringView(u"asdfghjkl").indexOf(letter)) + 1;
    if (place >= lineupList_->count() || attackType > model_.AttackTypes().size())
        return false;
    if (place >= 0)
        lineup_.Choose(place);
    else if (attackType > 0)
        editor_.SwitchAttackType(attackType);
    return true;
}

/// On focus and on hover, but not while the Stat Viewer is open.
void ListArea::HintUnlessViewing(ListBox* list, const Hints::Text& text) const
{
    // The viewer is checked each time that a hint is about to show, so hints return once it is
    // closed.
    const Hints hints([this] { return form_.shell.AutoHelp(); },
                      [this](const QString& hint) {
                          if (!form_.shell.IsOpen(WindowId::StatViewer))
                              form_.hints.Show(hint);
                      });
    hints.OnFocus(list, text);
    hints.OnHover(list, text);
}

void ListArea::Show()
{
    const LeftView view = model_.View();
    const bool matches = view == LeftView::Matches || view == LeftView::NoPlayers;
    title_->setText(matches ? "Match List" : view == LeftView::Bench ? "Select Player" : "Set Rotation");
    matchNumber_->setNum(model_.CurrentMatchNumber());
    matchNumber_->setVisible(!model_.IsLive());
    matchSpin_->setVisible(matches);
    dial_.Widget()->setVisible(view == LeftView::Dial);
    // The bench is shown in two views: in the full place by itself, or under the dial.
    form_.layout.Move(bench_, view == LeftView::Dial ? BenchUnderDial : LeftList);
    SetShown(matchList_, matches, lineupList_);
    SetShown(bench_, !matches, lineupList_);

    // Entries come before selections, since a list filled anew has to be given its selection
    // again. Match 5 is row 4; a match that is not stored has no row, hence -1.
    ShowEntries(*matchList_, model_.MatchEntries());
    ShowSelection(*matchList_, model_.IsStored() ? model_.CurrentMatchNumber() - 1 : -1);
    ShowEntries(*bench_, model_.BenchEntries());
    ShowEntries(*lineupList_, model_.LineupEntries());

    const std::optional<int> selected = model_.Selected();
    ShowSelection(*lineupList_, selected.value_or(-1));
    // With nobody selected, -1 + 1 makes the order number 0; the player at place 2 is number 3.
    orderNumber_->setText(SignedNumber(selected.value_or(-1) + 1));
    substitute_->setChecked(selected && model_.Shown().lineup[*selected].substitute);
}

} // namespace volley
