#include "printing/graph_viewer.h"

#include "controls/basics.h"
#include "controls/combo_box.h"
#include "controls/events.h"
#include "controls/grid.h"
#include "controls/look.h"
#include "controls/messages.h"
#include "controls/ribbon.h"
#include "controls/twips.h"
#include "core/reports/column_chart.h"
#include "core/text/fields.h"
#include "printing/chart_settings.h"
#include "printing/threshold_box.h"

#include <QBoxLayout>
#include <QStackedWidget>

namespace volley {
namespace {

constexpr const char* NoColumn = "Sort By";

} // namespace

GraphViewer::GraphViewer(Workspace& /*workspace*/, Shell& shell)
    : shell_(shell), columns_(new ComboBox("cmbSort_0", EntryRule())), types_(new ComboBox("cmbSort_1")),
      threshold_(new ThresholdBox(shell.HintsFor(*this))), pages_(new QStackedWidget), chart_(new Chart("Xgraph")),
      settings_(new ChartSettings(shell.HintsFor(*this))), status_(new Panel("panelStatus"))
{
    setObjectName("frmVexloGraph");
    setWindowTitle("Graphics Viewer");
    setWindowIcon(Picture("graph"));

    columns_->SetText(NoColumn);
    columns_->setMinimumWidth(Pixels(1515));
    types_->SetItems({"Pie - 2D", "Pie - 3D", "Bar - 2D", "Bar - 3D", "Line", "Area"});
    types_->Select(static_cast<int>(content_.type));
    pages_->addWidget(chart_);
    pages_->addWidget(settings_);
    pages_->setFrameShape(QFrame::StyledPanel);
    SetColours(*pages_, {}, Qt::white);

    const Hints hints = shell.HintsFor(*this);
    hints.OnHover(chart_, "Double click chart to set fonts and text values");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);
    layout->addWidget(Toolbar(hints));
    layout->addWidget(pages_, 1);
    layout->addWidget(status_);

    ConnectToolbar();
    connect(chart_, &Chart::DoubleClicked, this, [this] { pages_->setCurrentWidget(settings_); });
    connect(settings_, &ChartSettings::ShowChartClicked, this, [this] {
        Redraw();
        pages_->setCurrentWidget(chart_);
    });
}

QWidget* GraphViewer::Toolbar(const Hints& hints)
{
    auto* strip = Make<QWidget>("Panel3D1");
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins({});
    row->setSpacing(2);
    const auto add = [&](const char* name, const char* picture, const char* hint, Ribbon::Kind kind) {
        auto* ribbon = new Ribbon(name, picture, hint, kind);
        hints.OnHover(ribbon, hint);
        row->addWidget(ribbon);
        return ribbon;
    };
    const auto command = [&](const char* name, const char* picture, const char* hint, auto run) {
        connect(add(name, picture, hint, Ribbon::Kind::Command), &Ribbon::clicked, this, run);
    };
    const auto toggle = [&](const char* name, const char* picture, const char* hint, bool down) {
        Ribbon* ribbon = add(name, picture, hint, Ribbon::Kind::Latching);
        ribbon->setChecked(down);
        return ribbon;
    };

    command("GroupEdit3D1_0", "exit", "Exit the Graphics Viewer", [this] { shell_.Close(Id); });
    command("GroupEdit3D1_1", "print-colour", "Print the chart in color mode", [this] { Print(); });
    command("GroupEdit3D1_2", "print-hatched", "Print the chart in Monochrome cross-hatched mode",
            [this] { PrintChart(ChartInk::Hatched); });
    command("Chart3D1", "graph", "Refresh the current chart", [this] { DrawChart(); });
    row->addWidget(columns_);
    row->addSpacing(6);
    row->addWidget(types_);
    legend_ = toggle("Legend3D1", "chart-legend", "Turn on/off the chart legend", false);
    labels_ = toggle("Label3D1", "chart-labels", "Turn on/off the chart labels", true);
    skipTotals_ = toggle("TeamTotals3D1_0", "chart-totals", "Turn on/off the (Totals) report line", true);
    autoSort_ = toggle("TeamTotals3D1_1", "chart-sorting", "Turn on/off automatic stat sorting", true);
    row->addSpacing(6);
    row->addWidget(threshold_);
    row->addStretch();
    return strip;
}

void GraphViewer::ConnectToolbar()
{
    connect(columns_, &ComboBox::Chosen, this, &GraphViewer::ChooseColumn);
    connect(types_, &ComboBox::Chosen, this, [this](int entry) {
        content_.type = static_cast<ChartType>(entry);
        DrawChart();
    });
    connect(legend_, &Ribbon::toggled, this, &GraphViewer::DrawChart);
    connect(labels_, &Ribbon::toggled, this, &GraphViewer::Redraw);
    connect(skipTotals_, &Ribbon::toggled, this, &GraphViewer::DrawChart);
    connect(autoSort_, &Ribbon::toggled, this,
            [this](bool on) { ShowHint(on ? "Automatic stat sorting is on" : "Automatic stat sorting is disabled"); });
}

void GraphViewer::Load()
{
    parentWidget()->setGeometry(PixelRect(1395, 2190, 8085, 5355));
    ListColumns();
    // The first catches another report, the second a heading that was edited.
    connect(&Viewer().ReportGrid(), &Grid::ViewChanged, this, &GraphViewer::ListColumns);
    OnFocus(columns_, [this] { ListColumns(); });
}

void GraphViewer::ShowHint(const QString& text)
{
    status_->setText(text);
}

void GraphViewer::ShowChart(const QString& heading)
{
    ListColumns();
    columns_->SetText(heading);
    DrawChart();
}

void GraphViewer::ListColumns()
{
    auto* viewer = shell_.Find<ViewerWindow>();
    if (!viewer)
        return;
    QStringList names;
    for (const QString& heading : viewer->ReportGrid().Cells().front().mid(1))
        names << ColumnName(heading);
    if (names == listed_)
        return;

    const QString shown = columns_->currentText();
    const bool vanished = listed_.contains(shown) && !names.contains(shown);
    listed_ = names;
    columns_->SetItems(names);
    columns_->SetText(vanished ? NoColumn : shown);
}

void GraphViewer::ChooseColumn(int entry)
{
    Grid& grid = Viewer().ReportGrid();
    const int column = entry + 1;
    grid.Select({grid.Selection().top, column, grid.Selection().bottom, column});
    if (autoSort_->isChecked() && entry > 0)
        Viewer().SortBy(column);
    DrawChart();
}

void GraphViewer::DrawChart()
{
    pages_->setCurrentWidget(chart_);
    ViewerWindow& viewer = Viewer();
    Grid& grid = viewer.ReportGrid();
    const Block selected = grid.Selection();
    if (selected.right != selected.left) {
        ShowMessage(this,
                    "Only one column at a time can be plotted.  The leftmost column in your selection will be used.  "
                    "Select the entire range by either clicking on the stat heading cell you wish to plot or select a "
                    "range of players by clicking and dragging.  The selected range will be highlighted",
                    {"Data Out of Range"});
        grid.Select({selected.top, selected.left, selected.bottom, selected.left});
    }

    const QString heading = grid.Text(0, selected.left);
    const QString title = SplitLines(viewer.Heading().text).value(0) + " (" + heading + ")";
    if (IsPie(content_.type))
        settings_->SetTitles({title});
    else
        settings_->SetTitles({title, ColumnName(heading), grid.Text(0, 0)});

    settings_->ApplyGridLines(content_);
    content_.legend = legend_->isChecked();
    content_.points = ColumnPoints(
        grid.Cells(), {selected.left, selected.top, selected.bottom, skipTotals_->isChecked(), threshold_->Value()});
    if (selected.left <= 1)
        viewer.ShowHint("You can't graph column one");
    Redraw();
}

void GraphViewer::Redraw()
{
    settings_->ApplyTexts(content_);
    content_.labels = labels_->isChecked();
    chart_->Draw(content_);
}

void GraphViewer::PrintChart(ChartInk ink)
{
    Redraw();
    shell_.Printing().PrintChart(content_, settings_->PrintStyle(ink, pages_->contentsRect().size()));
}

} // namespace volley
