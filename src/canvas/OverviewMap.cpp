// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/OverviewMap.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace diveved::canvas {

namespace {

// A row of 64 cells starting at column `x` in row `y`.
struct Run {
    int64_t x;
    int64_t y;
    uint64_t bits;
};

// Calls f for every nonzero row of 64 cells of the grid.
template <class F>
void forEachGridRun(const engine::BitGrid& grid, F&& f) {
    if (grid.empty()) return;
    for (int64_t y = 0; y < grid.rows(); ++y) {
        const uint64_t* row = grid.row(y);
        for (int64_t w = 0; w < grid.wordsPerRow(); ++w) {
            if (row[w] != 0) f(Run{w * 64, y, row[w]});
        }
    }
}

// Calls f for every nonzero row of 64 cells of one tile.
template <class F>
void forEachTileRun(const engine::TileKey& key, const engine::Tile& tile, F&& f) {
    for (int r = 0; r < 64; ++r) {
        if (tile[r] != 0) f(Run{key.tx * 64, key.ty * 64 + r, tile[r]});
    }
}

void include(CellBox& box, const Run& run) {
    box.minX = std::min(box.minX, run.x + std::countr_zero(run.bits));
    box.maxX = std::max(box.maxX, run.x + 63 - std::countl_zero(run.bits));
    box.minY = std::min(box.minY, run.y);
    box.maxY = std::max(box.maxY, run.y);
}

// The exact bounds of the live cells. Every tile beyond the grid holds a live cell, so
// only the tiles on the edges of the tiles' bounds are read row by row.
CellBox liveBounds(const engine::LifeEngine& engine, const std::vector<engine::TileKey>& keys) {
    CellBox box{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
    forEachGridRun(engine.cells, [&box](const Run& run) { include(box, run); });
    if (keys.empty()) return box;
    CellBox tiles{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
    for (const engine::TileKey& key : keys) {
        tiles = {std::min(tiles.minX, key.tx), std::min(tiles.minY, key.ty),
                 std::max(tiles.maxX, key.tx), std::max(tiles.maxY, key.ty)};
    }
    const engine::TileChunks& chunks = engine.outside.tiles();
    for (const engine::TileKey& key : keys) {
        if (key.tx == tiles.minX || key.tx == tiles.maxX || key.ty == tiles.minY ||
            key.ty == tiles.maxY) {
            forEachTileRun(key, *chunks.tileAt(key), [&box](const Run& run) { include(box, run); });
        }
    }
    return box;
}

}  // namespace

OverviewMap OverviewMap::of(const engine::LifeEngine& engine) {
    OverviewMap map;
    if (engine.population() == 0) return map;
    // The tiles' keys, read once from the hashed chunks and then from this compact list.
    std::vector<engine::TileKey> keys;
    keys.reserve(size_t(engine.outside.tiles().size()));
    if (!engine.outside.empty()) {
        for (const auto& entry : engine.outside.tiles()) keys.push_back(entry.first);
    }
    const CellBox box = liveBounds(engine, keys);
    map.bounds = box;
    // Cells per pixel, the same along both axes; in floating point, as the box may span
    // nearly the whole 64-bit plane.
    const double width = double(box.maxX) - double(box.minX) + 1;
    const double height = double(box.maxY) - double(box.minY) + 1;
    const double scale = std::max(1.0, std::max(width, height) / side);
    const int columns = std::clamp(int(std::ceil(width / scale)), 1, side);
    const int rows = std::clamp(int(std::ceil(height / scale)), 1, side);
    map.occupancy = QImage(columns, rows, QImage::Format_Alpha8);
    map.occupancy.fill(0);
    const auto mark = [&](int64_t x, int64_t y) {
        const int column = std::clamp(int((double(x) - double(box.minX)) / scale), 0, columns - 1);
        const int row = std::clamp(int((double(y) - double(box.minY)) / scale), 0, rows - 1);
        map.occupancy.scanLine(row)[column] = 255;
    };
    const auto markRun = [&](const Run& run) {
        for (uint64_t bits = run.bits; bits != 0; bits &= bits - 1)
            mark(run.x + std::countr_zero(bits), run.y);
    };
    forEachGridRun(engine.cells, markRun);
    // Where a pixel spans a tile or more, a tile is one mark at its middle.
    if (scale >= 64) {
        for (const engine::TileKey& key : keys) mark(key.tx * 64 + 32, key.ty * 64 + 32);
        return map;
    }
    if (engine.outside.empty()) return map;
    for (const auto& [key, tile] : engine.outside.tiles()) forEachTileRun(key, tile, markRun);
    return map;
}

}  // namespace diveved::canvas
