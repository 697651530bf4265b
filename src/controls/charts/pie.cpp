/*
 * Draws a pie with a percentage label for the positive points and a footnote for the negative
 * ones. PaintPie fixes the order: the footnote takes its strip off the area, Slices turns values
 * into angles, the font shrinks to suit the labels, and FitDisc sizes the pie from what remains.
 * Slices and labels are then painted from the same Disc, whose thickness is zero for a flat pie.
 */
#include "controls/charts/pie.h"

#include "core/text/numbers.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace volley::charts {
namespace {

/// Angles are in degrees, clockwise from the top.
struct Slice {
    int index;
    double from;
    double to;
    QString label;

    double Middle() const { return (from + to) / 2; }
};

struct Disc {
    QPointF centre;
    QSizeF radius;
    double thickness;

    QPointF Rim(double angle) const
    {
        // Screen y grows downwards, so the cosine is negated: 0 degrees is the top, 90 the right
        // and 180 the bottom.
        const double radians = qDegreesToRadians(angle);
        return centre + QPointF(radius.width() * std::sin(radians), -radius.height() * std::cos(radians));
    }

    QPolygonF Arc(double from, double to) const
    {
        // At least one step, so that equal angles do not divide by zero. With `to` below `from`
        // the points run backwards.
        const int steps = std::max(1, qCeil(std::abs(to - from)));
        QPolygonF arc;
        for (int step = 0; step <= steps; ++step)
            arc << Rim(from + (to - from) * step / steps);
        return arc;
    }
};

std::vector<Slice> Slices(const std::vector<ChartPoint>& points)
{
    double total = 0;
    for (const ChartPoint& point : points)
        total += std::max(point.value, 0.0);

    std::vector<Slice> slices;
    double angle = 0;
    for (int index = 0; index < std::ssize(points); ++index) {
        // Past this test the total is above zero, so it can divide. Values 1, -2 and 3 total 4 and
        // give slices from 0 to 90 and 90 to 360, which keep the indexes 0 and 2.
        if (points[index].value <= 0)
            continue;
        const double share = points[index].value / total;
        slices.push_back(
            {index, angle, angle + 360 * share, points[index].label + " (" + FormatDigits(100 * share, "0") + "%)"});
        angle = slices.back().to;
    }
    return slices;
}

void PaintFootnote(Canvas& canvas, QRectF& area, const std::vector<ChartPoint>& points)
{
    QStringList negative;
    for (const ChartPoint& point : points) {
        if (point.value < 0)
            negative << point.label + " (" + ShortNumber(Single(point.value)) + ")";
    }
    if (negative.isEmpty())
        return;
    canvas.Text({area.center().x(), area.bottom() - canvas.LineHeight() / 2}, Qt::AlignHCenter,
                "Below zero: " + negative.join(", "), area.width());
    area.setBottom(area.bottom() - canvas.LineHeight() * 1.5);
}

Disc FitDisc(const QRectF& area, bool solid)
{
    const double squash = solid ? .58 : 1;
    const double thickness = solid ? .2 : 0;
    // The solid pie is two squashed radii plus its thickness high. An area of 200 by 136 gives
    // radius 100, flattened to 58, and thickness 20; the centre rises by 10 so that top and edge
    // together stay centred.
    const double radius = std::max(1.0, std::min(area.width() / 2, area.height() / (2 * squash + thickness)));
    return {area.center() - QPointF(0, radius * thickness / 2), {radius, radius * squash}, radius * thickness};
}

void PaintSlices(Canvas& canvas, const Disc& disc, const std::vector<Slice>& slices)
{
    for (const Slice& slice : slices) {
        // The edge shows at the front alone, from 90 to 270 degrees: a slice from 60 to 120 gets
        // an edge from 90 to 120, one from 300 to 360 none.
        const double from = std::max(slice.from, 90.0);
        const double to = std::min(slice.to, 270.0);
        if (disc.thickness > 0 && from < to)
            canvas.Fill(disc.Arc(from, to) + disc.Arc(to, from).translated(0, disc.thickness), slice.index, 130);

        QPolygonF top = disc.Arc(slice.from, slice.to);
        // A lone slice is a full turn, whose arc closes by itself.
        if (slices.size() > 1)
            top << disc.centre;
        canvas.Fill(top, slice.index);
    }
}

/// Labels one half of the pie, each label as near its slice as its neighbours allow. `side` is 1 for right, -1 for
/// left.
void PaintLabels(Canvas& canvas, const QRectF& area, const Disc& disc, std::vector<Slice> slices, int side)
{
    std::erase_if(slices, [&](const Slice& slice) { return (slice.Middle() <= 180) != (side > 0); });
    const double line = canvas.LineHeight();

    // Where even the smallest font leaves too few lines, the thinnest slices go without.
    std::ranges::stable_sort(slices, std::greater(), [](const Slice& slice) { return slice.to - slice.from; });
    slices.resize(std::min(slices.size(), static_cast<size_t>(std::max(0.0, area.height() / line))));
    // Back to order from top to bottom, which both passes below rely on: angles grow downwards on
    // the right, upwards on the left.
    std::ranges::sort(slices, {}, [&](const Slice& slice) { return side * slice.from; });

    const auto drop = [&](const Slice& slice) {
        return QPointF(0, std::abs(slice.Middle() - 180) < 90 ? disc.thickness : 0);
    };
    const Disc ring{disc.centre, disc.radius + QSizeF(line, line) * .6, 0};
    std::vector<double> heights;
    for (const Slice& slice : slices) {
        // This pass pushes labels down until they are a line apart, and the later one pulls them
        // up from the bottom. With lines of 10 between 0 and 40, wanted heights of 30, 32 and 34
        // become 30, 40 and 50, then 15, 25 and 35.
        const double highest = heights.empty() ? area.top() + line / 2 : heights.back() + line;
        heights.push_back(std::max((ring.Rim(slice.Middle()) + drop(slice)).y(), highest));
    }

    const double x = disc.centre.x() + side * (disc.radius.width() + 1.5 * line);
    double lowest = area.bottom() - line / 2;
    for (size_t index = slices.size(); index-- > 0;) {
        const Slice& slice = slices[index];
        const double y = std::min(heights[index], lowest);
        lowest = y - line;
        const QPointF knee = ring.Rim(slice.Middle()) + drop(slice);
        canvas.painter.setPen(QPen(canvas.Ink(), .5));
        canvas.painter.drawPolyline(QPolygonF(
            {disc.Rim(slice.Middle()) + drop(slice), knee, {x - side * line * .9, knee.y()}, {x - side * 3, y}}));
        canvas.Text({x, y}, side > 0 ? Qt::AlignLeft : Qt::AlignRight, slice.label,
                    side > 0 ? area.right() - x : x - area.left());
    }
}

} // namespace

void PaintPie(Canvas& canvas, QRectF area, const ChartContent& content)
{
    canvas.UseTextFont();
    PaintFootnote(canvas, area, content.points);
    const std::vector<Slice> slices = Slices(content.points);

    const auto labelWidth = [&] {
        double widest = 0;
        for (const Slice& slice : slices)
            widest = std::max(widest, canvas.Width(slice.label));
        return widest + 1.5 * canvas.LineHeight();
    };
    // The label columns take at most 32% of the width on either side, which leaves the disc 36% or
    // more.
    const double room = area.width() * .32;
    canvas.ShrinkFontUntil(
        [&] { return labelWidth() <= room && std::ssize(slices) * canvas.LineHeight() <= 1.4 * area.height(); });
    const double across = content.labels ? std::min(labelWidth(), room) : 0;
    const double down = canvas.LineHeight();
    const Disc disc = FitDisc(area.adjusted(across, down, -across, -down), content.type == ChartType::Pie3D);

    if (slices.empty()) {
        canvas.painter.setPen(canvas.GridPen());
        canvas.painter.drawPolyline(disc.Arc(0, 360));
    }
    PaintSlices(canvas, disc, slices);
    if (content.labels) {
        for (const int side : {1, -1})
            PaintLabels(canvas, area, disc, slices, side);
    }
}

} // namespace volley::charts
