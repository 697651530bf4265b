// The real program with a report in its Stat Viewer.
#pragma once

#include "controls/grid.h"
#include "core/files/files.h"
#include "support/app_test.h"

namespace volley {

class ViewerTest : public AppTest {
protected:
    ViewerTest() { StartWithTeam(); }

    /// A page's lines: "|" parts them, and "," stands for a TAB.
    static QStringList LinesOf(QString text) { return text.replace(u',', u'\t').split(u'|'); }

    static constexpr auto OnePage =
        "TEAM|Season|:end:|Player,TA,K,|Ann,20,3,|Bea,4,9,|Cy,15,5,|Totals,39,17,|:KEY:|K=Kills|:ENDKEY:";
    static constexpr auto ThreePages =
        ":next:Offense|TEAM|One|:end:|Player,K,|Ann,1,|Bea,2,|Totals,3,|:KEY:|K|:ENDKEY:|"
        ":next:Defense|TEAM|Two|:end:|Player,D,|Ann,4,|Totals,4,|:KEY:|D|:ENDKEY:|"
        ":next:Serving|TEAM|Three|:end:|Player,S,|Totals,0,";

    void ShowReport(const QString& text, const QString& name = "tigers.sts")
    {
        WriteLines(Path(name), LinesOf(text));
        Frame().ShowReport(Path(name));
        Settle();
    }

    ViewerWindow& Viewer() { return Frame().Load<ViewerWindow>(); }
    bool ViewerIsOpen() { return Frame().IsOpen(WindowId::StatViewer); }
    static Grid& Stats() { return Find<Grid>("GridStats"); }

    /// The grid in the notation of LinesOf, without the last TAB of each row.
    static QString Shown()
    {
        QStringList rows;
        for (const QStringList& row : Stats().Cells())
            rows << row.join(u',');
        return rows.join(u'|');
    }

    static void ClickCell(int row, int col) { ClickAt(*Stats().viewport(), Stats().CellRect({row, col}).center()); }
    static void SortOn(int col) { DoubleClickAt(*Stats().viewport(), Stats().CellRect({0, col}).center()); }
};

} // namespace volley
