// The signals by which a Unix desktop ends its programs at log-off and shutdown.
#pragma once

#include <QWidget>

namespace quillon {

/// From now on SIGTERM and SIGHUP close `window`, as its close box does, and then end the event loop.
void CloseOnTermination(QWidget& window);

} // namespace quillon
