/*
 * Holds the painter for the length of one chart, and turns point indexes and relative sizes into
 * colours, hatching and fonts. The measuring methods and Text use whichever font was set last, so
 * a font must be chosen before them. Fill leaves its own brush and pen on the painter, while Text
 * and Hatch put back what they found.
 */
#include "controls/charts/canvas.h"

#include "controls/look.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace volley::charts {
namespace {

constexpr int SmallestFont = 8;

constexpr std::array Palette{QColor(0x3a, 0x7c, 0xc4), QColor(0xf2, 0xa0, 0x3d), QColor(0x3f, 0x9b, 0x5b),
                             QColor(0xd0, 0x4a, 0x41), QColor(0x86, 0x64, 0xb4), QColor(0x45, 0xb5, 0xb8),
                             QColor(0xe8, 0xcd, 0x4a), QColor(0xde, 0x7f, 0xae), QColor(0x93, 0x68, 0x4c),
                             QColor(0x9d, 0xc8, 0x5e), QColor(0x66, 0x78, 0x8e), QColor(0x9c, 0xc6, 0xf0)};

/// The slopes of the lines, in degrees. Two equal ones make plain hatching.
constexpr std::array<std::array<int, 2>, 7> Hatchings{
    {{45, 135}, {0, 0}, {45, 45}, {0, 90}, {135, 135}, {90, 90}, {20, 160}}};
constexpr std::array HatchGaps{6.0, 3.0, 10.0};

QColor Shaded(QColor colour, int shade)
{
    // Below 100 each channel moves towards white: at shade 55, a channel of 58 becomes 255 - 197 *
    // 55 / 100 = 147.
    if (shade >= 100)
        return colour.darker(shade);
    const auto pale = [shade](int channel) { return 255 - (255 - channel) * shade / 100; };
    return {pale(colour.red()), pale(colour.green()), pale(colour.blue())};
}

} // namespace

// An area of 600 by 340 has zoom 1. One of 300 by 340 would have .5, which is held at .85.
Canvas::Canvas(QPainter& target, const QRectF& area, const ChartContent& content, ChartInk ink)
    : painter(target), content_(content), ink_(ink),
      zoom_(std::clamp(std::min(area.width() / 600, area.height() / 340), .85, 1.15))
{
    painter.save();
    // Narrows a clip that the caller may have set, instead of replacing it.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
}

Canvas::~Canvas()
{
    painter.restore();
}

void Canvas::UseTitleFont()
{
    UseFont(content_.titleSize, QFont::Bold);
}

void Canvas::UseTextFont(QFont::Weight weight)
{
    UseFont(content_.textSize, weight);
}

void Canvas::UseFont(int size, QFont::Weight weight)
{
    constexpr std::array Faces{"Times New Roman", "Arial", "Courier New"};
    constexpr double PixelsAtSize100 = 17;
    QFont font(Faces.at(static_cast<size_t>(content_.font)));
    // Size 75 at zoom 1 gives 12.75, rounded to 13 pixels.
    font.setPixelSize(std::max(SmallestFont, qRound(PixelsAtSize100 * size / 100 * zoom_)));
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    painter.setFont(font);
}

void Canvas::ShrinkFontUntil(const std::function<bool()>& fits)
{
    // `fits` has to measure through the painter, which gets each smaller font before the next
    // check.
    for (QFont font = painter.font(); font.pixelSize() > SmallestFont && !fits(); painter.setFont(font))
        font.setPixelSize(font.pixelSize() - 1);
}

double Canvas::LineHeight() const
{
    return QFontMetricsF(painter.font()).height();
}

double Canvas::Width(const QString& text) const
{
    return QFontMetricsF(painter.font()).horizontalAdvance(text);
}

double Canvas::WidestLabel(const std::vector<ChartPoint>& points) const
{
    double widest = 0;
    for (const ChartPoint& point : points)
        widest = std::max(widest, Width(point.label));
    return widest;
}

void Canvas::Text(QPointF anchor, Qt::AlignmentFlag side, const QString& text, double maxWidth, double degrees)
{
    const QFontMetricsF metrics(painter.font());
    // One unit of slack, so that rounding does not cut a text measured at exactly this width.
    const QString shown = metrics.elidedText(text, Qt::ElideRight, maxWidth + 1);
    const double share = side == Qt::AlignLeft ? 0 : side == Qt::AlignRight ? 1 : .5;
    painter.save();
    painter.translate(anchor);
    painter.rotate(degrees);
    painter.setPen(Ink());
    // The baseline lies below the anchor by the ascent less half the height, which centres the
    // line on it.
    painter.drawText(QPointF(-Width(shown) * share, metrics.ascent() - metrics.height() / 2), shown);
    painter.restore();
}

void Canvas::Fill(const QPolygonF& shape, int index, int shade)
{
    if (ink_ == ChartInk::Colour) {
        painter.setBrush(Shaded(Colour(index), shade));
        painter.setPen(QPen(Colour(index).darker(145), .6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        // White first, to cover what lies behind, then the lines, and the outline last so that it
        // stays unbroken. The shade has no effect here.
        painter.setBrush(Qt::white);
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(shape);
        Hatch(shape, index);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, .9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.drawPolygon(shape);
}

// Line by line, since a pattern brush is tied to the device's pixels and turns into grey on a printer.
void Canvas::Hatch(const QPolygonF& shape, int index)
{
    const auto [firstSlope, secondSlope] = Hatchings.at(index % Hatchings.size());
    // The gap changes once all slopes are used: index 7 has the slopes of index 0 with a gap of 3.
    // After 21 points the pairs repeat.
    const double gap = HatchGaps.at(index / Hatchings.size() % HatchGaps.size());
    QPainterPath outline;
    outline.addPolygon(shape);

    QList<QLineF> lines;
    const auto addLines = [&](int slope) {
        const QTransform turn = QTransform().rotate(slope);
        // The shape is turned back and ruled with level lines across its box, which are then
        // turned forward to the slope.
        const QRectF box = turn.inverted().map(shape).boundingRect();
        // Lines lie at multiples of the gap from the origin, not from the shape: with a gap of 6,
        // a box from 10 starts at 12. Adjoining shapes of one point therefore have hatching that
        // runs on across them.
        for (int line = qCeil(box.top() / gap); line * gap < box.bottom(); ++line)
            lines << turn.map(QLineF(box.left(), line * gap, box.right(), line * gap));
    };
    addLines(firstSlope);
    if (secondSlope != firstSlope)
        addLines(secondSlope);

    painter.save();
    painter.setClipPath(outline, Qt::IntersectClip);
    painter.setPen(QPen(Qt::black, .5));
    painter.drawLines(lines);
    painter.restore();
}

QColor Canvas::Ink() const
{
    return ink_ == ChartInk::Colour ? colours::Ink : QColor(Qt::black);
}

QColor Canvas::Colour(int index) const
{
    constexpr std::array Shades{100, 150, 55};
    if (ink_ == ChartInk::Hatched)
        return Qt::black;
    // Index 12 is the first colour again at shade 150, and index 25 the second at shade 55. After
    // 36 points the colours repeat.
    return Shaded(Palette.at(index % Palette.size()), Shades.at(index / Palette.size() % Shades.size()));
}

QPen Canvas::GridPen() const
{
    return ink_ == ChartInk::Colour ? QPen(colours::Edge.lighter(108), .8) : QPen(Qt::black, .5, Qt::DotLine);
}

} // namespace volley::charts
