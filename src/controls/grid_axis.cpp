/*
 * Turns twips and a scroll position into pixels along one direction. OnView lists the shown lines
 * from pixel 0, and Find, IndexAt, Reached and Page read that list, while FirstEndingWith and Step
 * walk the lines themselves.
 */
#include "controls/grid_axis.h"

#include "controls/twips.h"

#include <algorithm>
#include <utility>

namespace volley {

Grid::Axis::Axis(int count, int fixed, int first, int room, std::function<int(int)> twipsOf)
    : count_(count), fixed_(fixed), first_(first), room_(room), twipsOf_(std::move(twipsOf))
{
}

int Grid::Axis::Span(int index) const
{
    constexpr int LargestHidden = 10;
    const int twips = twipsOf_(index);
    return twips <= LargestHidden ? 0 : Pixels(twips) + 1;
}

std::vector<Grid::Axis::Line> Grid::Axis::OnView() const
{
    std::vector<Line> lines;
    int start = 0;
    // After the frozen line the index jumps to the scrolled part: with fixed 1 and first 5 it runs
    // 0, 5, 6.
    for (int index = fixed_ > 0 ? 0 : first_; index < count_ && start < room_; index = std::max(index + 1, first_)) {
        if (const int span = Span(index); span > 0) {
            lines.push_back({index, start, span});
            start += span;
        }
    }
    return lines;
}

std::optional<Grid::Axis::Line> Grid::Axis::Find(int index) const
{
    const std::vector<Line> lines = OnView();
    const auto line = std::ranges::find(lines, index, &Line::index);
    return line == lines.end() ? std::nullopt : std::optional(*line);
}

std::optional<int> Grid::Axis::IndexAt(int pixel) const
{
    for (const Line& line : OnView()) {
        if (pixel >= line.start && pixel < line.start + line.span)
            return line.index;
    }
    return std::nullopt;
}

int Grid::Axis::Reached(int pixel) const
{
    if (pixel < FixedSpan())
        return Step(first_, -1);
    const std::vector<Line> lines = OnView();
    return IndexAt(pixel).value_or(Step(lines.empty() ? first_ : lines.back().index, 1));
}

int Grid::Axis::FirstEndingWith(int last) const
{
    int first = std::max(last, fixed_);
    // Walks back while lines still fit. With one frozen line, spans of 20, a room of 100 and last
    // 9, used grows from 40 to 100 and first falls to 6.
    int used = FixedSpan() + Span(last);
    while (first > fixed_ && used + Span(first - 1) <= room_)
        used += Span(--first);
    return first;
}

int Grid::Axis::FirstShowing(int index) const
{
    return index < fixed_ ? first_ : std::clamp(first_, FirstEndingWith(index), index);
}

int Grid::Axis::Page() const
{
    const auto whole = std::ranges::count_if(
        OnView(), [this](const Line& line) { return line.index >= fixed_ && line.start + line.span <= room_; });
    return std::max(1, static_cast<int>(whole));
}

int Grid::Axis::Step(int index, int steps) const
{
    const int direction = steps < 0 ? -1 : 1;
    for (int next = index + direction; steps != 0 && next >= fixed_ && next < count_; next += direction) {
        if (Span(next) > 0) {
            index = next;
            steps -= direction;
        }
    }
    return index;
}

} // namespace volley
