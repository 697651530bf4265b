// The look that all windows share: style, font, colours and pictures.
#pragma once

#include <QColor>
#include <QIcon>

namespace volley {

namespace colours {
constexpr QColor Ink(0x22, 0x30, 0x3f);
constexpr QColor Accent(0x1f, 0x5f, 0xa8);
constexpr QColor Amber(0xf2, 0xa0, 0x3d);
constexpr QColor Alert(0xc6, 0x37, 0x2f);
constexpr QColor Face(0xee, 0xf1, 0xf5);
constexpr QColor Edge(0xb4, 0xbe, 0xca);
constexpr QColor Desk(0x5d, 0x70, 0x86);
} // namespace colours

/// Sets the style, font and palette of the running application.
void ApplyLook();

/// The picture icons/<name>.svg.
QIcon Picture(const QString& name);

} // namespace volley
