// Where the main window and its dialogs appear.
#pragma once

#include <QWidget>

namespace volley {

/// Centres a dialog on the window that owns it, `twipsLower` below the middle, but never off the screen.
void CentreOnOwner(QWidget& dialog, int twipsLower);

/// Gives a window its outer corner and its inner size, moved and if need be shrunk to lie on a screen.
void PlaceOnScreen(QWidget& window, const QRect& place);

/// The place that a window has, in the same terms, while it is neither maximised nor minimised.
QRect NormalPlace(const QWidget& window);

} // namespace volley
