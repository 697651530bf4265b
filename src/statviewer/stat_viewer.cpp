#include "statviewer/stat_viewer.h"

namespace volley {

StatViewer::StatViewer(Workspace& /*workspace*/, Shell& /*shell*/) {}

} // namespace volley
