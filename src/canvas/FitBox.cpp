// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/FitBox.h"

#include <algorithm>

namespace diveved::canvas {

CellBox fitBox(const engine::LifeEngine& engine, bool living) {
    // Without `living`, or with no live cells, the box is the grid's own cells, from 0 to cols − 1
    // and from 0 to rows − 1.
    if (!living || engine.population() == 0) return {0, 0, engine.cols - 1, engine.rows - 1};
    // Starts inverted, so the first cell included sets all four bounds.
    CellBox box{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
    const auto include = [&box](int64_t x, int64_t y) {
        box.minX = std::min(box.minX, x);
        box.minY = std::min(box.minY, y);
        box.maxX = std::max(box.maxX, x);
        box.maxY = std::max(box.maxY, y);
    };
    engine.cells.forEach(include);
    engine.outside.forEach([&include](const engine::Cell& c) { include(c.x, c.y); });
    // For example, live cells spanning columns 10..20 give a box of columns 2..28.
    return {box.minX - fitMargin, box.minY - fitMargin, box.maxX + fitMargin, box.maxY + fitMargin};
}

}  // namespace diveved::canvas
