// The file behind the open plan: new, open, save and print, and the question before changes are lost.
#pragma once

#include "core/plans/plan.h"
#include "core/settings/planner_options.h"

#include <QObject>

namespace volley {

class PlanSheets;
class Shell;
struct Workspace;

/// A file that cannot be read or written throws FileError, and leaves the plan as it was.
class PlanDocument : public QObject {
    Q_OBJECT

public:
    PlanDocument(Workspace& workspace, Shell& shell, PlanSheets& sheets);

    /// The file's path, followed by " (edited)" while there are unsaved changes.
    QString Title() const;

    void New(PlanType type);
    void Open();
    /// False when the user withdrew.
    bool Save();
    bool SaveAs();
    /// Offers to save the changes, if there are any. False when the plan is to stay.
    [[nodiscard]] bool MayDiscard();

    /// Shows a copy in the Stat Viewer, which can print it.
    void Print(const PlannerOptions& options);

signals:
    void TitleChanged();

private:
    QString Name() const;
    void MarkPlanEdited();
    void MarkStored(const QString& path);
    void WriteTo(const QString& path);

    Workspace& workspace_;
    Shell& shell_;
    PlanSheets& sheets_;
    QString path_; ///< Empty for a plan that has never been saved.
    bool edited_ = false;
};

} // namespace volley
