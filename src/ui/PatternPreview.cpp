// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PatternPreview.h"

#include <QPainter>
#include <algorithm>
#include <limits>

#include "engine/PatternRows.h"

namespace diveved::ui {

PatternPreviewLayout PatternPreviewLayout::of(const std::vector<std::string>& rows, QSizeF area) {
    PatternPreviewLayout layout;
    if (rows.empty()) return layout;
    // The pattern is taken as width by height cells, with the width as patternWidth reports it.
    const auto height = static_cast<double>(rows.size());
    const auto width = static_cast<double>(engine::patternWidth(rows));
    // All rows empty: only the height limits the scale.
    const double across =
        width > 0 ? area.width() / width : std::numeric_limits<double>::infinity();
    // The smaller of the two fits makes the whole pattern fit both ways. For example, 10 by 5
    // cells in a 42 by 38 area gives min(4.2, 7.6) = 4.2.
    layout.pitch = std::min(across, area.height() / height);
    // The gap comes off each square, not off the pitch, so cells stay on the grid. A pitch of 4.2
    // gives a side of 3.4. Below a pitch of 1.8 the side stays at 1, and neighbours may touch.
    layout.side = std::max(layout.pitch - gap, smallestSide);
    // Leftover space is split evenly. In the example, 42 − 10 × 4.2 = 0 across, and (38 − 5 × 4.2)
    // / 2 = 8.5 down.
    layout.origin = {(area.width() - width * layout.pitch) / 2,
                     (area.height() - height * layout.pitch) / 2};
    for (size_t r = 0; r < rows.size(); ++r) {
        engine::forEachCharacter(rows[r], [&](int64_t i, bool live) {
            if (!live) return;
            // The squares are in area-local coordinates; drawPatternPreview adds the area's
            // corner.
            const QPointF corner = layout.origin + QPointF(layout.pitch * static_cast<double>(i),
                                                           layout.pitch * static_cast<double>(r));
            layout.cells.emplace_back(corner, QSizeF(layout.side, layout.side));
        });
    }
    return layout;
}

void drawPatternPreview(QPainter& painter, const QRectF& area, const std::vector<std::string>& rows,
                        const QColor& color) {
    const auto layout = PatternPreviewLayout::of(rows, area.size());
    // Saving and restoring hands the caller's pen, brush and render hints back unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    for (const QRectF& cell : layout.cells) {
        painter.drawRoundedRect(cell.translated(area.topLeft()), PatternPreviewLayout::cornerRadius,
                                PatternPreviewLayout::cornerRadius);
    }
    painter.restore();
}

}  // namespace diveved::ui
