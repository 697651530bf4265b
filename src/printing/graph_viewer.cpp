#include "printing/graph_viewer.h"

namespace volley {

GraphViewer::GraphViewer(Workspace& /*workspace*/, Shell& /*shell*/) {}

} // namespace volley
