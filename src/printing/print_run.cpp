/*
 * Takes the viewer's report through one printing: it opens a job, settles the last row, copies the
 * grid into a PrintedReport, asks about replaced fonts, deals with a held page, and then lays out
 * and draws the pages. The job comes first because the margins are checked against the paper of
 * the opened printer. With page breaks off, the job is held at the end, and the next run continues
 * below its last report through start_.
 */
#include "printing/print_run.h"

#include "controls/grid.h"
#include "controls/messages.h"
#include "core/reports/leaders.h"
#include "core/reports/print_area.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"
#include "frame/errors.h"
#include "frame/progress.h"

#include <QCheckBox>
#include <QLocale>
#include <QScopeGuard>

#include <utility>

namespace volley {
namespace {

constexpr const char* Cancelled = "Printing cancelled";

} // namespace

// Row 0, with the column headings, is included. Printing uses this for its page count too, so that
// count and printout start from the same heights.
std::vector<int> RowHeights(const Grid& grid)
{
    std::vector<int> heights(grid.Rows());
    for (int row = 0; row < grid.Rows(); ++row)
        heights[row] = grid.RowHeight(row);
    return heights;
}

// The grid is taken from viewer_, which must stay declared before it. The fonts are read here
// once, so measuring and painting use the same ones throughout the run.
PrintRun::PrintRun(Workspace& workspace, Shell& shell)
    : shell_(shell), setup_(workspace.pageSetup), printer_(workspace.printer), desktop_(workspace.desktop),
      viewer_(shell.Load<ViewerWindow>()), grid_(viewer_.ReportGrid()), fonts_(viewer_)
{
}

// Runs on every way out, also when an exception leaves Run, so the early returns there need no
// cleanup of their own.
PrintRun::~PrintRun()
{
    printer_.KillDoc();
}

void PrintRun::Run(PrintService::Rows rows)
{
    viewer_.ShowHint("Printing <esc to cancel>..");
    if (!OpenJob())
        return viewer_.ShowHint(Cancelled);

    // Row 0 holds the headings, so the number of leaders is also the index of the last one.
    // Nothing comes back when the user cancels at the question about ties.
    const std::optional<int> lastRow = rows == PrintService::Rows::Leaders ? SelectLeaderRows() : grid_.Rows() - 1;
    if (!lastRow)
        return;

    PrintedReport report = ReadReport(*lastRow);
    if (!CheckFonts() || !CheckHeldPage(report))
        return viewer_.ShowHint(Cancelled);
    Print(std::move(report));
}

bool PrintRun::OpenJob()
{
    if (!printer_.BeginDoc(&viewer_))
        return false;

    const Paper paper = printer_.CurrentPaper();
    const PageSetup raised = WithinReach(setup_, paper);
    // Called only for its error, and before the raised margins are stored, so that a failure
    // leaves the setup as it was.
    if (!Attempt(&viewer_, [&] { ContentArea(raised, paper); }))
        return false;
    // The exchange stores the raised setup and yields the earlier one, so the message appears only
    // if something changed. The new margins stay in the setup after the run.
    if (std::exchange(setup_, raised) != raised) {
        ShowMessage(&viewer_, "The selected margins (File>Page Setup) were too low for the selected printer and were "
                              "adjusted automatically");
    }
    return true;
}

std::optional<int> PrintRun::SelectLeaderRows()
{
    const int lastRow = grid_.Rows() - 1;
    if (TrimBlanks(setup_.leaderRows) == AllRows) {
        ShowMessage(&viewer_, "To Set the number of players to print in the leader report use the "
                              "<File><Page Setup Command>.\r\rAll players is currently selected");
        return lastRow;
    }

    const int leaders = WholeNumber(setup_.leaderRows);
    // Without the headings, lastRow is the number of rows in the report: 10 leaders asked of a
    // grid whose last row is 8 print up to row 8.
    if (leaders > lastRow) {
        viewer_.ShowHint("Leader rows are greater that number of rows in the report.  Printing Report");
        return lastRow;
    }
    viewer_.ShowHint("Printing a leader report for the top " + SignedNumber(leaders) + " Players");

    const int column = grid_.Selection().left;
    // Ties are judged by the leftmost selected column. If 10 leaders are asked for and rows 11 and
    // 12 match row 10, this is 12: Yes prints to row 12, No to row 10, and Cancel ends the run.
    const int withTies = LastTiedRow(grid_.Cells(), column, leaders);
    if (withTies == leaders)
        return leaders;
    const Answer answer =
        AskYesNoCancel(&viewer_,
                       "Ok to temporarly increase the leader report range from " + ShortNumber(leaders) + " to " +
                           ShortNumber(withTies) + " due to players with identical stats for " + grid_.Text(0, column) +
                           "\r\rNote: the highlighted column is used for stat comparison",
                       {"Matching Stats Found"});
    if (answer == Answer::Cancel)
        return std::nullopt;
    return answer == Answer::Yes ? withTies : leaders;
}

bool PrintRun::CheckHeldPage(const PrintedReport& report)
{
    start_ = printer_.Held();
    if (!start_ || FitsOnHeldPage(report, Settings(), *start_))
        return true;
    viewer_.ShowHint("New data extends past the current page.  Sending last page to the printer. Please wait...");
    // Cleared before the outcome is known, since either way this report begins at the top of a
    // page.
    start_.reset();
    // The held page leaves with its job, so this report needs a new one. Print reads Settings()
    // afterwards and so sees any margins that are raised here.
    if (SendJob())
        return OpenJob();
    if (!GoOnAfterFailure())
        return false;
    // The held page stays in the job, so that it goes out whole with this report on the page after it.
    printer_.NewPage();
    return true;
}

bool PrintRun::CheckFonts()
{
    return !fonts_.Replaced() ||
           AskOkCancel(
               &viewer_,
               "The selected font could not be printed on your printer.  The printer default font will be used.",
               {.icon = QMessageBox::Warning});
}

bool PrintRun::SendJob()
{
    // The hourglass lives inside the closure, so the wait cursor is gone before Attempt reports an
    // error.
    const auto send = [this] {
        const Hourglass hourglass;
        printer_.EndDoc();
    };
    if (Attempt(&viewer_, send))
        return true;
    viewer_.ShowHint(Cancelled);
    return false;
}

bool PrintRun::GoOnAfterFailure()
{
    return AskOkCancel(&viewer_, "Do you want to continue ?", {.icon = QMessageBox::Warning});
}

PrintedReport PrintRun::ReadReport(int lastRow) const
{
    const StyledText heading = viewer_.Heading();
    PrintedReport report{.date = QLocale::system().toString(desktop_.Today(), QLocale::ShortFormat),
                         .fileName = viewer_.Path(),
                         .heading = heading.text,
                         .key = viewer_.Key().value_or(StyledText()).text,
                         .alignment = heading.alignment,
                         .rows = grid_.Cells(),
                         .rowHeights = RowHeights(grid_),
                         .gridLines = grid_.GridLines(),
                         .padding = static_cast<double>(viewer_.CellPadding())};
    // A lastRow of 10 keeps 11 rows, the headings and ten players. Rows and heights belong
    // together by index and must be cut alike.
    report.rows.resize(lastRow + 1);
    report.rowHeights.resize(lastRow + 1);
    for (int column = 0; column < grid_.Cols(); ++column)
        report.columns.push_back({grid_.ColWidth(column), grid_.ColAlignment(column)});
    return report;
}

LayoutEvents PrintRun::Events(Job& job)
{
    const auto progress = [this, &job](LayoutEvents::Pass pass, int percent, int page) {
        viewer_.ShowHint(pass == LayoutEvents::Pass::Text ? "Rasterizing Text" : "Rasterizing Graphics");
        // The answer of Step goes back to the layout, which is how a cancel by the user reaches
        // it.
        return job.Step(percent, "Printing Page " + SignedNumber(page));
    };
    const auto narrowed = [this](int column, int width) {
        // The viewer's own grid is changed as well, and it keeps the narrower column after the
        // run.
        grid_.SetColWidth(column, width);
        grid_.SetColAlignment(column, Qt::AlignLeft);
        ShowMessage(&viewer_, "A column could not be printed completly since it was wider than the printer page.  "
                              "Try changing your printer to landscape mode <File><Print><Setup> or try choosing a "
                              "smaller font for the grid.");
    };
    return {progress, narrowed};
}

void PrintRun::Print(PrintedReport report)
{
    Job job(shell_.Status(), Job::Cancel::Allowed);
    QCheckBox& pageBreak = shell_.Status().PageBreak();
    pageBreak.setChecked(setup_.pageBreak);
    pageBreak.show();
    // The check box belongs to the shell and outlasts this run, so it is hidden on every way out,
    // exceptions included.
    const auto hide = qScopeGuard([&] { pageBreak.hide(); });

    const PrintSettings settings = Settings();
    Printout printout = LayOutPages(std::move(report), settings, start_, Events(job));
    for (PrintedPage& page : printout.pages) {
        // The job already stands on the page where the report begins, be it new or held, so only
        // later pages need a new one.
        if (&page != &printout.pages.front())
            printer_.NewPage();
        // The closure owns its page and a copy of the fonts, so it depends on nothing that ends
        // with this run.
        printer_.Draw([fonts = fonts_, page = std::move(page), pixel = settings.paper.pixel](QPainter& painter) {
            fonts.Paint(painter, page, pixel);
        });
    }

    viewer_.ShowHint(printout.cancelled ? Cancelled : "Printing complete");
    if (!printout.cancelled)
        job.Step(100, "Sending job to Printer");
    // Read only now, because the check box can be toggled during the layout, and Printing writes
    // each toggle into the setup.
    if (!setup_.pageBreak)
        return printer_.Hold(printout.end);
    viewer_.ShowHint("Sending page to the printer.  Please wait..");
    if (SendJob())
        return;
    GoOnAfterFailure();
    // A job that holds earlier reports is kept, with this one on it.
    if (printer_.IsHolding())
        printer_.Hold(printout.end);
}

} // namespace volley
