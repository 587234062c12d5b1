// SPDX-License-Identifier: GPL-3.0-or-later
// Walks the cells of a board layer (a dense grid plus a sparse set beyond it) that lie in
// a region, touching only the grid rows and words and the sparse tiles that meet it, so
// drawing (the view, a picture) costs what is shown rather than what is on the board.
#pragma once

#include <algorithm>

#include "engine/BitGrid.h"
#include "engine/Cell.h"
#include "engine/CellSet.h"

namespace diveved::engine {

// Calls f(x, y) for every cell of `grid` or `beyond` inside `region`.
template <class F>
void forEachCellIn(const engine::BitGrid& grid, const engine::CellSet& beyond,
                   const engine::CellRegion& region, F&& f) {
    const int64_t right = region.x + region.width;  // one past the last column
    const int64_t bottom = region.y + region.height;
    const int64_t x0 = std::max<int64_t>(region.x, 0);
    const int64_t x1 = std::min(right, grid.cols());
    if (!grid.empty() && x0 < x1) {
        const int64_t y1 = std::min(bottom, grid.rows());
        for (int64_t y = std::max<int64_t>(region.y, 0); y < y1; ++y) {
            const uint64_t* row = grid.row(y);
            for (int64_t w = x0 >> 6; w <= (x1 - 1) >> 6; ++w) {
                uint64_t bits = row[w];
                if (w == x0 >> 6) bits &= ~uint64_t{0} << (x0 & 63);
                if (w == (x1 - 1) >> 6 && (x1 & 63) != 0) bits &= ~(~uint64_t{0} << (x1 & 63));
                for (; bits != 0; bits &= bits - 1) f(w * 64 + __builtin_ctzll(bits), y);
            }
        }
    }
    if (beyond.empty()) return;
    for (const auto& [key, tile] : beyond.tiles()) {
        const int64_t left = key.tx * 64;
        const int64_t top = key.ty * 64;
        if (left >= right || left + 64 <= region.x || top >= bottom || top + 64 <= region.y)
            continue;
        const int64_t r0 = std::max<int64_t>(region.y - top, 0);
        const int64_t r1 = std::min<int64_t>(bottom - top, 64);
        for (int64_t r = r0; r < r1; ++r) {
            for (uint64_t bits = tile[r]; bits != 0; bits &= bits - 1) {
                const int64_t x = left + __builtin_ctzll(bits);
                if (x >= region.x && x < right) f(x, top + r);
            }
        }
    }
}

}  // namespace diveved::engine
