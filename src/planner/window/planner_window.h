// The planner.
#pragma once

#include "frame/shell.h"
#include "frame/workspace.h"

namespace volley {

class PlannerWindow : public ChildWindow {
public:
    PlannerWindow(Workspace& workspace, Shell& shell);

    void Print() override {}
    void ShowHint(const QString&) override {}
};

} // namespace volley
