/*
 * Works out window positions from the outer corner and the inner size, so a place from NormalPlace
 * can go back into PlaceOnScreen.
 */
#include "frame/placement.h"

#include "controls/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace volley {

void CentreOnOwner(QWidget& dialog, int twipsLower)
{
    QRect place = dialog.rect();
    place.moveCenter(dialog.parentWidget()->window()->frameGeometry().center() + QPoint(0, Pixels(twipsLower)));
    PlaceOnScreen(dialog, place);
}

void PlaceOnScreen(QWidget& window, const QRect& place)
{
    const QScreen* screen = QGuiApplication::screenAt(place.center());
    const QRect room = (screen ? screen : window.screen())->availableGeometry();
    const QSize inner = room.size() - (window.frameSize() - window.size());
    const QSize size = place.size().boundedTo(inner);
    // With a room 1920 wide from 0, a frame 16 thick in all and a size of 500, the left edge stays
    // within 0 to 1404.
    window.move(std::clamp(place.left(), room.left(), room.left() + inner.width() - size.width()),
                std::clamp(place.top(), room.top(), room.top() + inner.height() - size.height()));
    window.resize(size);
}

QRect NormalPlace(const QWidget& window)
{
    // Shifts the inner corner out by the frame's thickness.
    return window.normalGeometry().translated(window.pos() - window.geometry().topLeft());
}

} // namespace volley
