// The look of the tabs that hang below a grid.
#pragma once

#include "controls/look.h"

#include <QString>

namespace volley {

/// The style-sheet declarations of one tab.
inline QString SheetTabLook(bool current)
{
    const QString look = "background: %1; color: %2; border: 1px solid %3; border-top: none; padding: 3px 16px;"
                         "margin-right: 2px; border-bottom-left-radius: 6px; border-bottom-right-radius: 6px;";
    return current ? look.arg(colours::Accent.name(), "white", colours::Accent.name())
                   : look.arg("white", colours::Ink.name(), colours::Edge.name());
}

} // namespace volley
