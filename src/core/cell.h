// Places in a table of texts, counted from 0.
#pragma once

#include <algorithm>

namespace volley {

struct Cell {
    int row = 0;
    int col = 0;

    bool operator==(const Cell&) const = default;
};

/// A rectangle of cells; both ends belong to it.
struct Block {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    static Block Between(Cell a, Cell b)
    {
        return {std::min(a.row, b.row), std::min(a.col, b.col), std::max(a.row, b.row), std::max(a.col, b.col)};
    }

    bool Contains(Cell cell) const
    {
        return cell.row >= top && cell.row <= bottom && cell.col >= left && cell.col <= right;
    }

    bool operator==(const Block&) const = default;
};

} // namespace volley
