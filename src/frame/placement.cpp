#include "frame/placement.h"

#include "controls/twips.h"

#include <QScreen>

#include <algorithm>

namespace volley {

void CentreOnOwner(QWidget& dialog, int twipsLower)
{
    const QWidget& owner = *dialog.parentWidget()->window();
    QRect place = dialog.rect();
    place.moveCenter(owner.frameGeometry().center() + QPoint(0, Pixels(twipsLower)));
    dialog.move(KeptWithin(place, owner.screen()->availableGeometry()).topLeft());
}

QRect KeptWithin(QRect place, const QRect& room)
{
    place.setSize(place.size().boundedTo(room.size()));
    place.moveTo(std::clamp(place.left(), room.left(), room.left() + room.width() - place.width()),
                 std::clamp(place.top(), room.top(), room.top() + room.height() - place.height()));
    return place;
}

} // namespace volley
