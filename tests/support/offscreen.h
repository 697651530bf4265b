// The application offscreen, on a laptop's screen and with a home folder of its own.
#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <optional>

namespace volley {

/// Programs started while it lives get the same screen.
class OffscreenApplication {
public:
    OffscreenApplication(int& argc, char** argv);

private:
    QTemporaryDir home_;
    std::optional<QApplication> application_;
};

} // namespace volley
