// The commands that open, close, create and delete a team.
#pragma once

#include "frame/shell.h"
#include "frame/workspace.h"

namespace volley {

/// The lock of the team's files, or nothing after a message that the team is open, in another program or in this one.
std::optional<TeamLock> LockOrRefuse(QWidget* parent, const Workspace& workspace, const TeamFiles& files);

class TeamCommands {
public:
    TeamCommands(Workspace& workspace, Shell& shell) : workspace_(workspace), shell_(shell) {}

    void New();
    void Open();
    /// `entry` 0 is the most recent team.
    void OpenRecent(int entry);
    void Delete();

    /// Reads the team and shows the Team Form, or else says why not.
    void OpenTeamFile(const QString& path);

    /// False when the Game Form or the Team Form refuses.
    bool Close();
    /// What is left to do once the Team Form has gone, by whichever way.
    void FinishClosing();
    /// Closes the Stat Viewer, and stores the page setup and the report definition.
    void CloseReports();

private:
    /// True, after a message, while a team is open.
    bool MustCloseFirst() const;
    bool Create(const QString& folder, const QString& typedName);
    void ShowTeamForm();

    Workspace& workspace_;
    Shell& shell_;
};

} // namespace volley
