// A report of 50 columns and very many rows: loaded, sorted and printed.
#include "core/files/files.h"
#include "core/reports/report.h"
#include "rig.h"
#include "simulation.h"
#include "support/printing.h"

namespace volley {
namespace {

constexpr int Columns = 50;
constexpr auto ReportFile = "large.sts";

/// Names, then counts and averages in turn.
void WriteReport(int rows)
{
    Dice dice(1);
    ReportPage page{.subject = "TEAM", .heading = {"Everyone in the league"}, .rows = {{"Player"}}};
    for (int column = 1; column < Columns; ++column)
        page.rows.front() << "S" + QString::number(column);
    for (int row = 1; row < rows; ++row) {
        QStringList& cells = page.rows.emplace_back(QStringList{"Player " + QString::number(dice.Below(rows))});
        for (int column = 1; column < Columns; ++column)
            cells << QString::number(dice.Below(10000) / (column % 2 == 0 ? 1000.0 : 1.0));
    }
    WriteLines(ReportFile, FormatPage(page));
}

/// The Stat Viewer, with a report of as many rows as the benchmark's argument says.
class ViewerRig : public Rig {
public:
    explicit ViewerRig(const benchmark::State& state) : Rig(0), rows_(static_cast<int>(state.range()))
    {
        WriteReport(rows_);
        Restart();
    }

    void Load()
    {
        Frame().ShowReport(Path(ReportFile));
        Settle();
        Require(ReportGrid().Rows() == rows_ && ReportGrid().Cols() == Columns, "the report is loaded");
    }

private:
    int rows_;
};

void LoadReport(benchmark::State& state)
{
    ViewerRig rig(state);
    Stopwatch watch(state);
    watch.Repeat([&](int) {
        rig.Restart();
        watch.Time([&] { rig.Load(); });
        Require(rig.ReportGrid().ColWidth(1) < rig.ReportGrid().ColWidth(2), "the columns are fitted");
    });
}
BENCHMARK(LoadReport)->Arg(1000)->Arg(10000)->Apply(Rounds<7>);

/// By another column each time, the names among them.
void SortReport(benchmark::State& state)
{
    ViewerRig rig(state);
    rig.Load();
    Stopwatch watch(state);
    watch.Repeat([&](int column) {
        const QStringList first = rig.ReportGrid().Cells()[1];
        watch.Time([&] {
            rig.Frame().Load<ViewerWindow>().SortBy(column);
            rig.Settle();
        });
        Require(rig.ReportGrid().Cells()[1] != first, "the rows are sorted");
    });
}
BENCHMARK(SortReport)->Arg(1000)->Arg(10000)->Apply(Rounds<21>);

/// From the print dialog's OK until the file is complete.
void PrintReport(benchmark::State& state)
{
    ViewerRig rig(state);
    rig.Load();
    Stopwatch watch(state);
    watch.Repeat([&](int) {
        RemoveFile("large.pdf");
        rig.ExpectDialog(PrintDialog, [&] {
            watch.Start();
            SaveAsPdf("large.pdf")();
        });
        rig.Menu("frmListbox/mnuPrint_1");
        watch.Stop();
        Require(ReadBytes("large.pdf").trimmed().endsWith("%%EOF"), "the file is complete");
    });
    const Grid& grid = rig.ReportGrid();
    Require(PdfText("large.pdf").contains(grid.Text(grid.Rows() - 1, 0)), "the last row is printed");
}
BENCHMARK(PrintReport)->Arg(1000)->Apply(Rounds<3>);

} // namespace
} // namespace volley
