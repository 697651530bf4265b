// The Stat Viewer.
#pragma once

#include "controls/grid.h"
#include "frame/shell.h"
#include "frame/workspace.h"

namespace volley {

class StatViewer : public ViewerWindow {
public:
    StatViewer(Workspace& workspace, Shell& shell);

    void Print() override {}
    void ShowHint(const QString&) override {}
    void LoadStatFile(const QString&) override {}
    QString Subject() const override { return "TEAM"; }
    QString Path() const override { return {}; }
    Grid& ReportGrid() override { return *grid_; }
    StyledText Heading() const override { return {}; }
    std::optional<StyledText> Key() const override { return {}; }
    void ShowKey(bool) override {}
    int CellPadding() const override { return 0; }
    std::optional<QString> SortHeading() const override { return {}; }
    void SortBy(int) override {}

private:
    Grid* grid_ = new Grid(this);
};

} // namespace volley
