// What the windows share. There is one, made at start-up and handed to each window.
#pragma once

#include "controls/desktop.h"
#include "controls/printer.h"
#include "core/settings/installation.h"
#include "core/settings/page_setup.h"
#include "core/settings/program_settings.h"
#include "core/stats/report_definition.h"
#include "core/team/team.h"
#include "core/team/team_files.h"
#include "core/team/team_lock.h"

#include <optional>

namespace volley {

/// Every window reads it; only the Team Form changes it.
struct OpenTeam {
    Team team;
    TeamFiles files;
    bool teamChanged = false; ///< `team` differs from its file.
    TeamLock lock;            ///< Dropped when the team closes.
};

struct Workspace {
    Desktop& desktop;
    Installation installation;
    ProgramSettings settings;

    std::optional<OpenTeam> open;
    /// The data folder: that of the team opened last, and before any the start folder. Ends in a separator.
    QString teamFolder = FolderPath({});
    /// The folder last chosen in a file dialog; empty before the first.
    QString dialogFolder;
    /// A player has been added in this run, so every stored player leaves the focus on the Add button.
    bool addModeFlag = false;

    ReportDefinition definition;
    MatchFilter filter;
    PageSetup pageSetup;
    Printer printer;
};

} // namespace volley
