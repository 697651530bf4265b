// What the panels and the commands of the Game Form have in common.
#pragma once

#include "frame/shell.h"
#include "frame/workspace.h"
#include "gameform/entry/form_layout.h"
#include "gameform/records/match_model.h"

#include <map>

class QLineEdit;

namespace volley {

/// The controls that one panel or command sends the focus to in another.
enum class Spot {
    Date,
    Opponent,
    GamesLost,
    MatchType,
    Location,
    Official,
    MatchList,
    Bench,
    Lineup,
    SaveButton,
    Kills,
    Aces
};

class FormContext {
public:
    FormContext(Workspace& workspace, Shell& shell, ChildWindow& window);

    GameOptions& Options() const { return workspace.settings.game; }
    /// Before each write of the team's files.
    void HoldTeam() const { volley::HoldTeam(workspace.open.value().lock, files); }

    /// Runs `show` whenever the model has changed.
    void Mirror(const std::function<void()>& show);

    void Mark(Spot spot, QWidget* control) { spots_[spot] = control; }
    /// False, and the focus stays, when the control is hidden or disabled.
    bool Focus(Spot spot) const;

    Workspace& workspace;
    Shell& shell;
    ChildWindow* const window;
    const TeamFiles files;
    const Hints hints;
    MatchModel model;
    FormLayout layout;

private:
    std::map<Spot, QWidget*> spots_;
};

/// Shows or hides a control. One that goes while it holds the focus leaves it to `heir`, not to whichever comes next.
void SetShown(QWidget* control, bool shown, QWidget* heir);

/// Selects all of `box` whenever `control` gains the focus, by a click too: a 5 typed before a 0 would make it 50.
void SelectOnFocus(QWidget* control, QLineEdit* box);

} // namespace volley
