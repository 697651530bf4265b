// The Graphics Viewer.
#pragma once

#include "frame/shell.h"
#include "frame/workspace.h"

namespace volley {

class GraphViewer : public GraphWindow {
public:
    GraphViewer(Workspace& workspace, Shell& shell);

    void Print() override {}
    void ShowHint(const QString&) override {}
    void ShowChart(const QString&) override {}
};

} // namespace volley
