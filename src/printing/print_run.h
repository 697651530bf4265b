// One printing of the report in the Stat Viewer: its questions, its progress, and the page that it sends or holds.
#pragma once

#include "core/reports/page_layout.h"
#include "frame/shell.h"
#include "frame/workspace.h"
#include "printing/report_fonts.h"

#include <optional>
#include <vector>

namespace volley {

class Job;

std::vector<int> RowHeights(const Grid& grid);

class PrintRun {
public:
    PrintRun(Workspace& workspace, Shell& shell);
    /// Drops a job that is neither sent nor held: one opened but given nothing to print, or one that failed to go.
    ~PrintRun();
    Q_DISABLE_COPY_MOVE(PrintRun)

    void Run(PrintService::Rows rows);

private:
    // Each of these yields false, or nothing, when the user ends the run.
    bool OpenJob();
    std::optional<int> SelectLeaderRows();
    bool CheckHeldPage(const PrintedReport& report);
    bool CheckFonts();
    /// False when the job could not go, which is reported.
    bool SendJob();
    bool GoOnAfterFailure();

    PrintedReport ReadReport(int lastRow) const;
    PrintSettings Settings() const { return {setup_, printer_.CurrentPaper(), fonts_}; }
    LayoutEvents Events(Job& job);
    void Print(PrintedReport report);

    Shell& shell_;
    PageSetup& setup_;
    Printer& printer_;
    const Desktop& desktop_;
    ViewerWindow& viewer_;
    Grid& grid_;
    const ReportFonts fonts_;
    /// Where the report begins: below the reports on the held page, or else at the top of a page of its own.
    std::optional<HeldPage> start_;
};

} // namespace volley
