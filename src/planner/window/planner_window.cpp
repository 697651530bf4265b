#include "planner/window/planner_window.h"

namespace volley {

PlannerWindow::PlannerWindow(Workspace& /*workspace*/, Shell& /*shell*/) {}

} // namespace volley
