#include "volley/program.h"

#include "gameform/game_form.h"
#include "planner/window/planner_window.h"
#include "printing/graph_viewer.h"
#include "printing/printing.h"
#include "statistics/statistics.h"
#include "statviewer/stat_viewer.h"
#include "teamform/team_form.h"

namespace volley {

template <typename Window>
void Program::Register(WindowId id)
{
    window_.Register(id, [this] { return new Window(workspace_, window_); });
}

Program::Program(Desktop& desktop)
    : workspace_{.desktop = desktop, .installation = ReadInstallation(InstallationFile)}, window_(workspace_),
      statistics_(std::make_unique<Statistics>(workspace_, window_)),
      printing_(std::make_unique<Printing>(workspace_, window_))
{
    window_.Connect(*statistics_, *printing_);
    Register<TeamForm>(WindowId::TeamForm);
    Register<GameForm>(WindowId::GameForm);
    Register<StatViewer>(WindowId::StatViewer);
    Register<GraphViewer>(WindowId::GraphViewer);
    Register<PlannerWindow>(WindowId::Planner);
}

} // namespace volley
