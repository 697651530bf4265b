// Lays a report out on pages: heading, column blocks across and down, and key. All sizes are twips.
#pragma once

#include "core/reports/paper.h"
#include "core/reports/report.h"
#include "core/settings/page_setup.h"

#include <QLineF>

#include <functional>
#include <optional>
#include <vector>

namespace volley {

enum class PrintFont { PageText, Heading, Grid, Key };

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual double Width(PrintFont font, const QString& text) const = 0;
    virtual double LineHeight(PrintFont font) const = 0;
};

struct PrintedReport {
    struct Column {
        int width;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    /// The page text of the first page; later ones only ever show their number.
    QString date;
    QString fileName;
    QString heading;
    QString key;
    /// Of the heading, the table and the key on the page.
    Qt::Alignment alignment = Qt::AlignLeft;
    /// The rows to print, each with a cell for every column.
    Table rows;
    std::vector<int> rowHeights;
    std::vector<Column> columns;
    bool gridLines = true;
    /// The gap between a cell's side and its text.
    double padding = 0;
};

struct PrintedText {
    PrintFont font;
    QPointF topLeft;
    QString text;
    /// Below 1 for a text that is set narrower to fit its place.
    double squeeze = 1;
};

struct PrintedPage {
    std::vector<PrintedText> texts;
    std::vector<QLineF> lines;
};

struct Printout {
    /// The first goes onto the held page, if there is one.
    std::vector<PrintedPage> pages;
    /// Where another report could go on.
    HeldPage end;
    bool cancelled = false;
};

struct LayoutEvents {
    enum class Pass { Text, Lines };

    /// Once for each column of each pass. False cancels; what is laid out by then stays.
    std::function<bool(Pass pass, int percent, int page)> progress = [](Pass, int, int) { return true; };
    /// A column was too wide for the page, and is printed at this width, aligned left.
    std::function<void(int column, int width)> narrowed = [](int, int) {};
};

struct PrintSettings {
    /// Its page break may change while the layout is under way.
    const PageSetup& setup;
    Paper paper;
    const TextMetrics& metrics;
};

/// Whether the heading and all rows fit on what is left of a held page.
bool FitsOnHeldPage(const PrintedReport& report, const PrintSettings& settings, const HeldPage& held);

/// Throws FileError when the margins leave no room.
Printout LayOutPages(PrintedReport report, const PrintSettings& settings, const std::optional<HeldPage>& held = {},
                     const LayoutEvents& events = {});

} // namespace volley
