/*
 * Serves the print commands of the program and keeps the page setup between sessions. Load reads
 * the setup and Unload writes it, and two remembered states decide between them whether to write
 * and whether to speak of a failure. A report goes to a PrintRun made for that one call, while the
 * page count and the charts work directly from the page setup and the printer's paper.
 */
#include "printing/printing.h"

#include "controls/grid.h"
#include "controls/twips.h"
#include "core/reports/print_area.h"
#include "core/text/numbers.h"
#include "frame/errors.h"
#include "frame/progress.h"
#include "printing/page_setup_dialog.h"
#include "printing/print_run.h"

#include <QCheckBox>
#include <QPainter>

#include <utility>
#include <vector>

namespace volley {
namespace {

QString PageCountText(PageCount count)
{
    if (count.across == 1)
        return "Printout will fit across 1 page : Down " + SignedNumber(count.down);
    return "Printout will span across " + SignedNumber(count.across) + " pages: Down " + SignedNumber(count.down);
}

} // namespace

Printing::Printing(Workspace& workspace, Shell& shell) : workspace_(workspace), shell_(shell)
{
    // This also fires when PrintRun sets the box from the setup, which merely writes the same
    // value back.
    connect(&shell_.Status().PageBreak(), &QCheckBox::toggled, this,
            [this](bool on) { workspace_.pageSetup.pageBreak = on; });
}

void Printing::Load()
{
    try {
        workspace_.pageSetup = ReadPageSetup();
    } catch (const FileError& error) {
        // The defaults are also what Unload compares with to see whether the user has changed
        // anything since.
        workspace_.pageSetup = {};
        unread_ = error;
        ShowErrorMessage(shell_.Widget(), error);
    }
}

void Printing::Unload()
{
    try {
        // A changed setup throws the remembered error again, so that it is reported like a failed
        // write. Untouched defaults end quietly.
        if (unread_ && workspace_.pageSetup != PageSetup())
            throw *unread_;
        if (!unread_)
            WritePageSetup(workspace_.pageSetup);
        unstored_.reset();
    } catch (const FileError& error) {
        // An exit closes the team first, and so comes here twice.
        if (std::exchange(unstored_, workspace_.pageSetup) != workspace_.pageSetup)
            ShowErrorMessage(shell_.Widget(), error);
    }
}

void Printing::ShowPageSetup()
{
    const Hints hints([this] { return shell_.AutoHelp() && shell_.Current() == WindowId::StatViewer; },
                      [this](const QString& text) { shell_.Child(WindowId::StatViewer)->ShowHint(text); });
    PageSetupDialog(workspace_.pageSetup, workspace_.printer.CurrentPaper(), hints, shell_.Widget()).exec();
}

void Printing::PrintStatGrid(Rows rows)
{
    // The run is a temporary inside the closure, so if it throws, its destructor has dropped the
    // job before Attempt handles the error.
    Attempt(shell_.Widget(), [&] { PrintRun(workspace_, shell_).Run(rows); });
}

void Printing::CountPrintPages()
{
    ViewerWindow& viewer = shell_.Load<ViewerWindow>();
    Grid& grid = viewer.ReportGrid();
    // The estimate works on this copy and may narrow columns in it. Only widths that differ
    // afterwards are written back to the grid.
    std::vector<int> widths(grid.Cols());
    for (int column = 0; column < grid.Cols(); ++column)
        widths[column] = grid.ColWidth(column);

    try {
        Printer& printer = workspace_.printer;
        viewer.ShowHint(PageCountText(
            EstimatePages(widths, RowHeights(grid), workspace_.pageSetup, printer.CurrentPaper(), printer.Held())));
    } catch (const FileError& error) {
        // No message box: the count also runs when the pointer merely passes over the Print button.
        viewer.ShowHint(ErrorText(error.Number()));
    }
    for (int column = 0; column < grid.Cols(); ++column) {
        if (widths[column] != grid.ColWidth(column))
            grid.SetColWidth(column, widths[column]);
    }
}

void Printing::AutoAdjustGrid()
{
    ViewerWindow& viewer = shell_.Load<ViewerWindow>();
    Grid& grid = viewer.ReportGrid();
    Job job(shell_.Status(), Job::Cancel::Allowed);
    for (int column = 0; column < grid.Cols(); ++column) {
        // The first column is given 0 directly, since a grid of one column would ask for a
        // percentage of 0. With five columns, the third reports 2 of 4. After a cancel, the
        // columns already fitted keep their new widths.
        if (!job.Step(column == 0 ? 0 : Percent(column, grid.Cols() - 1), "Auto Adjusting Grid"))
            return;
        grid.SetColWidth(column, grid.WidestText(column) + 2 * viewer.CellPadding());
    }
}

void Printing::PrintChart(const ChartContent& chart, const ChartPrint& style)
{
    const auto compose = [&](const Paper& paper) {
        // The margins are raised for this chart alone. Unlike PrintRun::OpenJob, nothing is stored
        // in the setup.
        const QRectF room = ContentArea(WithinReach(workspace_.pageSetup, paper), paper);
        const QSizeF size(style.width.value_or(room.width()), style.height.value_or(room.height()));
        // Room and size are in twips, while the chart is painted in pixels, so the area is divided
        // here and the painter scaled up by the same factor. A size larger than the room is cut to
        // it in each direction: 8000 asked for in a room of 6000 gives 6000.
        const QRectF area(room.topLeft() / TwipsPerPixel, size.boundedTo(room.size()) / TwipsPerPixel);
        return [area, chart, style](QPainter& painter) {
            painter.scale(TwipsPerPixel, TwipsPerPixel);
            PaintChart(painter, area, chart, style.ink);
            if (style.border) {
                painter.setPen(QPen(Qt::black, 1));
                // Moved in by half the width of the pen, so that the whole line lies within the
                // area.
                painter.drawRect(area.adjusted(.5, .5, -.5, -.5));
            }
        };
    };
    Attempt(shell_.Widget(), [&] { workspace_.printer.PrintPage(shell_.Widget(), compose); });
}

} // namespace volley
