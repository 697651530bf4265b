// Where the frame's dialogs appear.
#pragma once

#include <QWidget>

namespace volley {

/// Centres a dialog on the window that owns it, `twipsLower` below the middle, but never off the screen.
void CentreOnOwner(QWidget& dialog, int twipsLower);

/// `place` moved, and if need be shrunk, so that it lies within `room`.
QRect KeptWithin(QRect place, const QRect& room);

} // namespace volley
