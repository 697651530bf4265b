// The Graphics Viewer's settings area, which lies under the chart.
#pragma once

#include "controls/chart.h"
#include "controls/hints.h"

#include <QWidget>

#include <array>

class QButtonGroup;

namespace volley {

class TextBox;

class ChartSettings : public QWidget {
    Q_OBJECT

public:
    explicit ChartSettings(const Hints& hints);

    /// The chart title, the left title and the bottom title.
    void SetTitles(const std::array<QString, 3>& titles);

    void ApplyTexts(ChartContent& chart) const;
    void ApplyGridLines(ChartContent& chart) const;
    /// `onScreen` is the chart's size in pixels, which it keeps in each direction that is not scaled to the paper.
    ChartPrint PrintStyle(ChartInk ink, QSize onScreen) const;

signals:
    void ShowChartClicked();

private:
    QLayout* Titles();

    std::array<TextBox*, 3> titles_{};
    QButtonGroup* gridLines_;
    QButtonGroup* fontStyle_;
    QButtonGroup* fontSize_;
    QButtonGroup* printing_;
};

} // namespace volley
