/*
 * Sets up a flat toolbar button whose tool tip is also its accessible name, since the button is
 * given a picture but no caption.
 */
#include "controls/ribbon.h"

#include "controls/look.h"

namespace volley {

Ribbon::Ribbon(const QString& name, const QString& picture, const QString& toolTip, Kind kind, QWidget* parent)
    : QToolButton(parent)
{
    setObjectName(name);
    setIcon(Picture(picture));
    setIconSize({20, 20});
    setToolTip(toolTip);
    setAccessibleName(toolTip);
    setCheckable(kind == Kind::Latching);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
}

} // namespace volley
