// The sheet in the printer. Everything printed is placed in twips from the paper's top left corner.
#pragma once

#include <QRectF>

namespace volley {

constexpr double TwipsPerInch = 1440;
constexpr double TwipsPerPoint = 20;

struct Paper {
    QSizeF size;
    /// What the printer cannot reach: the width of the strips at the sides, and the height of those above and below.
    QSizeF strips;
    /// The size of one printer pixel, in whole twips.
    double pixel = 1;

    QRectF Printable() const { return {QPointF(strips.width(), strips.height()), size - 2 * strips}; }
};

/// Where printing goes on, on a page that is kept in the printer for the next report.
struct HeldPage {
    double left = 0;
    double y = 0;
};

} // namespace volley
