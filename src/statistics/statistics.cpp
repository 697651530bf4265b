#include "statistics/statistics.h"

namespace volley {

Statistics::Statistics(Workspace& /*workspace*/, Shell& /*shell*/) {}

} // namespace volley
