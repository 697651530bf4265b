// The Team Form.
#pragma once

#include "frame/shell.h"
#include "frame/workspace.h"

namespace volley {

class TeamForm : public TeamWindow {
public:
    TeamForm(Workspace& workspace, Shell& shell);

    void Print() override {}
    void ShowHint(const QString&) override {}
    void CalcTeamRecord() override {}
    bool HasPlayers() const override { return true; }
    bool ShowsCourt() const override { return false; }
    void FocusRoster() override {}
};

} // namespace volley
