// Pie charts, flat and three-dimensional.
#pragma once

#include "controls/charts/canvas.h"

namespace volley::charts {

/// Only values above zero have a slice. Those below it are named in a footnote.
void PaintPie(Canvas& canvas, QRectF area, const ChartContent& content);

} // namespace volley::charts
