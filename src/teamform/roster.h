// Keeping the roster: which player is shown, and adding, deleting, moving and saving players.
#pragma once

#include "frame/shell.h"
#include "frame/workspace.h"
#include "teamform/player_fields.h"
#include "teamform/roster_list.h"

#include <QObject>

#include <optional>

namespace volley {

/// Every bool result tells whether the caller may go on: false after a Cancel, a refusal or a failure, all of which
/// leave the edits in the boxes and the change flags set.
class Roster : public QObject {
    Q_OBJECT

public:
    Roster(Workspace& workspace, Shell& shell, ChildWindow& form, RosterList& list, PlayerFields& fields);

    /// Whether the boxes hold edits that are not in the team.
    bool PlayerChanged() const { return playerChanged_; }

    /// The selected player as stored, if any.
    const Player* Selected() const { return row_ ? &open_.team.players[*row_] : nullptr; }

    /// Shows another player, or none, after asking what is to become of the edits.
    bool Select(std::optional<int> row);
    void SelectLast();

    /// The question of the commands that go on whether or not the player is saved.
    bool OfferToSave();

    void Add();
    void Delete();
    void Move(int step);

    bool HasRoom();
    /// Puts an imported player into the boxes, as a new one who is not yet saved.
    bool BeginImported(const Player& player);

    /// Stores the shown player, if edited, and writes the team file.
    bool Save();
    /// Save as the Save button does it, which the assistant follows.
    bool PressSave();
    /// Saves whatever is unsaved.
    bool SaveChanges();

signals:
    /// Add or Save was pressed.
    void Pressed();
    /// The team file is about to be written, whatever comes of it.
    void Saving();
    void Counted(const QString& players);
    /// A player was stored, and the next one can be added.
    void ReadyToAdd();

private:
    int Count() const { return static_cast<int>(open_.team.players.size()); }
    void Show(std::optional<int> row);
    bool SettleEdits();
    bool BeginNew(const Player& player);
    void Rearranged(std::optional<int> row);
    bool IsUnlocked();
    bool ConfirmDelete();
    bool SavePlayer();
    std::optional<int> CreateFileFor(const QString& name);
    bool SaveTeamFile();

    OpenTeam& open_;
    Desktop& desktop_;
    Shell& shell_;
    ChildWindow& form_;
    RosterList& list_;
    PlayerFields& fields_;

    std::optional<int> row_; ///< None while the boxes hold a new player, or nobody.
    bool playerChanged_ = false;
    bool adding_ = false;
    bool& addModeFlag_;
    int maxPlayerId_; ///< Never lowered, so that no number is given twice while the team is open.
};

} // namespace volley
