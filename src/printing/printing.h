// The printing.
#pragma once

#include "frame/shell.h"
#include "frame/workspace.h"

namespace volley {

class Printing : public PrintService {
public:
    Printing(Workspace& workspace, Shell& shell);

    void Load() override {}
    void Unload() override {}
    void ShowPageSetup() override {}
    void PrintStatGrid(Rows) override {}
    void CountPrintPages() override {}
    void AutoAdjustGrid() override {}
};

} // namespace volley
