#include "printing/printing.h"

namespace volley {

Printing::Printing(Workspace& /*workspace*/, Shell& /*shell*/) {}

} // namespace volley
