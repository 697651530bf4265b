// The Game Form: its panels and commands around one model of the match, its menus, and its opening and closing.
#pragma once

#include "gameform/entry/stat_chart.h"
#include "gameform/entry/stat_pages.h"
#include "gameform/records/notes_page.h"
#include "gameform/records/player_drag.h"
#include "gameform/reports/report_commands.h"

namespace volley {

class GameForm : public GameWindow {
public:
    GameForm(Workspace& workspace, Shell& shell);

    void Load() override;
    void Appeared() override;
    void Print() override;
    void ShowHint(const QString& text) override;
    bool ConfirmClose() override;
    void Unload() override;
    bool HasPendingMatch() const override { return form_.model.HasPendingMatch(); }

    QSize sizeHint() const override { return FormLayout::DesignSize; }
    QSize minimumSizeHint() const override { return FormLayout::DesignSize / 2; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Which boxes Enter visits: a failure to store it is reported, and never keeps the coach in the form.
    void StoreMarks();
    void AddMenus();
    void AddCommandRow();
    Button* AddCommand(const QString& name, const QString& caption, const std::function<void()>& command);
    void ShowCommands();
    void BrowseTo(Page page);
    void Exit();

    FormContext form_;
    MatchEditor editor_{form_};
    MatchCommands matches_{form_, editor_};
    LineupCommands lineup_{form_, editor_, matches_};
    Utilities utilities_{form_, editor_};

    // In the order in which Tab visits them.
    HeaderStrip header_{form_, editor_};
    RotationDial dial_{form_, lineup_};
    ListArea lists_{form_, editor_, matches_, lineup_, dial_};
    PageArea pages_{form_, editor_};
    LiveScoring live_{form_, editor_, matches_, header_, dial_};
    StatPages stats_{form_, editor_, live_, utilities_, pages_};
    StatChart chart_{form_, pages_};
    NotesPage notes_{form_, editor_, utilities_, pages_.Sheet(Page::Notes)};
    PlayerDrag drag_{form_, lineup_, lists_, dial_, pages_};
    ReportCommands reports_{form_, editor_, chart_};

    std::vector<Button*> commands_;
    Button* viewButton_ = nullptr;
    Button* saveButton_ = nullptr;
    Button* liveButton_ = nullptr;
    Panel* status_;

    bool opened_ = false;      ///< The match file could be read.
    bool exitFailed_ = false;  ///< The last Exit could not write the match, and nothing has changed since.
    bool marksUnread_ = false; ///< GAME.INF could not be read, and is left as it is.
};

} // namespace volley
