// The program with a report in the Stat Viewer, and no team open.
#pragma once

#include "controls/grid.h"
#include "core/files/files.h"
#include "core/reports/report.h"
#include "support/app_test.h"
#include "support/printing.h"

namespace volley {

// The constructor starts the program, so derived tests can use the frame at once. A page travels
// through a file: it is formatted, written to shown.sts and opened from there, so the viewer has
// to parse it back.
class ReportTest : public AppTest {
protected:
    ReportTest() { Start(); }

    void ShowReport(const ReportPage& page)
    {
        WriteLines(Path("shown.sts"), FormatPage(page));
        Frame().ShowReport(Path("shown.sts"));
        Settle();
    }

    // The Totals row is typed in, not computed: 30+20+20+3 gives 73 kills. Bea and Cy tie at 20
    // kills but differ in aces.
    void ShowKills()
    {
        ShowReport({.subject = "TEAM",
                    .heading = {"Tigers Season", "All matches"},
                    .rows = {{"Name", "No", "Kills", "Aces"},
                             {"Ann", "11", "30", "1"},
                             {"Bea", "12", "20", "9"},
                             {"Cy", "13", "20", "4"},
                             {"Di", "14", "3", "6"},
                             {"Totals", "", "73", "20"}}});
    }

    Grid& Cells() { return Frame().Load<ViewerWindow>().ReportGrid(); }
    PageSetup& Settings() { return Shared().pageSetup; }
    static QString ViewerStatus() { return Text("frmListbox/panelStatus"); }
};

} // namespace volley
