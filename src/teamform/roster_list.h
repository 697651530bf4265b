// The list of players, with the arrows that reorder it and the label of the shown player's place.
#pragma once

#include "controls/basics.h"
#include "controls/hints.h"
#include "controls/list_box.h"
#include "controls/spin.h"
#include "frame/workspace.h"

#include <QWidget>

#include <optional>

namespace volley {

class RosterList : public QWidget {
    Q_OBJECT

public:
    RosterList(const OpenTeam& open, const Hints& hints, Label& statusLine);

    ListBox& List() const { return *list_; }

    /// Lists the team as it now is, with this row highlighted, or none.
    void Show(std::optional<int> row);

signals:
    /// The user has picked a row.
    void Picked(int row);
    /// -1 for up, +1 for down.
    void MoveAsked(int step);
    void HelpAsked();

private:
    bool TakeKey(const QKeyEvent& key);
    void ShowFileWhileHeld(const OpenTeam& open, Label& statusLine);

    const Team& team_;
    ListBox* list_ = new ListBox("lstPlayers");
    Label* number_ = new Label("lblPlayerNumber");
    QString statusBeforeHold_;
};

} // namespace volley
