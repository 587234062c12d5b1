// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/Viewport.h"

#include <algorithm>
#include <cmath>

namespace diveved::canvas {

namespace {

// Cell coordinates are 64-bit, but a view point far enough away would not fit one; keep
// the conversion defined instead of letting it overflow.
int64_t floorToCell(double value) {
    // Floors, then clamps to ±2^62 before the cast, so the cast to int64_t stays in range. 2^62 is
    // exact in a double and well inside int64_t. A point 1e30 points away gives floor 1e30,
    // clamped to 2^62.
    constexpr double limit = 4611686018427387904.0;  // 2^62
    return static_cast<int64_t>(std::clamp(std::floor(value), -limit, limit));
}

// Same bound as floorToCell, but rounds up; visibleRegion uses it to count the cells that cover a
// length.
int64_t ceilToCount(double value) {
    constexpr double limit = 4611686018427387904.0;
    return static_cast<int64_t>(std::clamp(std::ceil(value), -limit, limit));
}

}  // namespace

// A board point b shows at origin + b × scale. Keeping p fixed means the new origin is p − (p −
// origin) × ratio. Example: scale 12 and factor 1.2 give 14.4, ratio 1.2. At maxScale 48, factor
// 1.2 clamps to 48, ratio 1, and the origin stays put.
void Viewport::zoom(double factor, std::optional<QPointF> at) {
    const QPointF p = at.value_or(center());
    const double newScale = std::min(std::max(factor * scale, minScale), maxScale);
    const double ratio = newScale / scale;
    origin = QPointF(p.x() - (p.x() - origin.x()) * ratio, p.y() - (p.y() - origin.y()) * ratio);
    scale = newScale;
}

// Spans are taken in double so that a box from the lowest to the highest int64 column cannot
// overflow. Example: a 100 × 50 box in a 1200 × 600 view fits at min(12, 12) = 12.
void Viewport::fit(const CellBox& box, bool defaultZoom) {
    const double columns = static_cast<double>(box.maxX) - static_cast<double>(box.minX) + 1.0;
    const double rows = static_cast<double>(box.maxY) - static_cast<double>(box.minY) + 1.0;
    if (defaultZoom) {
        scale = defaultScale;
    } else {
        const double fitting = std::min(size.width() / columns, size.height() / rows);
        scale = std::min(std::max(fitting, minScale), maxFitScale);
    }
    // maxX and maxY are inclusive, so the box's middle is (min + max + 1) / 2 cells. Cells 0…9
    // centre at 5. That cell position is put on the view's centre.
    const QPointF mid = center();
    const double middleX =
        (static_cast<double>(box.minX) + static_cast<double>(box.maxX) + 1.0) * 0.5;
    const double middleY =
        (static_cast<double>(box.minY) + static_cast<double>(box.maxY) + 1.0) * 0.5;
    origin = QPointF(mid.x() - middleX * scale, mid.y() - middleY * scale);
}

// Moving the origin by half the size change keeps the board point at the old centre at the new
// centre. Width 800 → 1000 adds 100.
void Viewport::resize(QSizeF newSize) {
    origin +=
        QPointF((newSize.width() - size.width()) * 0.5, (newSize.height() - size.height()) * 0.5);
    size = newSize;
}

// The test is per axis and uses the centre of the cell in view points. An axis is shifted only
// when the centre is within `scale` points of its edges, and then the cell lands on the view
// centre along that axis.
void Viewport::keepInView(engine::Cell cell) {
    const QPointF mid = center();
    const double cx = origin.x() + (static_cast<double>(cell.x) + 0.5) * scale;
    const double cy = origin.y() + (static_cast<double>(cell.y) + 0.5) * scale;
    if (cx < scale || cx > size.width() - scale) origin.rx() += mid.x() - cx;
    if (cy < scale || cy > size.height() - scale) origin.ry() += mid.y() - cy;
}

// Floor, not truncation, so a point just left of or above the origin falls in cell −1, not 0.
engine::Cell Viewport::cellAt(QPointF point) const {
    return {floorToCell((point.x() - origin.x()) / scale),
            floorToCell((point.y() - origin.y()) / scale)};
}

QRectF Viewport::cellRect(engine::Cell cell) const {
    return {origin.x() + static_cast<double>(cell.x) * scale,
            origin.y() + static_cast<double>(cell.y) * scale, scale, scale};
}

// The first cell is the one under view point 0. The counts are at least 1, even for an empty view.
engine::CellRegion Viewport::visibleRegion() const {
    return {floorToCell(-origin.x() / scale), floorToCell(-origin.y() / scale),
            std::max<int64_t>(ceilToCount(size.width() / scale), 1),
            std::max<int64_t>(ceilToCount(size.height() / scale), 1)};
}

// Scale as a percentage of 12 points per cell, truncated: 14.4 shows 120%, 2 shows 16%.
QString Viewport::zoomLabel() const {
    return QString::number(static_cast<int64_t>(std::trunc(scale / 12.0 * 100.0))) + u'%';
}

}  // namespace diveved::canvas
