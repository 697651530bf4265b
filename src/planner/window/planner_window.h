// The planner: practices, team schedules, leagues and drafts, each on three sheets. It needs no team.
#pragma once

#include "core/files/file_error.h"
#include "core/settings/planner_options.h"
#include "frame/shell.h"
#include "frame/workspace.h"

class QLayout;
class QTabBar;

namespace volley {

class CellEditor;
class Label;
class NotesBox;
class PlanDocument;
class PlanSheets;
class TableMenu;

class PlannerWindow : public ChildWindow {
public:
    PlannerWindow(Workspace& workspace, Shell& shell);

    void Load() override;
    void Appeared() override;
    void Save() override;
    void Print() override;
    void ShowHint(const QString& text) override;
    bool ConfirmClose() override;
    void Unload() override;

    QSize sizeHint() const override;

private:
    void AddMenus();
    QLayout* MakeToolbar();
    QLayout* MakeSideButtons();
    QLayout* MakeNotes();
    void ConnectTabs();

    void NewPlanOfSameType();
    void ChoosePlanType(int index);
    void FollowSheet();

    Shell& shell_;
    PlanSheets* sheets_;
    CellEditor* editor_;
    PlanDocument* document_;
    TableMenu* table_ = nullptr;
    QTabBar* tabs_;
    NotesBox* notes_;
    Label* statusLine_;
    /// planner.ini was there but could not be read: it is left as it is, and only a change is worth a word.
    std::optional<ErrorNumber> optionsUnread_;
};

} // namespace volley
