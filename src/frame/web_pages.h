// Showing a page in the user's browser.
#pragma once

#include "frame/workspace.h"

namespace volley {

/// When no browser starts, it tells the user which site to visit.
void ShowWebPage(const Workspace& workspace, QWidget* parent, const QUrl& address);

} // namespace volley
