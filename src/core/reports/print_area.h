// The room that the page setup leaves on the paper, and how many pages a grid will take of it.
#pragma once

#include "core/reports/paper.h"
#include "core/settings/page_setup.h"

#include <span>

namespace volley {

/// The printer's own margin on that side, in inches, cut down to hundredths.
double HardMargin(const Paper& paper, PageSetup::Side side);

/// `setup` with no margin below the printer's own.
PageSetup WithinReach(PageSetup setup, const Paper& paper);

/// The paper inside the margins. Throws FileError with ErrorNumber::Printer when they leave no room.
QRectF ContentArea(const PageSetup& setup, const Paper& paper);

/// How low a row may reach. The printer measures the bottom margin from the top of what it can reach, so rows may come
/// as much nearer the paper's edge as the strip above is high; but never past the strip below.
double BottomLimit(const PageSetup& setup, const Paper& paper);

struct PageCount {
    int across = 1;
    int down = 1;

    bool operator==(const PageCount&) const = default;
};

/// An estimate from the columns and rows alone, which breaks the rows as printing does. It narrows each of `widths`
/// that is wider than the page.
PageCount EstimatePages(std::span<int> widths, std::span<const int> heights, const PageSetup& setup, const Paper& paper,
                        const std::optional<HeldPage>& held);

} // namespace volley
