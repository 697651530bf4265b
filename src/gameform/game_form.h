// The Game Form.
#pragma once

#include "frame/shell.h"
#include "frame/workspace.h"

namespace volley {

class GameForm : public GameWindow {
public:
    GameForm(Workspace& workspace, Shell& shell);

    void Print() override {}
    void ShowHint(const QString&) override {}
    bool HasPendingMatch() const override { return false; }
};

} // namespace volley
