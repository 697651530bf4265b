// The charts that have axes: bars, line and area.
#pragma once

#include "controls/charts/canvas.h"

namespace volley::charts {

void PaintPlot(Canvas& canvas, const QRectF& area, const ChartContent& content);

} // namespace volley::charts
