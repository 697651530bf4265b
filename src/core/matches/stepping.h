// One step of an arrow key or a spin button on a count, a date or a time. `step` is +1 or -1.
#pragma once

#include <QString>

namespace volley {

/// Never below "0".
QString StepCount(const QString& text, int step);

/// By a day. A text that is no date stays as it is.
QString StepDate(const QString& text, int step);

/// By a quarter of an hour, stopping at the hour or a quarter to it when the step crosses the hour. A text that is no
/// time stays as it is.
QString StepTime(const QString& text, int step);

} // namespace volley
