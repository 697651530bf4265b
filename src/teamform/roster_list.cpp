/*
 * Shows the names of the team's players with the selected one's position, and turns clicks, arrows
 * and keys into signals. It changes neither the team nor the selection itself: the owner acts on
 * Picked and MoveAsked, then calls Show, which reads the team afresh. Holding the mouse on the
 * position label shows the player's file instead.
 */
#include "teamform/roster_list.h"

#include "controls/events.h"

#include <QGridLayout>

namespace volley {

RosterList::RosterList(const OpenTeam& open, const Hints& hints, Label& statusLine) : team_(open.team)
{
    auto* order = Make<QWidget>("Picture2");
    auto* arrows = new Spin("VScrollG");
    arrows->setFixedSize(20, 40);
    arrows->SetRepeating(false);
    auto* orderLayout = new QVBoxLayout(order);
    orderLayout->setContentsMargins({});
    orderLayout->addWidget(arrows);

    number_->setFrameShape(QFrame::StyledPanel);
    number_->setAlignment(Qt::AlignCenter);
    number_->setMinimumSize(fontMetrics().horizontalAdvance("00000"), 20);
    number_->setNum(0); // the position of no player, until the roster shows one

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(2);
    grid->addWidget(new Label("lblGameList", "Players"), 0, 1, Qt::AlignBottom);
    grid->addWidget(number_, 0, 2);
    grid->addWidget(order, 1, 0, Qt::AlignTop);
    grid->addWidget(list_, 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    connect(list_, &ListBox::Selected, this, &RosterList::Picked);
    // The spin counts up as positive, while a player who moves up gets a lower row, hence the
    // sign.
    connect(arrows, &Spin::Stepped, this, [this](int step) { emit MoveAsked(-step); });
    OnKey(list_, [this](const QKeyEvent& key) { return TakeKey(key); });
    ShowFileWhileHeld(open, statusLine);

    hints.OnHover(
        arrows,
        "Select a player and click up or down to change that player's position in the default player list order");
    hints.OnHover(number_, "Displays the player position in the default player list order. click or Tap and hold to "
                           "display player's filename");
}

void RosterList::Show(std::optional<int> row)
{
    // Entries are kept where they can be, so that a click or a drag under way is not disturbed.
    const int count = static_cast<int>(team_.players.size());
    // Surplus entries go from the end: with 12 entries for 10 players, index 10 is removed twice.
    // The texts are then set for all rows, so a reordered team needs no other step.
    while (list_->count() > count)
        list_->Remove(count);
    while (list_->count() < count)
        list_->addItem(QString());
    for (int each = 0; each < count; ++each)
        list_->item(each)->setText(team_.players[each].name);

    list_->Highlight(row.value_or(-1));
    // Index is negative without a selection; -1 gives the 0 that stands for no player.
    number_->setNum(list_->Index() + 1);
}

bool RosterList::TakeKey(const QKeyEvent& key)
{
    // Arrow keys can carry the keypad modifier, which must not count. The comparison is exact, so
    // Alt with Shift does not move a player.
    const bool withAlt = (key.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
    if (key.key() == Qt::Key_F1)
        emit HelpAsked();
    else if (withAlt && (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down))
        emit MoveAsked(key.key() == Qt::Key_Up ? -1 : +1);
    else
        return false;
    return true;
}

// The handlers keep references to the team and the status line, so both must outlive this widget's
// events.
void RosterList::ShowFileWhileHeld(const OpenTeam& open, Label& statusLine)
{
    const auto hold = [this, &open, &statusLine](QEvent&) {
        const QString id = list_->Index() < 0 ? QString() : team_.players[list_->Index()].id;
        number_->setText(id);
        statusBeforeHold_ = statusLine.text();
        statusLine.setText("This player's team file is " + open.files.TeamBaseName().toUpper() + u'.' + id);
        return true;
    };
    OnEvent(number_, QEvent::MouseButtonPress, hold);
    // Qt sends the second press of a double click as this event. Without it, the second hold would
    // show nothing.
    OnEvent(number_, QEvent::MouseButtonDblClick, hold);
    OnEvent(number_, QEvent::MouseButtonRelease, [this, &statusLine](QEvent&) {
        // Undoes both changes of the press; the position is worked out again, the status text
        // comes from the copy.
        number_->setNum(list_->Index() + 1);
        statusLine.setText(statusBeforeHold_);
        return true;
    });
}

} // namespace volley
