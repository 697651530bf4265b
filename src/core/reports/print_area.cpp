/*
 * Turns the margins of a page setup into the area and the lowest row edge that printing may use,
 * and counts pages against the same limits. ContentArea throws when less than a quarter inch is
 * left either way, and so do BottomLimit and EstimatePages, which call it.
 */
#include "core/reports/print_area.h"

#include "core/files/file_error.h"
#include "core/text/numbers.h"

#include <algorithm>
#include <cmath>

namespace volley {

double HardMargin(const Paper& paper, PageSetup::Side side)
{
    // Relies on Left and Right coming before Top and Bottom in the enum.
    const double strip = side <= PageSetup::Right ? paper.strips.width() : paper.strips.height();
    // The small addend keeps a rounding error from costing a hundredth. A strip of 250 twips is
    // 17.36 hundredths and gives 0.17.
    return std::floor(strip * 100 / TwipsPerInch + 1e-6) / 100;
}

PageSetup WithinReach(PageSetup setup, const Paper& paper)
{
    for (const PageSetup::Side side : {PageSetup::Left, PageSetup::Right, PageSetup::Top, PageSetup::Bottom}) {
        if (const double least = HardMargin(paper, side); LeadingNumber(setup.margins[side]) < least)
            setup.margins[side] = ShortNumber(least);
    }
    return setup;
}

QRectF ContentArea(const PageSetup& setup, const Paper& paper)
{
    constexpr double LeastRoom = TwipsPerInch / 4;
    const QRectF area = QRectF({}, paper.size).marginsRemoved(setup.MarginsInTwips());
    if (area.width() < LeastRoom || area.height() < LeastRoom)
        throw FileError(ErrorNumber::Printer);
    return area;
}

double BottomLimit(const PageSetup& setup, const Paper& paper)
{
    return std::min(ContentArea(setup, paper).bottom() + paper.strips.height(), paper.Printable().bottom());
}

PageCount EstimatePages(std::span<int> widths, std::span<const int> heights, const PageSetup& setup, const Paper& paper,
                        const std::optional<HeldPage>& held)
{
    const QRectF area = ContentArea(setup, paper);
    PageCount count;

    double across = 0;
    for (int& width : widths) {
        // In an area of 9000, a column of 9500 becomes 8900.
        if (width + paper.pixel >= area.width())
            width = WholeNumber(area.width() - 100);
        across += width + paper.pixel;
        if (across > area.width()) {
            ++count.across;
            across = width + paper.pixel;
        }
    }

    const double bottom = BottomLimit(setup, paper);
    double down = area.top() + (held ? held->y - paper.strips.height() : 0);
    for (const int height : heights) {
        // A row at the top of a page starts no other, however tall it is.
        if (down + height >= bottom && down > area.top()) {
            ++count.down;
            down = area.top();
        }
        down += height;
    }
    return count;
}

} // namespace volley
