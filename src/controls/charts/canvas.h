// What every kind of chart paints with: its fonts, its texts, and each point's colour or hatching.
#pragma once

#include "controls/chart.h"

#include <QPainter>

#include <functional>

namespace volley::charts {

/// Borrows the painter, and gives it back as it was.
class Canvas {
public:
    Canvas(QPainter& target, const QRectF& area, const ChartContent& content, ChartInk ink);
    ~Canvas();
    Q_DISABLE_COPY_MOVE(Canvas)

    void UseTitleFont();
    void UseTextFont(QFont::Weight weight = QFont::Normal);
    /// Stops, fitting or not, at the smallest size that can be read.
    void ShrinkFontUntil(const std::function<bool()>& fits);

    double LineHeight() const;
    double Width(const QString& text) const;
    double WidestLabel(const std::vector<ChartPoint>& points) const;

    /// One line, centred on `anchor` in its height, cut short at `maxWidth` and turned about `anchor` by `degrees`.
    void Text(QPointF anchor, Qt::AlignmentFlag side, const QString& text, double maxWidth, double degrees = 0);

    /// Fills with the colour or hatching of point `index`. A `shade` above 100 is darker, one below it lighter.
    void Fill(const QPolygonF& shape, int index, int shade = 100);

    QColor Ink() const;
    QColor Colour(int index) const;
    QPen GridPen() const;

    QPainter& painter;

private:
    void UseFont(int size, QFont::Weight weight);
    void Hatch(const QPolygonF& shape, int index);

    const ChartContent& content_;
    ChartInk ink_;
    /// Texts grow and shrink a little with the chart.
    double zoom_;
};

} // namespace volley::charts
