// The Team Form: the open team's header, roster and court, and the commands that lead on from it.
#pragma once

#include "controls/basics.h"
#include "core/files/file_error.h"
#include "frame/shell.h"
#include "frame/workspace.h"

#include <QBoxLayout>
#include <QPointer>

#include <optional>

namespace volley {

class Assistant;
class CourtPlanner;
class FormCommands;
class ImportDialog;
class PlayerFields;
class Roster;
class RosterList;
class TeamHeader;

/// It has two views, the players and the court, which share the roster list.
class TeamForm : public TeamWindow {
public:
    TeamForm(Workspace& workspace, Shell& shell);

    void Load() override;
    void Appeared() override;
    void Save() override;
    void Print() override;
    bool Copy() override;
    void ShowHint(const QString& text) override { statusLine_->setText(text); }
    bool ConfirmClose() override;
    void Unload() override;

    void CalcTeamRecord() override;
    bool HasPlayers() const override { return !open_.team.players.empty(); }
    bool ShowsCourt() const override { return showsCourt_; }
    void FocusRoster() override;

    QSize sizeHint() const override;

private:
    struct Command;

    Button* AddButton(QBoxLayout& row, const Command& command);
    QWidget* MakeButtonBar();
    QWidget* MakeRosterColumn();
    void ConnectRoster();
    void ChainBoxes();
    /// The failure of a match file that is there but cannot be read, for the caller to tell.
    std::optional<ErrorNumber> CountRecord();

    void ShowView();
    void OpenCourt();
    /// Leaves the court and shows the first player.
    void CloseCourt();
    void LeaveCourt();
    void Import();

    void Exit();
    bool HasPendingMatch() const;
    bool SettleChanges();

    Workspace& workspace_;
    OpenTeam& open_;
    Shell& shell_;
    Hints hints_;

    Panel* statusLine_;
    TeamHeader* header_;
    RosterList* list_;
    PlayerFields* fields_;
    Roster* roster_;
    CourtPlanner* court_;
    Assistant* assistant_;
    FormCommands* commands_;
    QPointer<ImportDialog> import_;

    QWidgetList playerView_;
    QWidgetList courtView_;
    Button* lineUp_ = nullptr;
    Button* save_ = nullptr;
    Button* add_ = nullptr;

    bool showsCourt_ = false;
    bool noteEnlarged_ = false;
    bool exiting_ = false; ///< Exit has asked the save question already.
};

} // namespace volley
