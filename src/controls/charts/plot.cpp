/*
 * Draws bar, line and area charts against a value axis. The Plot constructor settles the whole
 * layout, and the Paint methods only read it: Slot, X and Y turn point indexes and values into
 * places on `front_`. Flat and deep bars share the same code, with `depth_` as the difference. The
 * methods share the canvas's font and pen, so those that write text choose their font first.
 */
#include "controls/charts/plot.h"

#include "core/text/numbers.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace volley::charts {
namespace {

/// The value axis: the ticks `first` to `last`, in steps from zero.
struct Scale {
    // The defaults give an axis from 0 to 1, which FitScale returns when there are no points or
    // all are zero.
    double step = 1;
    int first = 0;
    int last = 1;

    QString Text(int tick) const { return ShortNumber(Single(tick * step)); }
};

/// Round steps, and whole ones for counts, over a span that takes in zero and every value.
Scale FitScale(const std::vector<ChartPoint>& points, double mostSteps)
{
    double low = 0;
    double high = 0;
    bool whole = true;
    for (const ChartPoint& point : points) {
        low = std::min(low, point.value);
        high = std::max(high, point.value);
        whole = whole && point.value == std::floor(point.value);
    }
    if (low == high)
        return {};

    // Whole values keep the step at 1 or more. For -3 and 12 with at most six steps, 15 / 6 is
    // 2.5, which goes up to 5, and the ticks -1 to 3 stand for -5 to 15.
    const double rough = std::max((high - low) / mostSteps, whole ? 1.0 : 0.0);
    const double power = std::pow(10, std::floor(std::log10(rough)));
    const double step = power * (rough <= power ? 1 : rough <= 2 * power ? 2 : rough <= 5 * power ? 5 : 10);
    constexpr double Slack = 1e-5;
    // The slack keeps a quotient such as 3.0000000001 from adding an empty step. Rounding outwards
    // at both ends can still give more steps than `mostSteps`.
    return {step, qFloor(low / step + Slack), qCeil(high / step - Slack)};
}

bool HasBars(ChartType type)
{
    return type == ChartType::Bar2D || type == ChartType::Bar3D;
}

QString ValueText(double value)
{
    return ShortNumber(Single(std::round(value * 1000) / 1000));
}

class Plot {
public:
    Plot(Canvas& canvas, const QRectF& area, const ChartContent& content);

    void PaintGrid();
    void PaintBars();
    void PaintLine();
    void PaintLabels();
    void PaintValues();

private:
    void FitLabels();

    double Slot() const { return front_.width() / std::max(count_, 1); }
    double X(double index) const { return front_.left() + (index + .5) * Slot(); }
    double Y(double value) const
    {
        // Tick `first` lies on the bottom edge and `last` on the top one, so the two must differ.
        return front_.bottom() - (value / scale_.step - scale_.first) / (scale_.last - scale_.first) * front_.height();
    }
    double BarWidth() const { return std::min(Slot() * .62, 90.0); }
    /// Points differ in colour only when there is a legend to tell them apart.
    int Pattern(int index) const { return content_.legend ? index : 0; }

    Canvas& canvas_;
    QPainter& painter_;
    const QRectF area_;
    const ChartContent& content_;
    const int count_;
    Scale scale_;
    /// The plane in which the bars stand, and the way from there to the wall behind them.
    QRectF front_;
    // Null in a flat chart, where the wall and the front fall together.
    QPointF depth_;
    // Kept because PaintGrid goes back to the text font before PaintLabels runs.
    QFont labelFont_;
    double labelAngle_ = 0;
    double labelLength_ = 0;
};

Plot::Plot(Canvas& canvas, const QRectF& area, const ChartContent& content)
    : canvas_(canvas), painter_(canvas.painter), area_(area), content_(content),
      count_(static_cast<int>(content.points.size()))
{
    canvas_.UseTextFont();
    const double line = canvas_.LineHeight();
    scale_ = FitScale(content.points, std::clamp(area.height() / line / 2.5, 2.0, 10.0));
    double tickWidth = 0;
    for (int tick = scale_.first; tick <= scale_.last; ++tick)
        tickWidth = std::max(tickWidth, canvas_.Width(scale_.Text(tick)));
    // The order matters from here: the tick texts set the left edge, which sets the slot width,
    // from which the bar depth and the label layout follow.
    front_ = area.adjusted(tickWidth + line / 2, line * 1.4, 0, -line / 2);

    if (content.type == ChartType::Bar3D) {
        depth_ = QPointF(1, -.7) * std::clamp(BarWidth() * .4, 1.0, 16.0);
        // The wall lies above and to the right of the front, so the front gives up that much there
        // to keep the wall inside the area.
        front_.adjust(0, -depth_.y(), -depth_.x(), 0);
    }
    if (content.labels)
        FitLabels();
    // Where the labels and the depth left less height than the first fit counted on, fewer ticks keep their texts
    // apart.
    const int room = std::max(1, static_cast<int>(front_.height() / (line * 1.2)));
    // Values on both sides of zero need two steps however large a step is. With room for one, the
    // count alone would never end the loop, so the limit of .1 does.
    for (double most = room; scale_.last - scale_.first > room && most > .1; most /= 2)
        scale_ = FitScale(content.points, most);
}

// Labels stand level if they can, else slanted, else upright and smaller.
void Plot::FitLabels()
{
    const double gap = canvas_.LineHeight() * .4;
    labelLength_ = canvas_.WidestLabel(content_.points);
    double height = canvas_.LineHeight();
    if (labelLength_ + gap > Slot()) {
        // Decided before the shrinking below changes the line height.
        const bool slanted = Slot() >= canvas_.LineHeight() * 1.5;
        canvas_.ShrinkFontUntil([&] { return canvas_.LineHeight() <= Slot(); });
        // The height that one unit of text length takes up. In an area 200 high the 35% cap allows
        // 70, so slanted labels may be about 99 long.
        const double rise = slanted ? M_SQRT1_2 : 1;
        labelAngle_ = slanted ? -45 : -90;
        labelLength_ = std::min(canvas_.WidestLabel(content_.points), area_.height() * .35 / rise);
        height = labelLength_ * rise + gap;
        if (slanted) {
            // A slanted label runs down to the left from the middle of its slot, so a long first
            // one needs the axis moved to the right.
            const double first = std::min(canvas_.Width(content_.points.front().label), labelLength_);
            front_.setLeft(std::max(front_.left(), area_.left() + first * rise - Slot() / 2));
        }
    }
    labelFont_ = painter_.font();
    front_.setBottom(front_.bottom() - height);
}

void Plot::PaintGrid()
{
    canvas_.UseTextFont();
    const QRectF wall = front_.translated(depth_);
    for (int tick = scale_.first; tick <= scale_.last; ++tick) {
        const QPointF start(front_.left(), Y(tick * scale_.step));
        canvas_.Text(start - QPointF(canvas_.LineHeight() * .4, 0), Qt::AlignRight, scale_.Text(tick), area_.width());
        painter_.setPen(canvas_.GridPen());
        if (content_.horizontalGrid)
            painter_.drawPolyline(QPolygonF({start, start + depth_, {wall.right(), start.y() + depth_.y()}}));
    }
    for (int index = 0; content_.verticalGrid && index < count_; ++index) {
        // Bars get their lines at the borders between slots, while points have them run through
        // their middles.
        const QPointF foot(X(HasBars(content_.type) ? index + .5 : index), front_.bottom());
        painter_.drawPolyline(QPolygonF({foot, foot + depth_, {foot.x() + depth_.x(), wall.top()}}));
    }

    const QLineF zero(front_.left(), Y(0), front_.right(), Y(0));
    if (!depth_.isNull()) {
        painter_.drawLine(wall.topLeft(), wall.bottomLeft());
        painter_.drawPolyline(QPolygonF({zero.p1(), zero.p1() + depth_, zero.p2() + depth_, zero.p2()}));
    }
    painter_.setPen(QPen(canvas_.Ink(), 1));
    painter_.drawLine(front_.topLeft(), front_.bottomLeft());
    painter_.drawLine(zero);
}

void Plot::PaintBars()
{
    for (int index = 0; index < count_; ++index) {
        // For a value above zero the height comes out negative, since y grows downwards. Without
        // normalized() the corners used for the side and top faces would be swapped.
        const QRectF bar =
            QRectF(X(index) - BarWidth() / 2, Y(0), BarWidth(), Y(content_.points[index].value) - Y(0)).normalized();
        const auto face = [&](QPointF a, QPointF b) { return QPolygonF({a, b, b + depth_, a + depth_}); };
        if (!depth_.isNull()) {
            canvas_.Fill(face(bar.topRight(), bar.bottomRight()), Pattern(index), 130);
            canvas_.Fill(face(bar.topLeft(), bar.topRight()), Pattern(index), 65);
        }
        canvas_.Fill(QPolygonF(bar), Pattern(index));
    }
}

void Plot::PaintLine()
{
    QPolygonF corners;
    for (int index = 0; index < count_; ++index)
        corners << QPointF(X(index), Y(content_.points[index].value));

    if (content_.type == ChartType::Area && count_ > 0) {
        // A lone point would have no area, so it is given some width.
        const QPointF spread(count_ == 1 ? BarWidth() / 2 : 0, 0);
        const QPointF left = corners.first() - spread;
        const QPointF right = corners.last() + spread;
        // The outline returns along the zero line, not the bottom edge, so negative values are
        // filled upwards to it.
        canvas_.Fill(QPolygonF(corners) << right << QPointF(right.x(), Y(0)) << QPointF(left.x(), Y(0)) << left, 0, 40);
    }
    painter_.setPen(QPen(canvas_.Colour(0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.drawPolyline(corners);

    const double radius = std::clamp(Slot() / 3, 1.5, content_.legend ? 6.0 : 4.0);
    for (int index = 0; index < count_; ++index) {
        QPolygonF marker;
        for (int angle = 0; angle < 360; angle += 15)
            marker << corners[index] + QLineF::fromPolar(radius, angle).p2();
        canvas_.Fill(marker, Pattern(index));
    }
}

void Plot::PaintLabels()
{
    painter_.setFont(labelFont_);
    const double line = canvas_.LineHeight();
    const bool level = labelAngle_ == 0;
    // Slots too narrow for a line skip labels: a line of 10 and a slot of 3 give 8.5 / 3, rounded
    // up to 3, so every third label is drawn.
    const int stride = level ? 1 : qCeil(line * .85 / std::max(Slot(), .01));
    for (int index = 0; index < count_; index += stride) {
        // Moving the left edge in FitLabels can narrow the slots afterwards, so a slanted label is
        // cut again to the space really left of its point.
        const double length =
            labelAngle_ == -45 ? std::min(labelLength_, (X(index) - area_.left()) * M_SQRT2 + line) : labelLength_;
        canvas_.Text({X(index), front_.bottom() + line * (level ? .85 : .55)},
                     level ? Qt::AlignHCenter : Qt::AlignRight, content_.points[index].label, length, labelAngle_);
    }
}

void Plot::PaintValues()
{
    const auto allFit = [&] {
        return std::ranges::all_of(content_.points, [&](const ChartPoint& point) {
            return canvas_.Width(ValueText(point.value)) <= Slot() * .85;
        });
    };
    canvas_.UseTextFont();
    canvas_.ShrinkFontUntil(allFit);
    // The shrinking may stop short of a fit, so the test is repeated. Either all values are
    // written or none.
    if (!allFit() || canvas_.LineHeight() > Slot())
        return;

    const double line = canvas_.LineHeight();
    const double lift = line * .6 + (HasBars(content_.type) ? 0 : 5);
    for (int index = 0; index < count_; ++index) {
        const double value = content_.points[index].value;
        // The text of a negative value goes below it, or above the zero line where it would run
        // past the bottom of the plot.
        const bool below = value < 0 && Y(value) + lift + line / 2 < front_.bottom();
        const double top = Y(std::max(value, 0.0));
        const QPointF place =
            below ? QPointF(X(index), Y(value) + lift) : QPointF(X(index) + depth_.x() / 2, top + depth_.y() - lift);
        canvas_.Text(place, Qt::AlignHCenter, ValueText(value), Slot());
    }
}

} // namespace

void PaintPlot(Canvas& canvas, const QRectF& area, const ChartContent& content)
{
    if (area.width() < 60 || area.height() < 60)
        return;
    Plot plot(canvas, area, content);
    // The grid comes first so that bars and lines cover it, and the values last so that they stay
    // on top.
    plot.PaintGrid();
    if (HasBars(content.type))
        plot.PaintBars();
    else
        plot.PaintLine();
    if (content.labels) {
        plot.PaintLabels();
        plot.PaintValues();
    }
}

} // namespace volley::charts
