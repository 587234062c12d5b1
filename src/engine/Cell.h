// SPDX-License-Identifier: GPL-3.0-or-later
// A cell of the board: column x grows to the right, row y grows downwards.
// The element of every set of cells in the system.
#pragma once

#include <cstdint>
#include <functional>

namespace diveved::engine {

struct Cell {
    int64_t x = 0;
    int64_t y = 0;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// Orders cells by row, then by column: the order in which documents list cells.
inline bool rowMajorLess(const Cell& a, const Cell& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}

// A rectangle of cells: the top-left cell and how many cells across and down.
struct CellRegion {
    int64_t x = 0;
    int64_t y = 0;
    int64_t width = 0;
    int64_t height = 0;

    friend bool operator==(const CellRegion&, const CellRegion&) = default;
};

}  // namespace diveved::engine

template <>
struct std::hash<diveved::engine::Cell> {
    size_t operator()(const diveved::engine::Cell& c) const noexcept {
        uint64_t h = static_cast<uint64_t>(c.x) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<uint64_t>(c.y) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
        return static_cast<size_t>(h);
    }
};
