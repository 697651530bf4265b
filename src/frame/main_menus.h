// The main window's own menus, and those of their commands that belong nowhere else.
#pragma once

#include "frame/backup_commands.h"
#include "frame/child_area.h"
#include "frame/team_commands.h"

namespace volley {

/// Whether the Window menu offers the Team Form: while a team is open, and the Game Form, which it stands behind, is
/// not.
bool OffersTeamForm(const Workspace& workspace, const Shell& shell);

class MainMenus {
public:
    MainMenus(Workspace& workspace, Shell& shell, ChildArea& area, TeamCommands& teams);

    const QList<QMenu*>& Titles() const { return menus_.Titles(); }

    /// Follows the open team, the open windows, the settings and the printer.
    void Refresh();

private:
    MenuItem FileMenu();
    MenuItem UtilitiesMenu();
    MenuItem WindowMenu();
    MenuItem HelpMenu();
    void AddWithHint(const MenuItem& menu, const QString& hint);

    void SetUpPrinter();
    void PrintForm();
    void EjectPage();
    void SetStartUpPath();
    void BringForward(WindowId id, Qt::WindowState state);

    Workspace& workspace_;
    Shell& shell_;
    ChildArea& area_;
    TeamCommands& teams_;
    BackupCommands backups_;
    Menus menus_;
};

} // namespace volley
