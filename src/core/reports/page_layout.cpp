/*
 * Turns a report into placed texts and lines, page by page; nothing is drawn here. The running
 * position y_ belongs to the last page in pages_, and each step prints there and moves it down.
 * Run puts down the page text or the rule below an earlier report, then the heading, the table and
 * the key. The table is cut into blocks of columns that fit the width, and each block into runs of
 * rows that fit the height. When a progress call returns false, the table stops there and the key
 * is left out, but the pages so far are returned.
 */
#include "core/reports/page_layout.h"

#include "core/reports/print_area.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <utility>

namespace volley {
namespace {

/// The gap between stacked blocks, and on each side of the rule between two reports.
constexpr double Gap = 200;
/// A column or a row no larger than this is hidden.
constexpr int HiddenSize = 10;
constexpr double NamesPadding = 20;

// With `left` 100, `room` 1000 and `width` 400, a centred text starts at 400 and one aligned right
// at 700.
double Aligned(Qt::Alignment alignment, double left, double room, double width)
{
    return left + (room - width) * (alignment & Qt::AlignRight ? 1 : alignment & Qt::AlignHCenter ? .5 : 0);
}

/// A line ends at the first blank within 2000 twips of the right margin, or before a word that would pass it.
QStringList WrapText(QString text, PrintFont font, const TextMetrics& metrics, double room)
{
    QStringList lines;
    for (const QString& paragraph : SplitLines(text.replace(u'\t', u' '))) {
        QString line;
        for (qsizetype start = 0; start < paragraph.size();) {
            const qsizetype blank = paragraph.indexOf(u' ', start);
            // The word keeps the blank after it, so lines can be put together without adding any.
            const QString word = paragraph.mid(start, blank < 0 ? -1 : blank + 1 - start);
            start += word.size();
            // With a room of 9000, a line that is already wider than 7000 ends here even if the
            // next word would fit. An empty line is never ended, so a word wider than the room
            // gets a line to itself, which the caller squeezes.
            if (!line.isEmpty() && (metrics.Width(font, line) > room - 2000 || metrics.Width(font, line + word) > room))
                lines << std::exchange(line, {});
            line += word;
        }
        lines << line;
    }
    return lines;
}

double TotalHeight(const PrintedReport& report)
{
    return std::accumulate(report.rowHeights.begin(), report.rowHeights.end(), 0.0);
}

// Good for one run, which moves the pages out. The members are initialized in the order of their
// declaration, and area_, bottom_, rule_ and y_ are computed from those above them, so that order
// must be kept. Setup, metrics and events are references and must outlive the layout.
class Layout {
public:
    Layout(PrintedReport report, const PrintSettings& settings, const LayoutEvents& events)
        : report_(std::move(report)), setup_(settings.setup), paper_(settings.paper), metrics_(settings.metrics),
          events_(events), area_(ContentArea(setup_, paper_)), bottom_(BottomLimit(setup_, paper_)),
          rule_(report_.gridLines ? paper_.pixel : 0), y_(area_.top())
    {
    }

    Printout Run(const std::optional<HeldPage>& held) &&;

private:
    /// Columns that stand side by side; the repeated names come first.
    struct ColumnBlock {
        std::vector<int> columns;
        double width = 0;
    };

    void ContinueOn(const HeldPage& held);
    void PrintFirstPageText();
    double PrintPageText(const QString& text);
    void NewPage();
    void PrintWrappedText(PrintFont font, const QString& text);

    bool PrintTable();
    ColumnBlock BlockFrom(int first);
    bool PrintBlock(const ColumnBlock& block);
    std::vector<int> RowsFrom(int first) const;
    bool PrintCells(const ColumnBlock& block, const std::vector<int>& rows, double left);
    void PrintGridCell(int row, std::span<const int> columns, QPointF corner);
    bool PrintGridLines(const ColumnBlock& block, const std::vector<int>& rows, const QRectF& frame);

    bool Fits(double height) const { return y_ + height < bottom_; }
    int Width(int column) const { return report_.columns[column].width; }
    int PageNumber() const { return static_cast<int>(pages_.size()); }

    PrintedReport report_;
    const PageSetup& setup_;
    const Paper paper_;
    const TextMetrics& metrics_;
    const LayoutEvents& events_;
    QRectF area_;
    const double bottom_;
    /// What a grid line adds to each column and row.
    const double rule_;
    /// The top of whatever comes next on the last page.
    double y_;
    // Starts with one page, so that pages_.back() is valid from the beginning.
    std::vector<PrintedPage> pages_{1};
};

Printout Layout::Run(const std::optional<HeldPage>& held) &&
{
    if (held)
        ContinueOn(*held);
    else
        PrintFirstPageText();
    PrintWrappedText(PrintFont::Heading, report_.heading);
    y_ += metrics_.LineHeight(PrintFont::Heading) / 2;

    const bool finished = PrintTable();
    if (finished && !report_.key.isEmpty()) {
        y_ += 2 * metrics_.LineHeight(PrintFont::PageText);
        PrintWrappedText(PrintFont::Key, report_.key);
    }
    // The end lies one gap below the last thing printed. ContinueOn draws its rule right there and
    // adds the second gap itself.
    return {std::move(pages_), {area_.left(), y_ + Gap}, !finished};
}

void Layout::ContinueOn(const HeldPage& held)
{
    const QRectF printable = paper_.Printable();
    y_ = held.y;
    // The rule is three lines, 2 twips apart: from y 3000 they lie at 3000, 3002 and 3004, and the
    // report goes on at 3006 + 200 = 3206. They are drawn before the area is cut, so they have its
    // full width.
    for (int line = 0; line < 3; ++line, y_ += 2)
        pages_.back().lines.emplace_back(printable.left(), y_, printable.left() + area_.width() - paper_.pixel, y_);
    y_ += Gap;
    // Moving the area keeps its width, which may push the right edge out of the printer's reach. A
    // width of 9000 moved to 3000 would end at 12000; if the printer reaches 11880, 8880 remain.
    area_.moveLeft(held.left);
    area_.setRight(std::min(area_.right(), printable.right()));
}

void Layout::PrintFirstPageText()
{
    const QString text = setup_.header == PageHeader::Date         ? report_.date
                         : setup_.header == PageHeader::PageNumber ? "Page 1"
                         : setup_.header == PageHeader::FileName   ? report_.fileName
                                                                   : QString();
    // The report starts at least one line below the top margin, and lower if the page text reaches
    // further down.
    if (!text.isEmpty())
        y_ = std::max(y_ + metrics_.LineHeight(PrintFont::PageText), PrintPageText(text));
}

/// Returns the text's lower edge.
double Layout::PrintPageText(const QString& text)
{
    const double line = metrics_.LineHeight(PrintFont::PageText);
    const double width = metrics_.Width(PrintFont::PageText, text);
    const double shown = std::min(width, area_.width());
    // The page text hangs from the edge of the printer's reach, not from the top margin, so it may
    // stand above the content area.
    const QPointF place(area_.right() - shown, paper_.strips.height() + line);
    pages_.back().texts.push_back({PrintFont::PageText, place, text, shown < width ? shown / width : 1});
    return place.y() + line;
}

void Layout::NewPage()
{
    // The page is added first, because PageNumber counts the pages and PrintPageText writes on the
    // last one.
    pages_.emplace_back();
    y_ = area_.top();
    if (setup_.header == PageHeader::PageNumber) {
        PrintPageText("Page " + SignedNumber(PageNumber()));
        y_ += 2 * metrics_.LineHeight(PrintFont::PageText);
    }
}

void Layout::PrintWrappedText(PrintFont font, const QString& text)
{
    const double height = metrics_.LineHeight(font);
    for (const QString& line : WrapText(text, font, metrics_, area_.width())) {
        // A blank line takes up its height but places no text and starts no page.
        if (!TrimBlanks(line).isEmpty()) {
            // At the very top of the area a line is printed even if it does not fit, since a new
            // page would have no more room for it.
            if (!Fits(height) && y_ > area_.top())
                NewPage();
            const double width = metrics_.Width(font, line);
            const double shown = std::min(width, area_.width());
            const QPointF place(Aligned(report_.alignment, area_.left(), area_.width(), shown), y_);
            pages_.back().texts.push_back({font, place, line, shown < width ? shown / width : 1});
        }
        y_ += height;
    }
}

bool Layout::PrintTable()
{
    // The column headings are not left alone at the foot of a page.
    const std::vector<int>& heights = report_.rowHeights;
    // Rows of 300 and 280 with a rule of 15 need 595 here. There must be at least one row height.
    if (!Fits(heights[0] + (heights.size() > 1 ? rule_ + heights[1] : 0)) && !pages_.back().texts.empty())
        NewPage();

    // With page breaks, each further block starts at this height on its own page, so that its rows
    // line up with those of the first block when the sheets lie side by side.
    const double gridTop = y_;
    for (int first = 0;;) {
        const ColumnBlock block = BlockFrom(first);
        if (!PrintBlock(block))
            return false;
        // Repeated names stand at the front of the block, so its last column is the last new one.
        first = block.columns.back() + 1;
        if (first == std::ssize(report_.columns))
            return true;

        // The setup is read anew for each block, so a page break changed in a progress call takes
        // effect from the next block on.
        if (setup_.pageBreak && !setup_.paperMiser) {
            NewPage();
            // Replaces the position that NewPage has just set.
            y_ = gridTop;
        } else if (Fits(Gap + TotalHeight(report_) + rule_ * std::ssize(heights))) {
            y_ += Gap;
        } else {
            NewPage();
        }
    }
}

Layout::ColumnBlock Layout::BlockFrom(int first)
{
    ColumnBlock block;
    const auto need = [this](int column) { return Width(column) + paper_.pixel; };
    const auto add = [&](int column) {
        block.columns.push_back(column);
        block.width += need(column);
    };

    // Names so wide that they would crowd out the figures are not repeated.
    if (setup_.namesOnAllPages && first > 0 && need(0) + std::min(need(first), TwipsPerInch) <= area_.width())
        add(0);
    // The column is cut to what the block has left. In an area of 9000 with a pixel of 15, after
    // names that take 2015, it becomes 6970 wide and the block exactly 9000. This can also hit a
    // column that would have fitted without the names.
    if (block.width + need(first) >= area_.width()) {
        report_.columns[first] = {static_cast<int>(area_.width() - block.width - paper_.pixel), Qt::AlignLeft};
        // Width already returns the new, narrower value here.
        events_.narrowed(first, Width(first));
    }
    add(first);
    for (int next = first + 1; next < std::ssize(report_.columns) && block.width + need(next) <= area_.width(); ++next)
        add(next);
    return block;
}

/// Prints all rows of the block, on as many pages as they take.
bool Layout::PrintBlock(const ColumnBlock& block)
{
    const double left = Aligned(report_.alignment, area_.left(), area_.width(), block.width);
    for (int first = 0; first < std::ssize(report_.rows);) {
        if (first > 0)
            NewPage();
        const std::vector<int> rows = RowsFrom(first);
        // Starts one rule short, because each row adds a rule and the last one lies outside the
        // frame: three rows of 300 with a rule of 15 give -15 + 945 = 930.
        QRectF frame(left, y_, block.width - paper_.pixel, -rule_);
        for (const int row : rows)
            frame.setHeight(frame.height() + report_.rowHeights[row] + rule_);

        const bool finished = PrintCells(block, rows, left) && PrintGridLines(block, rows, frame);
        // Cells and grid lines both start from y_, so it moves only after them. It moves after a
        // cancellation too, which puts the reported end below the rows begun.
        y_ = frame.bottom();
        if (!finished)
            return false;
        first = rows.back() + 1;
    }
    return true;
}

/// The rows of this page: the repeated headings, row `first` in any case, and those after it that fit.
std::vector<int> Layout::RowsFrom(int first) const
{
    std::vector<int> rows;
    double height = 0;
    const auto add = [&](int row) {
        rows.push_back(row);
        height += report_.rowHeights[row] + rule_;
    };
    // Headings are repeated only if they leave room for row `first`. Otherwise the row goes alone.
    if (setup_.headingsOnAllPages && first > 0 && Fits(report_.rowHeights[0] + rule_ + report_.rowHeights[first]))
        add(0);
    // Taken even if it is taller than the page, so that PrintBlock gets further with each page and
    // its loop ends.
    add(first);
    for (int next = first + 1; next < std::ssize(report_.rows) && Fits(height + report_.rowHeights[next]); ++next)
        add(next);
    return rows;
}

bool Layout::PrintCells(const ColumnBlock& block, const std::vector<int>& rows, double left)
{
    const std::span<const int> columns = block.columns;
    // With grid lines the text counts for the first half of the progress, and PrintGridLines
    // reports the second.
    const double share = report_.gridLines ? 50 : 100;
    for (int index = 0; index < std::ssize(columns); ++index) {
        // The lower limit of 1 keeps a block of one column from dividing by zero.
        const double done = index / std::max(1.0, std::ssize(columns) - 1.0);
        if (!events_.progress(LayoutEvents::Pass::Text, WholeNumber(done * share), PageNumber()))
            return false;
        double top = y_;
        for (const int row : rows) {
            // The cell sees only the columns from its own to the end of the block, so its text
            // cannot run on into another block.
            PrintGridCell(row, columns.subspan(index), {left, top});
            top += report_.rowHeights[row] + rule_;
        }
        left += Width(columns[index]) + rule_;
    }
    return true;
}

/// Prints the cell of the first of `columns`. A text too wide for it runs on over empty cells to its right; if that is
/// not enough it is set narrower, and at last cut short.
void Layout::PrintGridCell(int row, std::span<const int> columns, QPointF corner)
{
    constexpr double TightestSqueeze = .6;
    const int column = columns.front();
    const QStringList& cells = report_.rows[row];
    QString text = cells[column];
    if (text.isEmpty() || Width(column) <= HiddenSize || report_.rowHeights[row] <= HiddenSize)
        return;

    const double padding = column == 0 ? NamesPadding : report_.padding;
    // The inset is the least gap that a text must keep, and narrow columns get less: with a
    // padding of 100, a column of 60 has an inset of 15 and a room of 30.
    const double inset = std::min({padding, NamesPadding, Width(column) / 4.0});
    double width = metrics_.Width(PrintFont::Grid, text);
    double room = Width(column) - 2 * inset;
    // Stops at the first neighbour with text, or as soon as the room suffices.
    for (size_t next = 1; width > room && next < columns.size() && TrimBlanks(cells[columns[next]]).isEmpty(); ++next)
        room += Width(columns[next]) + rule_;
    for (QString kept = text; width * TightestSqueeze > room && !kept.isEmpty();) {
        // Estimates how many characters fit at the tightest squeeze and measures again. With 40
        // characters of 100 twips, the ellipsis as wide, and a room of 1200, it keeps 21, then 20,
        // then 19: with the ellipsis these are 2000 wide, and .6 of that fits. Each round drops at
        // least one character, so the loop ends.
        kept.truncate(std::min(kept.size() - 1, qsizetype(kept.size() * room / TightestSqueeze / width) + 1));
        text = kept + u'…';
        width = metrics_.Width(PrintFont::Grid, text);
    }

    const double shown = std::min(width, room);
    const Qt::Alignment alignment = column == 0 ? Qt::AlignLeft : report_.columns[column].alignment;
    // The text is aligned within the full padding but may use it up as far as the inset. A
    // right-aligned text of 1400 in a column of 1000 with a padding of 100 would start at -500; it
    // starts at the inset instead and runs on to the right.
    const double x = std::max(
        inset, std::min(Aligned(alignment, padding, Width(column) - 2 * padding, shown), inset + room - shown));
    const double y = WholeNumber((report_.rowHeights[row] - metrics_.LineHeight(PrintFont::Grid)) / 2) + paper_.pixel;
    pages_.back().texts.push_back({PrintFont::Grid, corner + QPointF(x, y), text, shown < width ? shown / width : 1});
}

bool Layout::PrintGridLines(const ColumnBlock& block, const std::vector<int>& rows, const QRectF& frame)
{
    if (!report_.gridLines)
        return true;
    std::vector<QLineF>& lines = pages_.back().lines;
    // At least 1, because the block may consist of column 0 alone.
    const int last = std::max(block.columns.back(), 1);

    double x = frame.left();
    for (const int column : block.columns) {
        if (!events_.progress(LayoutEvents::Pass::Lines, WholeNumber(50 + 50.0 * column / last), PageNumber()))
            return false;
        // Each line follows its column's width, so the last one falls on the frame's right edge.
        // The top and left edges are added at the end.
        x += Width(column);
        lines.emplace_back(x, frame.top(), x, frame.bottom());
        x += rule_;
    }
    double y = frame.top();
    for (const int row : rows) {
        y += report_.rowHeights[row];
        lines.emplace_back(frame.left(), y, frame.right(), y);
        y += rule_;
    }
    lines.emplace_back(frame.topLeft(), frame.topRight());
    lines.emplace_back(frame.topLeft(), frame.bottomLeft());
    return true;
}

} // namespace

bool FitsOnHeldPage(const PrintedReport& report, const PrintSettings& settings, const HeldPage& held)
{
    const QRectF area = ContentArea(settings.setup, settings.paper);
    // A held y of 5000 with a top margin of 1440 and a strip of 360 counts as 6080, so the top
    // margin beyond the strip is needed once more below the earlier report.
    const double top = held.y + area.top() - settings.paper.strips.height();
    const double heading = settings.metrics.LineHeight(PrintFont::Heading) *
                           WrapText(report.heading, PrintFont::Heading, settings.metrics, area.width()).size();
    return top + heading + TotalHeight(report) < BottomLimit(settings.setup, settings.paper);
}

Printout LayOutPages(PrintedReport report, const PrintSettings& settings, const std::optional<HeldPage>& held,
                     const LayoutEvents& events)
{
    return Layout(std::move(report), settings, events).Run(held);
}

} // namespace volley
