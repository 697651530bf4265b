#include "frame/form_switcher.h"

#include "controls/grid.h"
#include "controls/messages.h"
#include "frame/progress.h"

#include <QMdiSubWindow>

namespace volley {
namespace {

bool IsTeamWork(std::optional<WindowId> id)
{
    return id == WindowId::TeamForm || id == WindowId::GameForm || id == WindowId::StatViewer;
}

} // namespace

FormSwitcher::FormSwitcher(Workspace& workspace, Shell& shell, ChildArea& area)
    : workspace_(workspace), shell_(shell), area_(area)
{
    QObject::connect(&area, &ChildArea::Minimised, &area, [this](WindowId id) {
        if (IsTeamWork(id))
            newlyMinimised_.insert(id);
    });
}

void FormSwitcher::SwitchTo(WindowId id)
{
    const Hourglass hourglass;
    switch (id) {
    case WindowId::TeamForm: return ShowTeamForm();
    case WindowId::GameForm: return ShowGameForm();
    case WindowId::GraphViewer: return ShowGraphViewer();
    case WindowId::StartScreen: return shell_.ShowAboutBox();
    case WindowId::Planner: return area_.Show(id);
    case WindowId::StatViewer:
        if ((shell_.IsOpen(id) || HasTeam()) && !StaysMinimised(id))
            area_.Show(id);
    }
}

/// A window that the user has minimised sits out the first call for it.
bool FormSwitcher::StaysMinimised(WindowId id)
{
    return newlyMinimised_.erase(id) > 0 && shell_.IsOpen(id) && area_.FrameOf(id)->isMinimized();
}

bool FormSwitcher::HasTeam() const
{
    if (!workspace_.open) {
        ShowMessage(shell_.Widget(), "You must open a team file first",
                    {"No Team File Selected", QMessageBox::Critical});
    }
    return workspace_.open.has_value();
}

void FormSwitcher::ShowTeamForm()
{
    auto* form = shell_.Find<TeamWindow>();
    if (form && !StaysMinimised(WindowId::TeamForm)) {
        area_.Show(WindowId::TeamForm);
        form->FocusRoster();
    }
}

void FormSwitcher::ShowGameForm()
{
    const auto* team = shell_.Find<TeamWindow>();
    const bool hasPlayers = team && team->HasPlayers();
    if (!hasPlayers)
        ShowMessage(shell_.Widget(), "Please Enter players first, <alt><A> or click the <Add> button");
    if (shell_.IsOpen(WindowId::GraphViewer)) {
        ShowMessage(shell_.Widget(), "Please exit the Graphics Viewer to conserve system resources");
        return ShowGraphViewer();
    }
    if (hasPlayers && !StaysMinimised(WindowId::GameForm)) {
        shell_.Status().SetStatusLine("Loading Game Form please wait ....");
        area_.Show(WindowId::GameForm);
    }
}

void FormSwitcher::ShowGraphViewer()
{
    if (!area_.Close(WindowId::GameForm)) {
        ShowMessage(shell_.Widget(), "Please exit the Game Form first to conserve system resources");
        return area_.Show(WindowId::GameForm);
    }
    const QString heading = shell_.Load<ViewerWindow>().SortHeading().value_or("Stats");
    area_.Show(WindowId::GraphViewer);
    shell_.Load<GraphWindow>().ShowChart(heading);
}

void FormSwitcher::RunFilter()
{
    if (!HasTeam())
        return;
    const QString subject = shell_.Load<ViewerWindow>().Subject();
    const bool confirmed = shell_.Statistics().ShowFilter({.caption = "Stat Filter for " + subject});
    area_.Show(WindowId::StatViewer);
    workspace_.definition.nameColumnWidth = shell_.Load<ViewerWindow>().ReportGrid().ColWidth(0);
    if (confirmed)
        shell_.Statistics().CompileStatsReport(subject, StatisticsService::Filter::AsItStands);
}

void FormSwitcher::CascadeOrMaximise()
{
    if (!workspace_.open)
        return;
    const std::optional<WindowId> working = area_.Working();
    QMdiSubWindow* frame = IsTeamWork(working) ? area_.FrameOf(*working) : nullptr;
    const bool wasNormal = frame && !frame->isMinimized() && !frame->isMaximized();
    area_.Cascade();
    if (wasNormal)
        frame->showMaximized();
}

} // namespace volley
