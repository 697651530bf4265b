// The commands that copy a team to another place, and back from it.
#pragma once

#include "frame/shell.h"
#include "frame/workspace.h"

namespace volley {

/// After a failure, each command reports it and starts again at its file dialog.
class BackupCommands {
public:
    BackupCommands(Workspace& workspace, Shell& shell) : workspace_(workspace), shell_(shell) {}

    /// `letter` is 'A' or 'B'.
    void BackUpToDrive(QChar letter);
    void BackUpToFolder();
    void Restore();

private:
    using Action = std::function<void(const TeamFiles&)>;

    void BackUp(const Action& action);
    /// Copies the team into the folder unless a team of that name is open there.
    void BackUpInto(const TeamFiles& team, const QString& folder);
    void WithChosenTeam(const QString& title, const QString& folder, const Action& action);
    void Copy(const TeamFiles& team, const QString& folder, const QString& prefix);
    void Warn(const QString& text) const;

    Workspace& workspace_;
    Shell& shell_;
    /// What a failure of the running command leaves in the target folder.
    QString outcome_;
};

} // namespace volley
