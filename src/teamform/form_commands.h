// The commands that lead from the Team Form to other windows: the roster report, statistics and games.
#pragma once

#include "frame/shell.h"
#include "frame/workspace.h"
#include "teamform/roster.h"
#include "teamform/team_header.h"

#include <QObject>

namespace volley {

class FormCommands : public QObject {
public:
    FormCommands(const OpenTeam& open, Shell& shell, ChildWindow& form, TeamHeader& header, Roster& roster);

    void ShowRosterReport();
    /// Of the selected player; of the team when there is none.
    void ShowPlayerStats();
    void ShowTeamStats();
    void OpenGames();

private:
    const OpenTeam& open_;
    Shell& shell_;
    ChildWindow& form_;
    TeamHeader& header_;
    Roster& roster_;
};

} // namespace volley
