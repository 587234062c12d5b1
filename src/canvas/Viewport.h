// SPDX-License-Identifier: GPL-3.0-or-later
// The mapping between view points and board cells: `scale` points per cell and the view
// position `origin` of cell (0, 0)'s top-left corner, in a view of `size` points. A plain
// value owned by the board view, with every way the mapping changes (zoom, fit, resize,
// keeping the cursor in view), so all of it can be tested without a window.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <optional>

#include "engine/Cell.h"

namespace diveved::canvas {

// Cells minX…maxX by minY…maxY, both ends included.
struct CellBox {
    int64_t minX = 0;
    int64_t minY = 0;
    int64_t maxX = 0;
    int64_t maxY = 0;

    friend bool operator==(const CellBox&, const CellBox&) = default;
};

struct Viewport {
    static constexpr double defaultScale = 12.0;  // shown as 100 %
    static constexpr double minScale = 2.0;
    static constexpr double maxScale = 48.0;
    static constexpr double maxFitScale = 28.0;
    static constexpr double zoomInFactor = 1.2;
    static constexpr double zoomOutFactor = 0.8333333333333334;  // 1 / 1.2

    double scale = defaultScale;
    QPointF origin;
    QSizeF size;

    // Commands.
    // Scales by `factor` within minScale…maxScale, keeping the board point under `at`
    // (the view's centre when none) where it is.
    void zoom(double factor, std::optional<QPointF> at = std::nullopt);
    // Centres `box`; at the default scale, or the largest that shows the whole box
    // within minScale…maxFitScale.
    void fit(const CellBox& box, bool defaultZoom);
    // Takes the new view size, keeping the board centred.
    void resize(QSizeF newSize);
    void panBy(QPointF delta) { origin += delta; }
    // Re-centres an axis when the centre of `cell` comes within one cell of that edge.
    void keepInView(engine::Cell cell);

    // Queries.
    engine::Cell cellAt(QPointF point) const;
    QRectF cellRect(engine::Cell cell) const;
    engine::CellRegion visibleRegion() const;
    QPointF center() const { return {size.width() * 0.5, size.height() * 0.5}; }
    QString zoomLabel() const;

    friend bool operator==(const Viewport&, const Viewport&) = default;
};

}  // namespace diveved::canvas
