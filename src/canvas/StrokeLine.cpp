// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/StrokeLine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace diveved::canvas {

namespace {

int64_t steps(engine::Cell from, engine::Cell to) {
    return std::max<int64_t>({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
}

int64_t nearest(double value) {
    return static_cast<int64_t>(std::round(value));
}

// The cells of the line from `from` to `to`, one per step along its longer axis; the
// two lines differ only in how they compute the offset of step i of n from a delta.
template <class Offset>
std::vector<engine::Cell> line(engine::Cell from, engine::Cell to, Offset offset) {
    const int64_t n = steps(from, to);
    const double dx = static_cast<double>(to.x - from.x);
    const double dy = static_cast<double>(to.y - from.y);
    std::vector<engine::Cell> cells;
    cells.reserve(static_cast<size_t>(n) + 1);
    for (int64_t i = 0; i <= n; ++i) {
        const double k = static_cast<double>(i);
        const double m = static_cast<double>(n);
        cells.push_back({nearest(offset(dx, k, m) + static_cast<double>(from.x)),
                         nearest(offset(dy, k, m) + static_cast<double>(from.y))});
    }
    return cells;
}

}  // namespace

std::vector<engine::Cell> paintLine(engine::Cell from, engine::Cell to) {
    return line(from, to, [](double delta, double k, double m) { return k / m * delta; });
}

std::vector<engine::Cell> selectLine(engine::Cell from, engine::Cell to) {
    return line(from, to, [](double delta, double k, double m) { return delta * k / m; });
}

}  // namespace diveved::canvas
