// The geometry of a grid along one direction, so that rows and columns share one piece of code.
#pragma once

#include "controls/grid.h"

#include <functional>
#include <optional>
#include <vector>

namespace volley {

/// A line is a row or a column. Its span, in pixels, includes the grid line after it, and is 0 when it is hidden.
class Grid::Axis {
public:
    struct Line {
        int index;
        int start;
        int span;
    };

    /// `first` is the first line on view after the `fixed` ones, and `room` the length of the viewport.
    Axis(int count, int fixed, int first, int room, std::function<int(int)> twipsOf);

    int Span(int index) const;

    /// The lines on view, the last of them perhaps in part.
    std::vector<Line> OnView() const;
    std::optional<Line> Find(int index) const;
    std::optional<int> IndexAt(int pixel) const;
    /// The line that a drag to this place reaches: beyond an edge of the view, the next one out there.
    int Reached(int pixel) const;

    /// The first line to show so that line `last` is the last whole one on view.
    int FirstEndingWith(int last) const;
    /// The first line to show so that line `index` comes into view with the least scrolling.
    int FirstShowing(int index) const;
    /// How many free lines are wholly on view; at least 1.
    int Page() const;

    /// The free line that lies `steps` shown lines from `index`, stopping at the ends.
    int Step(int index, int steps) const;

private:
    int FixedSpan() const { return fixed_ > 0 ? Span(0) : 0; }

    int count_;
    int fixed_;
    int first_;
    int room_;
    std::function<int(int)> twipsOf_;
};

} // namespace volley
