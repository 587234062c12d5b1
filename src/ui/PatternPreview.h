// SPDX-License-Identifier: GPL-3.0-or-later
// The thumbnail of a pattern in the pattern list: its live cells scaled to fit the
// area with square cells, centred, with a thin gap between neighbours. The layout is
// pure geometry so it is tested without painting; drawing fills it in one colour on
// whatever lies beneath (the thumbnail is part of its list entry, not a widget).
#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <string>
#include <vector>

class QPainter;

namespace diveved::ui {

struct PatternPreviewLayout {
    static constexpr double gap = 0.8;           // between neighbouring cells
    static constexpr double smallestSide = 1.0;  // no cell is drawn smaller
    static constexpr double cornerRadius = 0.8;

    double pitch = 0;           // distance between the origins of neighbouring cells
    double side = 0;            // side of each drawn square
    QPointF origin;             // top-left corner of the whole pattern
    std::vector<QRectF> cells;  // one square per live cell, in row order

    // No rows give an empty layout: there is nothing to draw.
    static PatternPreviewLayout of(const std::vector<std::string>& rows, QSizeF area);
};

void drawPatternPreview(QPainter& painter, const QRectF& area, const std::vector<std::string>& rows,
                        const QColor& color);

}  // namespace diveved::ui
