// What every piece of the Stat Viewer is given.
#pragma once

#include "controls/hints.h"
#include "core/settings/viewer_settings.h"
#include "frame/shell.h"
#include "frame/workspace.h"

namespace volley {

struct ViewerContext {
    Workspace& workspace;
    Shell& shell;
    /// The owner of messages.
    QWidget* window;
    /// As they are now, but for the fonts, which the controls hold.
    ViewerSettings& settings;
    Menus& menus;
    Hints hints;
};

} // namespace volley
