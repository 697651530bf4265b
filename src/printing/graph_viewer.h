// The Graphics Viewer, which charts one column of the report in the Stat Viewer.
#pragma once

#include "controls/chart.h"
#include "frame/shell.h"
#include "frame/workspace.h"

#include <QStringList>

class QStackedWidget;

namespace volley {

class ChartSettings;
class ComboBox;
class Panel;
class Ribbon;
class ThresholdBox;

class GraphViewer : public GraphWindow {
public:
    GraphViewer(Workspace& workspace, Shell& shell);

    void Load() override;
    void Print() override { PrintChart(ChartInk::Colour); }
    void ShowHint(const QString& text) override;
    void ShowChart(const QString& heading) override;

private:
    QWidget* Toolbar(const Hints& hints);
    void ConnectToolbar();

    ViewerWindow& Viewer() { return shell_.Load<ViewerWindow>(); }
    void ListColumns();
    void ChooseColumn(int entry);
    /// Charts the cells selected in the Stat Viewer.
    void DrawChart();
    /// Draws the points that the chart has, under the present settings.
    void Redraw();
    void PrintChart(ChartInk ink);

    Shell& shell_;
    ChartContent content_;
    QStringList listed_;

    ComboBox* columns_;
    ComboBox* types_;
    Ribbon* legend_ = nullptr;
    Ribbon* labels_ = nullptr;
    Ribbon* skipTotals_ = nullptr;
    Ribbon* autoSort_ = nullptr;
    ThresholdBox* threshold_;
    QStackedWidget* pages_;
    Chart* chart_;
    ChartSettings* settings_;
    Panel* status_;
};

} // namespace volley
