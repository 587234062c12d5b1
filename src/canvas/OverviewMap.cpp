#include "canvas/OverviewMap.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace diveved::canvas {

namespace {

// A row of 64 cells starting at column `x` in row `y`.
struct Run {
    int64_t x;
    int64_t y;
    uint64_t bits;
};

// Calls f for every nonzero row of 64 cells, the grid's and the tiles' beyond it.
template <class F>
void forEachRun(const LifeEngine& engine, F&& f) {
    const BitGrid& grid = engine.cells;
    for (int64_t y = 0; y < grid.rows(); ++y) {
        const uint64_t* row = grid.row(y);
        for (int64_t w = 0; w < grid.wordsPerRow(); ++w) {
            if (row[w] != 0) f(Run{w * 64, y, row[w]});
        }
    }
    if (engine.outside.empty()) return;
    for (const auto& [key, tile] : engine.outside.tiles()) {
        for (int r = 0; r < 64; ++r) {
            if (tile[r] != 0) f(Run{key.tx * 64, key.ty * 64 + r, tile[r]});
        }
    }
}

int64_t firstCell(const Run& run) {
    return run.x + std::countr_zero(run.bits);
}

int64_t lastCell(const Run& run) {
    return run.x + 63 - std::countl_zero(run.bits);
}

}  // namespace

OverviewMap OverviewMap::of(const LifeEngine& engine) {
    OverviewMap map;
    if (engine.population() == 0) return map;
    CellBox box{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
    forEachRun(engine, [&box](const Run& run) {
        box.minX = std::min(box.minX, firstCell(run));
        box.maxX = std::max(box.maxX, lastCell(run));
        box.minY = std::min(box.minY, run.y);
        box.maxY = std::max(box.maxY, run.y);
    });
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
    const auto pixel = [&](double offset, int limit) {
        return std::clamp(int(offset / scale), 0, limit - 1);
    };
    forEachRun(engine, [&](const Run& run) {
        uchar* line = map.occupancy.scanLine(pixel(double(run.y) - double(box.minY), rows));
        if (scale >= 64) {
            line[pixel(double(firstCell(run)) - double(box.minX), columns)] = 255;
            return;
        }
        for (uint64_t bits = run.bits; bits != 0; bits &= bits - 1) {
            const int64_t x = run.x + std::countr_zero(bits);
            line[pixel(double(x) - double(box.minX), columns)] = 255;
        }
    });
    return map;
}

}  // namespace diveved::canvas
