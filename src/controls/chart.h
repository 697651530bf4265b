// A chart of one series: plain data in, painted on the screen or on paper.
#pragma once

#include "core/reports/chart_point.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace volley {

enum class ChartType { Pie2D, Pie3D, Bar2D, Bar3D, Line, Area };
enum class ChartFont { Roman, Swiss, Modern };
enum class ChartInk { Colour, Hatched };

constexpr bool IsPie(ChartType type)
{
    return type == ChartType::Pie2D || type == ChartType::Pie3D;
}

/// The type after `type`, and after the last one the first.
constexpr ChartType NextChartType(ChartType type)
{
    return type == ChartType::Area ? ChartType::Pie2D : static_cast<ChartType>(static_cast<int>(type) + 1);
}

struct ChartContent {
    ChartType type = ChartType::Bar3D;
    std::vector<ChartPoint> points;
    QString title;
    QString leftTitle;
    QString bottomTitle;
    bool labels = true;
    bool legend = false;
    bool horizontalGrid = true;
    bool verticalGrid = false;
    ChartFont font = ChartFont::Swiss;
    /// Relative sizes: of the title, and of every other text.
    int titleSize = 100;
    int textSize = 75;
};

struct ChartPrint {
    ChartInk ink = ChartInk::Colour;
    bool border = true;
    /// In twips. Without one, the chart takes all the room there is in that direction.
    std::optional<double> width;
    std::optional<double> height;
};

/// `area` is in logical pixels.
void PaintChart(QPainter& painter, const QRectF& area, const ChartContent& content, ChartInk ink);

class Chart : public QWidget {
    Q_OBJECT

public:
    explicit Chart(const QString& name, QWidget* parent = nullptr);

    const ChartContent& Content() const { return content_; }
    void Draw(ChartContent content);
    /// Paints the chart as it would look in a window `scale` times smaller, magnified, so that its texts and
    /// lines keep their proportion to the controls around it.
    void SetScale(double scale);

    QSize sizeHint() const override { return {480, 280}; }

signals:
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ChartContent content_;
    double scale_ = 1;
};

} // namespace volley
