#include "controls/chart.h"
#include "support/widget_test.h"

#include <QPainter>

namespace volley {
namespace {

constexpr std::array Types{ChartType::Pie2D, ChartType::Pie3D, ChartType::Bar2D,
                           ChartType::Bar3D, ChartType::Line,  ChartType::Area};

QImage Painted(const ChartContent& content, ChartInk ink = ChartInk::Colour, QSize size = {480, 300})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintChart(painter, image.rect(), content, ink);
    return image;
}

int CountPixels(const QImage& image, const std::function<bool(QColor)>& matches)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += matches(image.pixelColor(x, y));
    }
    return count;
}

bool IsBlue(QColor colour)
{
    return colour.blue() > colour.red() + 70;
}

bool IsOrange(QColor colour)
{
    return colour.red() > colour.blue() + 70;
}

using ChartTest = WidgetTest;

TEST_F(ChartTest, SlicesAndBarsAreAsLargeAsTheirValues)
{
    for (const auto& [type, second] : {std::pair{ChartType::Pie2D, 1}, {ChartType::Bar2D, 1}, {ChartType::Bar2D, -1}}) {
        const QImage image = Painted({.type = type, .points = {{"Ann", 3}, {"Bea", 1.0 * second}}, .legend = true});
        EXPECT_NEAR(1.0 * CountPixels(image, IsBlue) / CountPixels(image, IsOrange), 3, .15);
    }
}

TEST_F(ChartTest, EveryTypeShowsOnePointAndAHundredInColourAndHatched)
{
    std::vector<ChartPoint> hundred;
    for (int index = 0; index < 100; ++index)
        hundred.push_back({"Player " + QString::number(index), 20.0 - index % 25});

    for (const ChartType type : Types) {
        for (const std::vector<ChartPoint>& points : {std::vector<ChartPoint>{{"Ann", .25}}, hundred}) {
            const ChartContent content{.type = type, .points = points};
            EXPECT_GT(CountPixels(Painted(content), IsBlue), 20);
            const QImage hatched = Painted(content, ChartInk::Hatched);
            EXPECT_EQ(CountPixels(hatched, IsBlue) + CountPixels(hatched, IsOrange), 0);
            EXPECT_NE(hatched, Painted({.type = type}, ChartInk::Hatched));
        }
    }
}

TEST_F(ChartTest, OddValuesAndTinyWindowsAreSurvived)
{
    const std::vector<ChartPoint> cases[] = {{}, {{"", 0}, {"", 0}}, {{"a", 1e308}, {"b", -1e308}}, {{"a", 1e-40}}};
    for (const ChartType type : Types) {
        for (const std::vector<ChartPoint>& points : cases) {
            const ChartContent content{
                .type = type, .points = points, .title = "Kills", .legend = true, .textSize = 150};
            Painted(content, ChartInk::Hatched, {1, 1});
            Painted(content, ChartInk::Hatched, {130, 110});
            EXPECT_GT(CountPixels(Painted(content), [](QColor colour) { return colour != Qt::white; }), 300);
        }
    }
}

} // namespace
} // namespace volley
