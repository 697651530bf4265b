#include "planner/window/league_bar.h"

#include "controls/messages.h"
#include "controls/ribbon.h"
#include "core/files/file_error.h"
#include "core/plans/league_tools.h"
#include "planner/grid/cell_editor.h"
#include "planner/grid/plan_sheets.h"

#include <QHBoxLayout>

namespace volley {

LeagueBar::LeagueBar(PlanSheets& sheets, CellEditor& editor) : sheets_(sheets), editor_(editor)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    const auto add = [&](Ribbon* ribbon, const QString& caption, void (LeagueBar::*command)()) {
        ribbon->setText(caption);
        ribbon->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        layout->addWidget(ribbon);
        connect(ribbon, &Ribbon::clicked, this, command);
    };
    add(new Ribbon("GroupPushSch_0", "round-robin", "Generate a Round Robin Schedule"), "Schedule Games",
        &LeagueBar::Schedule);
    add(new Ribbon("GroupPushSch_1", "standings", "ReCalculate the Current Standings"), "Standings", &LeagueBar::Rank);

    connect(&sheets, &PlanSheets::Switched, this, [this] { setVisible(sheets_.Contents().type == PlanType::League); });
    hide();
}

void LeagueBar::Schedule()
{
    if (!HasTeams(2))
        return;
    if (HasGames(sheets_.Contents()) &&
        !AskYesNo(this, "Ok to replace all games and their scores with a new round robin schedule?"))
        return;
    sheets_.Change(ScheduleRoundRobin);
    sheets_.Show(league::Games);
    editor_.Place();
}

void LeagueBar::Rank()
{
    if (!HasTeams(1))
        return;
    try {
        sheets_.Change(RecalculateStandings);
    } catch (const FileError& error) {
        return ShowMessage(this,
                           "No team's record could be read from " + error.Path() +
                               "\nCheck the Team File column of the Teams sheet.  The standings are unchanged.",
                           {"Linking Team Files", QMessageBox::Warning});
    }
    sheets_.Show(league::Standings);
    sheets_.LockHeadings(true);
    sheets_.CurrentGrid().SetCurrent({1, league::Behind});
    editor_.Place();
}

bool LeagueBar::HasTeams(int least)
{
    const bool enough = LeagueTeams(sheets_.Contents()).size() >= least;
    if (!enough)
        ShowMessage(this, "First enter the names of the league's teams on the Teams sheet.");
    return enough;
}

} // namespace volley
