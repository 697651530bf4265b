// The planner's Table menu: sorting, moving, deleting, numbering and rating the rows of the sheet shown.
#pragma once

#include "core/plans/editing.h"
#include "core/settings/planner_options.h"

#include <QObject>

namespace volley {

class CellEditor;
class Menus;
class PlanSheets;
class Shell;

class TableMenu : public QObject {
public:
    /// Adds the menu to `menus`, and answers the double and right clicks on the sheets and the editor.
    TableMenu(Shell& shell, Menus& menus, PlanSheets& sheets, CellEditor& editor);

    const PlannerOptions& Options() const { return options_; }
    void SetOptions(const PlannerOptions& options);

    /// What the buttons beside the sheet do.
    void MoveRow(SheetMove move);
    void AskAndDeleteRows();

private:
    void SortAs(Qt::SortOrder order);
    void Sort();
    void Move(SheetMove move);
    void Refuse(SheetMove move);
    void DeleteRows();
    void RatePlayers();

    Shell& shell_;
    Menus& menus_;
    PlanSheets& sheets_;
    CellEditor& editor_;
    PlannerOptions options_;
};

} // namespace volley
