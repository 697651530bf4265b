// The open plan and the three grids that show it, one at a time. Every change of the plan goes through here.
#pragma once

#include "controls/grid.h"
#include "core/plans/editing.h"
#include "core/settings/planner_options.h"

#include <QWidget>

#include <array>
#include <functional>

class QStackedWidget;

namespace volley {

class PlanSheets : public QWidget {
    Q_OBJECT

public:
    /// The strip left of the grids, where the row marker runs.
    static constexpr int MarkerRoom = 8;

    explicit PlanSheets(QWidget* parent = nullptr);

    const Plan& Contents() const { return plan_; }
    /// Which sheet is shown, from 0.
    int Index() const;
    bool Shows(PlanType type, int index) const { return plan_.type == type && Index() == index; }
    const Sheet& CurrentSheet() const { return plan_.sheets[Index()]; }
    Grid& CurrentGrid() const { return *grids_[Index()]; }
    const std::array<Grid*, SheetsPerPlan>& Grids() const { return grids_; }

    /// Shows the first sheet of another plan.
    void Load(const Plan& plan);
    /// Shows a sheet from its top, refilled first if it is one that is made from the others.
    void Show(int index, const PlannerOptions& options = {});

    /// A change that throws leaves the plan as it was.
    void Change(const std::function<void(Plan&)>& change);
    void Edit(const std::function<void(SheetEdit&)>& edit);
    void AddRow();
    /// Fills in a practice's times if `cell` is in its timetable and its row has none. Like a rebuild, this is no edit.
    void SupplyTimes(Cell cell);
    /// Numbers the rows of the sheet shown, and locks the headings.
    void RenumberRows();

    void LockHeadings(bool locked);

    /// Widens the columns of the sheet shown to their texts.
    void AutoFitPlanColumns();

signals:
    /// The plan has really changed.
    void Edited();
    /// Another sheet or another plan is shown.
    void Switched();
    void HeadingsLocked(bool locked);
    /// A text for the status line.
    void Hinted(const QString& text);

private:
    void Display(int index);

    Plan plan_;
    QStackedWidget* stack_;
    std::array<Grid*, SheetsPerPlan> grids_;
};

} // namespace volley
