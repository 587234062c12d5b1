// SPDX-License-Identifier: GPL-3.0-or-later
// How a picture of the board looks: pixels per cell, grid lines, and the three theme
// colours it is painted in. A plain value that the caller fills from its palette.
#pragma once

#include <QRgb>

namespace diveved::picture {

struct PictureStyle {
    static constexpr int smallestCell = 1;
    static constexpr int largestCell = 32;
    // As on the board, grid lines are left out where cells are too small for them to
    // leave room for the cells.
    static constexpr int smallestGridCell = 5;

    int cellSize = 8;  // pixels across one cell, smallestCell to largestCell
    bool gridLines = false;
    QRgb background = qRgb(0, 0, 0);
    QRgb alive = qRgb(255, 255, 255);
    QRgb grid = qRgb(255, 255, 255);

    // Whether the picture has grid lines: asked for, and room for them.
    bool drawsGrid() const { return gridLines && cellSize >= smallestGridCell; }
};

}  // namespace diveved::picture
