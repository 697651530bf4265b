// The real program with the planner open, and ways to work its sheets.
#pragma once

#include "controls/grid.h"
#include "core/files/files.h"
#include "core/plans/plan_file.h"
#include "support/app_test.h"

#include <QTabBar>

namespace volley {

class PlannerTest : public AppTest {
protected:
    PlannerTest()
    {
        Start();
        ShowPlanner();
    }

    void ShowPlanner()
    {
        Frame().SwitchTo(WindowId::Planner);
        Settle();
    }

    /// Opens a plan whose sheet `sheet` has these rows, written "1|30|6:00 PM", and shows that sheet.
    void OpenPlan(PlanType type, int sheet, const QStringList& rows)
    {
        Plan plan = NewPlan(type);
        plan.sheets[sheet].SetDataRows({});
        for (const QString& row : rows)
            plan.sheets[sheet].AddRow(row.split(u'|'));
        WriteLines("my.pln", FormatPlan(plan));
        ExpectFileDialog("my.pln");
        Menu("frmPlanner/mnuOpenPlan");
        ChooseTab(sheet);
    }

    static QTabBar& Tabs() { return Find<QTabBar>("frmPlanner/lblTabs"); }
    static void ChooseTab(int sheet) { ClickAt(Tabs(), Tabs().tabRect(sheet).center()); }
    static Grid& Shown() { return Find<Grid>("StatGrid_" + QString::number(Tabs().currentIndex() + 1)); }
    static QPoint Middle(Cell cell) { return Shown().CellRect(cell).center(); }
    static void ClickCell(Cell cell) { ClickAt(*Shown().viewport(), Middle(cell)); }
    static bool IsEdited() { return Text("frmPlanner").endsWith(" (edited)"); }

    /// The data rows shown, as far as they have text.
    static QStringList Rows()
    {
        QStringList rows;
        for (QStringList row : Shown().Cells()) {
            while (!row.isEmpty() && IsBlank(row.last()))
                row.removeLast();
            rows << row.join(u'|');
        }
        return rows.mid(1);
    }
};

} // namespace volley
