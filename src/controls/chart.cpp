/*
 * Paints a chart by dividing up one rectangle. The title, the legend and the axis titles each take
 * a strip from what is left, in that order, and a pie or a plot fills the rest. The widget keeps
 * the content and a scale, and repaints through the same function that serves other painters.
 */
#include "controls/chart.h"

#include "controls/charts/canvas.h"
#include "controls/charts/pie.h"
#include "controls/charts/plot.h"
#include "core/text/numbers.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace volley {
namespace {

using charts::Canvas;

// Each of these paints along one edge of `area` and takes that room from it.

void PaintTitle(Canvas& canvas, QRectF& area, const QString& title)
{
    if (title.isEmpty())
        return;
    constexpr int Flags = Qt::AlignHCenter | Qt::TextWordWrap;
    canvas.UseTitleFont();
    QRectF place = area;
    // A long title gets at most a third of the height and is clipped there.
    place.setHeight(std::min(canvas.painter.boundingRect(area, Flags, title).height(), area.height() / 3));
    canvas.painter.setPen(canvas.Ink());
    canvas.painter.drawText(place, Flags, title);
    area.setTop(place.bottom() + canvas.LineHeight() / 2);
}

void PaintAxisTitles(Canvas& canvas, QRectF& area, const ChartContent& content)
{
    canvas.UseTextFont(QFont::Bold);
    const double line = canvas.LineHeight();
    if (!content.bottomTitle.isEmpty()) {
        canvas.Text({area.center().x(), area.bottom() - line / 2}, Qt::AlignHCenter, content.bottomTitle, area.width());
        area.setBottom(area.bottom() - line * 1.3);
    }
    if (!content.leftTitle.isEmpty()) {
        // Turned to read upwards, so its limit is the height. The bottom title has already taken
        // its strip, which centres this one on what remains.
        canvas.Text({area.left() + line / 2, area.center().y()}, Qt::AlignHCenter, content.leftTitle, area.height(),
                    -90);
        area.setLeft(area.left() + line * 1.3);
    }
}

/// Beside the chart, or below one that stands upright.
void PaintLegend(Canvas& canvas, QRectF& area, const std::vector<ChartPoint>& points)
{
    constexpr double Pitch = 1.15;
    constexpr double Swatch = 1.3;
    const int count = static_cast<int>(points.size());
    const bool below = area.height() > area.width();
    const QSizeF room = below ? QSizeF(area.width(), area.height() / 4) : QSizeF(area.width() / 3, area.height());
    // These measure with the painter's current font, so each call follows the shrinking below.
    const auto columnWidth = [&] { return canvas.WidestLabel(points) + (Swatch + .7) * canvas.LineHeight(); };
    // Rounds up: 10 points in groups of 4 make 9 / 4 + 1 = 3. A size below 1 counts as 1.
    const auto groups = [count](double size) { return (count - 1) / std::max(1, static_cast<int>(size)) + 1; };
    // A room 100 high with lines of 20 holds 4 rows at this pitch, so 10 points need 3 columns.
    const auto fewestColumns = [&] { return groups(room.height() / canvas.LineHeight() / Pitch); };

    canvas.UseTextFont();
    canvas.ShrinkFontUntil([&] { return fewestColumns() == 1 || fewestColumns() * columnWidth() <= room.width(); });
    const double line = canvas.LineHeight();
    // Below the chart, the legend spreads over as many columns as fit. With 10 points and room for
    // 6 columns there are 2 rows, and then only 5 columns are needed.
    const int rows = groups(std::max<double>(fewestColumns(), below ? room.width() / columnWidth() : 1));
    const int columns = groups(rows);
    // If the smallest font still does not fit, the columns share the room and their labels are cut
    // short.
    const QSizeF entry(std::min(columnWidth(), room.width() / columns), line * Pitch);

    QRectF box(0, 0, columns * entry.width(), rows * entry.height());
    box.moveCenter(area.center());
    if (below) {
        box.moveBottom(area.bottom());
        area.setBottom(box.top() - line);
    } else {
        box.moveRight(area.right());
        area.setRight(box.left() - line);
    }
    for (int index = 0; index < count; ++index) {
        const int column = index / rows;
        const int row = index % rows;
        const QPointF place = box.topLeft() + QPointF(column * entry.width(), (row + .5) * entry.height());
        canvas.Fill(QPolygonF(QRectF(place.x(), place.y() - line * .42, line, line * .84)), index);
        canvas.Text(place + QPointF(Swatch * line, 0), Qt::AlignLeft, points[index].label,
                    entry.width() - Swatch * line);
    }
}

} // namespace

void PaintChart(QPainter& painter, const QRectF& area, const ChartContent& content, ChartInk ink)
{
    // Single precision keeps every sum and span finite.
    ChartContent shown = content;
    // A label is drawn as one line, so line breaks and runs of spaces become single spaces.
    for (ChartPoint& point : shown.points)
        point = {point.label.simplified(), Single(point.value)};

    // The canvas keeps a reference to this copy, which must outlive it.
    Canvas canvas(painter, area, shown, ink);
    const double margin = std::clamp(std::min(area.width(), area.height()) / 30, 4.0, 24.0);
    QRectF rest = area.adjusted(margin, margin, -margin, -margin);
    PaintTitle(canvas, rest, shown.title.trimmed());
    if (shown.legend && !shown.points.empty() && rest.isValid())
        PaintLegend(canvas, rest, shown.points);
    PaintAxisTitles(canvas, rest, shown);
    if (!rest.isValid())
        return;
    if (IsPie(shown.type))
        charts::PaintPie(canvas, rest, shown);
    else
        charts::PaintPlot(canvas, rest, shown);
}

Chart::Chart(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Chart::Draw(ChartContent content)
{
    content_ = std::move(content);
    update();
}

void Chart::SetScale(double scale)
{
    // Zero, negative and NaN scales are ignored, as painting divides by the scale. An unchanged
    // one causes no repaint.
    if (scale > 0 && std::exchange(scale_, scale) != scale)
        update();
}

void Chart::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.scale(scale_, scale_);
    // At scale 2, a widget 480 wide is laid out as 240 and magnified.
    PaintChart(painter, QRectF(0, 0, width() / scale_, height() / scale_), content_, ChartInk::Colour);
}

void Chart::mouseDoubleClickEvent(QMouseEvent* /*event*/)
{
    emit DoubleClicked();
}

} // namespace volley
