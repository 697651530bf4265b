// What it takes to go from one child window to another.
#pragma once

#include "frame/child_area.h"
#include "frame/shell.h"
#include "frame/workspace.h"

#include <set>

namespace volley {

class FormSwitcher {
public:
    FormSwitcher(Workspace& workspace, Shell& shell, ChildArea& area);

    void SwitchTo(WindowId id);
    void RunFilter();
    /// Cascades the windows, and then maximises the current one if it was in its normal state.
    void CascadeOrMaximise();

private:
    bool StaysMinimised(WindowId id);
    bool HasTeam() const;
    void ShowTeamForm();
    void ShowGameForm();
    void ShowGraphViewer();

    Workspace& workspace_;
    Shell& shell_;
    ChildArea& area_;
    std::set<WindowId> newlyMinimised_;
};

} // namespace volley
