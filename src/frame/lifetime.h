// How the program starts, and how it ends.
#pragma once

#include "frame/toolbar.h"

namespace volley {

class Lifetime {
public:
    Lifetime(Workspace& workspace, Shell& shell, TeamCommands& teams, Toolbar& toolbar)
        : workspace_(workspace), shell_(shell), teams_(teams), toolbar_(toolbar)
    {
    }

    /// False when the program is to end at once. After a failure it runs on, showing its instructions.
    [[nodiscard]] bool Start(const QString& commandLine);

    /// Closes every window and stores the settings. False when a window has refused, or the settings could not be
    /// stored for the first time.
    [[nodiscard]] bool Exit();

private:
    bool InitializeProgram(const QString& commandLine);
    void PlaceMainWindow();
    void NoteMainWindowPlace();
    bool Welcome();
    void CheckStartFolder();

    Workspace& workspace_;
    Shell& shell_;
    TeamCommands& teams_;
    Toolbar& toolbar_;
    bool settingsUnread_ = false;
    bool settingsFailed_ = false;
};

/// For when not even the main window could be made.
void ShowStartUpProblem(const Installation& installation);

} // namespace volley
