// The whole program: the one place that knows every window.
#pragma once

#include "frame/main_window.h"
#include "frame/workspace.h"

#include <memory>

namespace volley {

constexpr auto InstallationFile = "volley.ini";

class Program {
public:
    explicit Program(Desktop& desktop);

    /// Shows the main window and opens the team, if one is named. False when the program is to end at once.
    [[nodiscard]] bool Start(const QString& commandLine) { return window_.Start(commandLine); }

    Workspace& Shared() { return workspace_; }
    Shell& Frame() { return window_; }

private:
    template <typename Window>
    void Register(WindowId id);

    Workspace workspace_;
    MainWindow window_;
    std::unique_ptr<StatisticsService> statistics_;
    std::unique_ptr<PrintService> printing_;
};

} // namespace volley
