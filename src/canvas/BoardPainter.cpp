// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/BoardPainter.h"

#include <QLineF>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "canvas/CellLayer.h"
#include "engine/PatternRows.h"
#include "engine/RegionCells.h"

namespace diveved::canvas {

namespace {

// Pen widths in points for the grid lines, the outlines of the pending pattern and the bordered
// board, and the keyboard cursor.
constexpr double gridLineWidth = 0.5;
constexpr double outlineWidth = 1.0;
constexpr double cursorWidth = 2.0;

// Carries what every helper of one frame needs; devicePixels is the widget's size in device pixels
// and sizes each CellLayer.
struct Frame {
    QPainter& painter;
    const BoardScene& scene;
    qreal pixelRatio;
    QSize devicePixels;
};

// Rounds a coordinate in points to the nearest device pixel boundary. For example, 10.3 at a ratio
// of 2 gives round(20.6) = 21, then 10.5. With antialiasing off, this keeps each line on whole
// device pixels.
qreal snap(qreal points, qreal pixelRatio) {
    return std::round(points * pixelRatio) / pixelRatio;
}

// The board in widget points: it starts at the viewport origin and spans cols × scale by rows ×
// scale. For example, 100 columns at scale 4 give 400 points.
QRectF boardRect(const BoardScene& scene) {
    const Viewport& v = scene.viewport;
    return {v.origin, QSizeF(static_cast<double>(scene.engine.cols) * v.scale,
                             static_cast<double>(scene.engine.rows) * v.scale)};
}

// The columns and rows whose edges are visited: what is in view, and on a bordered board
// only what the board has.
CellBox visitedRange(const BoardScene& scene) {
    const engine::CellRegion v = scene.viewport.visibleRegion();
    // One column and one row more than the visible region, so that the far edge of a partly shown
    // cell still gets its line.
    CellBox range{v.x, v.y, v.x + v.width + 1, v.y + v.height + 1};
    // An unbordered board has no edge, so the range may run into negative cells.
    if (!scene.engine.borders) return range;
    // Edges of a bordered board run from 0 to cols and from 0 to rows. When the view lies wholly
    // off the board, a minimum can end up above its maximum, and paintGrid tests for that.
    return {std::max<int64_t>(range.minX, 0), std::max<int64_t>(range.minY, 0),
            std::min(range.maxX, scene.engine.cols), std::min(range.maxY, scene.engine.rows)};
}

void paintGrid(const Frame& f, const CellBox& range) {
    const BoardScene& s = f.scene;
    const Viewport& v = s.viewport;
    // No lines when the grid is switched off, when cells are smaller than gridMinScale points, or
    // when clamping has left an empty range.
    if (!s.grid || v.scale < gridMinScale || range.minX > range.maxX || range.minY > range.maxY)
        return;
    // Lines cross the whole widget, except on a bordered board, where they stop at the part of the
    // board inside the widget.
    double top = 0.0, bottom = v.size.height(), left = 0.0, right = v.size.width();
    if (s.engine.borders) {
        const QRectF board = boardRect(s);
        top = std::max(board.top(), 0.0);
        bottom = std::min(v.size.height(), board.bottom());
        left = std::max(board.left(), 0.0);
        right = std::min(v.size.width(), board.right());
    }
    std::vector<QLineF> lines;
    // Vertical lines come to maxX − minX + 1 and horizontal lines to maxY − minY + 1, which gives
    // the +2.
    lines.reserve(static_cast<size_t>(range.maxX - range.minX + range.maxY - range.minY + 2));
    for (int64_t x = range.minX; x <= range.maxX; ++x) {
        // Each line is snapped separately from its own cell index, so that a line's position does
        // not depend on the lines before it.
        const double at = snap(v.origin.x() + v.scale * static_cast<double>(x), f.pixelRatio);
        lines.emplace_back(at, top, at, bottom);
    }
    for (int64_t y = range.minY; y <= range.maxY; ++y) {
        const double at = snap(v.origin.y() + v.scale * static_cast<double>(y), f.pixelRatio);
        lines.emplace_back(left, at, right, at);
    }
    f.painter.setPen(QPen(s.colors.grid, gridLineWidth));
    // All lines go out in one call with one pen.
    f.painter.drawLines(lines.data(), static_cast<int>(lines.size()));
}

// The inset square of a cell, from edges computed the same way for every cell so that
// neighbours share them exactly.
void fillCell(CellLayer& layer, const Viewport& v, engine::Cell cell) {
    // From insetMinScale up, each side moves in one point. At scale 10, a 10-point cell then fills
    // an 8-point square.
    const double inset = v.scale >= insetMinScale ? 1.0 : 0.0;
    const double x = static_cast<double>(cell.x), y = static_cast<double>(cell.y);
    // The edges come from x × scale and (x + 1) × scale. The right edge of cell x is therefore the
    // same double as the left edge of cell x + 1, and after rounding both land on one device
    // pixel.
    layer.fill(v.origin.x() + x * v.scale + inset, v.origin.y() + y * v.scale + inset,
               v.origin.x() + (x + 1.0) * v.scale - inset,
               v.origin.y() + (y + 1.0) * v.scale - inset);
}

void paintCells(const Frame& f, const engine::BitGrid& grid, const engine::CellSet& beyond,
                QColor color, qreal opacity) {
    const Viewport& v = f.scene.viewport;
    const engine::CellRegion view = v.visibleRegion();
    CellLayer layer(f.devicePixels, f.pixelRatio, color);
    // The box is one cell wider and taller than the view, so that partly shown cells at the far
    // sides are filled. The grid cells and the cells beyond it are both visited.
    engine::forEachCellIn(grid, beyond, {view.x, view.y, view.width + 1, view.height + 1},
                          [&](int64_t x, int64_t y) {
                              fillCell(layer, v, {x, y});
                          });
    // The whole layer is composited once at the given opacity: live cells at 1.0, the selection at
    // selectionOpacity over them.
    layer.paintOnto(f.painter, opacity);
}

void paintPreview(const Frame& f) {
    const BoardScene& s = f.scene;
    const Viewport& v = s.viewport;
    // Called only when pending is set.
    const std::vector<std::string>& rows = *s.pending;
    const int64_t width = engine::patternWidth(rows);
    const int64_t height = static_cast<int64_t>(rows.size());
    // For example, a 5 × 3 pattern centred on (20, 10) starts at (18, 9).
    const engine::Cell corner = patternCorner(s.pointer, width, height);
    CellLayer layer(f.devicePixels, f.pixelRatio, s.colors.preview);
    for (int64_t r = 0; r < height; ++r) {
        const int64_t y = corner.y + r;
        engine::forEachCharacter(rows[static_cast<size_t>(r)], [&](int64_t c, bool live) {
            // Live characters that fall off a bordered board are skipped, while the outline below
            // still shows the pattern's full extent.
            if (live && s.engine.valid(corner.x + c, y)) fillCell(layer, v, {corner.x + c, y});
        });
    }
    layer.paintOnto(f.painter, previewOpacity);
    // Covers all width × height cells of the pattern, including rows shorter than the widest one.
    const QRectF outline(v.origin.x() + v.scale * static_cast<double>(corner.x),
                         v.origin.y() + v.scale * static_cast<double>(corner.y),
                         v.scale * static_cast<double>(width),
                         v.scale * static_cast<double>(height));
    f.painter.setPen(QPen(s.colors.preview, outlineWidth));
    f.painter.drawRect(snappedToDevice(outline, f.pixelRatio));
}

}  // namespace

QRectF insetCellRect(const Viewport& viewport, engine::Cell cell) {
    // Same inset rule as fillCell, applied to the viewport's own cell rectangle for outlines.
    const double inset = viewport.scale >= insetMinScale ? 1.0 : 0.0;
    return viewport.cellRect(cell).adjusted(inset, inset, -inset, -inset);
}

engine::Cell patternCorner(engine::Cell center, int64_t width, int64_t height) {
    // Integer division truncates. For a width of 4, the corner is center.x − 2, so the centre cell
    // is the third column.
    return {center.x - width / 2, center.y - height / 2};
}

void paintBoard(QPainter& painter, const BoardScene& scene) {
    const qreal pixelRatio = painter.device()->devicePixelRatioF();
    const QSizeF size = scene.viewport.size;
    // Rounded up so that a fractional last device pixel is still covered. For example, 100.5
    // points at ratio 2 give 201 pixels.
    const Frame f{painter, scene, pixelRatio,
                  QSize(static_cast<int>(std::ceil(size.width() * pixelRatio)),
                        static_cast<int>(std::ceil(size.height() * pixelRatio)))};
    const engine::LifeEngine& engine = scene.engine;
    // save and restore keep the render hints, pen and brush from reaching the caller's painter.
    painter.save();
    // Antialiasing is off so that lines snapped to device pixels stay one pixel sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Without a brush, the drawRect calls below draw outlines only.
    painter.setBrush(Qt::NoBrush);
    // Every point of the widget is painted over at the start of each frame.
    painter.fillRect(QRectF(QPointF(0, 0), size), scene.colors.background);
    paintGrid(f, visitedRange(scene));
    // The order matters: the selection tint goes on top of live cells, and the pattern preview,
    // board edge and cursor go on top of both.
    paintCells(f, engine.cells, engine.outside, scene.colors.alive, 1.0);
    paintCells(f, engine.selected, engine.selectedOutside, scene.colors.selection,
               selectionOpacity);
    if (scene.pending) paintPreview(f);
    if (engine.borders) {
        painter.setPen(QPen(scene.colors.muted, outlineWidth));
        painter.drawRect(snappedToDevice(boardRect(scene), pixelRatio));
    }
    if (scene.keyboardCursor) {
        painter.setPen(QPen(scene.colors.cursor, cursorWidth));
        painter.drawRect(snappedToDevice(
            insetCellRect(scene.viewport, {engine.cursorX, engine.cursorY}), pixelRatio));
    }
    painter.restore();
}

}  // namespace diveved::canvas
