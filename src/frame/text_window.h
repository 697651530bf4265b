// The window that shows a long text.
#pragma once

#include <QWidget>

namespace volley {

/// Returns when the user has closed it. CR or LF breaks a line.
void ShowTextWindow(QWidget* parent, const QString& text, const QString& caption);

} // namespace volley
