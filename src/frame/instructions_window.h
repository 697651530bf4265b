// The window that explains User Account Control, for when the program cannot start properly.
#pragma once

#include "frame/workspace.h"

namespace volley {

/// It is not modal. While the main window is not shown it is the last window, and closing it ends the program.
void ShowInstructions(const Workspace& workspace, QWidget& mainWindow);

} // namespace volley
