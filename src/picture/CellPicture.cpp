// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/CellPicture.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/RegionCells.h"

namespace diveved::picture {

namespace {

// Grid lines are drawn at half strength over the background, as the board's half-pixel
// lines look: at full strength they would be as heavy as the cells.
QRgb gridLineColor(const PictureStyle& style) {
    // Rounds the midpoint up, channel by channel: a background of 0 and a grid of 255 give (0 +
    // 255 + 1) / 2 = 128.
    const auto half = [](int a, int b) { return (a + b + 1) / 2; };
    return qRgb(half(qRed(style.background), qRed(style.grid)),
                half(qGreen(style.background), qGreen(style.grid)),
                half(qBlue(style.background), qBlue(style.grid)));
}

// Pixels along one side: a square per cell, and one more for the closing grid line.
int64_t pixelsAcross(int64_t cells, const PictureStyle& style) {
    // A side over the limit in cells is over it in pixels too, since a cell is at least one pixel,
    // so the limit plus one is returned before the multiplication could overflow.
    if (cells > pictureSideLimit) return pictureSideLimit + 1;  // past the limit either way
    // With grid lines, 10 cells of 8 pixels give 80 pixels plus the closing line, 81.
    return cells * style.cellSize + (style.drawsGrid() ? 1 : 0);
}

// The smallest and largest cell seen, as a region.
struct Bounds {
    // The bounds start inverted so that the first add() sets all four; left still greater than
    // right means nothing was added.
    int64_t left = std::numeric_limits<int64_t>::max();
    int64_t top = std::numeric_limits<int64_t>::max();
    int64_t right = std::numeric_limits<int64_t>::min();
    int64_t bottom = std::numeric_limits<int64_t>::min();

    void add(int64_t x, int64_t y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    std::optional<engine::CellRegion> region() const {
        if (left > right) return std::nullopt;
        return engine::CellRegion{left, top, span(left, right), span(top, bottom)};
    }
    // Cells from `first` to `last`, saturated where the plane's whole width would not fit.
    static int64_t span(int64_t first, int64_t last) {
        // The difference is taken unsigned so that cells at opposite ends of the plane cannot
        // overflow; for example first -2 and last 3 differ by 5, giving 6 cells.
        const uint64_t cells = uint64_t(last) - uint64_t(first);
        return cells >= uint64_t(std::numeric_limits<int64_t>::max())
                   ? std::numeric_limits<int64_t>::max()
                   : int64_t(cells + 1);
    }
};

// Visits every cell of both the grid and the set beyond it, so the cost grows with the number of
// cells, not with the area they span.
std::optional<engine::CellRegion> boundsOf(const engine::BitGrid& grid,
                                           const engine::CellSet& beyond) {
    Bounds bounds;
    grid.forEach([&](int64_t x, int64_t y) { bounds.add(x, y); });
    beyond.forEach([&](const engine::Cell& cell) { bounds.add(cell.x, cell.y); });
    return bounds.region();
}

}  // namespace

std::optional<QString> pictureRefusal(const engine::CellRegion& region, const PictureStyle& style) {
    if (region.width <= 0 || region.height <= 0)
        return QCoreApplication::translate("Picture", "There is nothing to show in this region.");
    const int64_t width = pixelsAcross(region.width, style);
    const int64_t height = pixelsAcross(region.height, style);
    if (width <= pictureSideLimit && height <= pictureSideLimit) return std::nullopt;
    // The longest side decides the cell size that would fit: with grid lines and 2000 cells,
    // (16384 - 1) / 2000 = 8 pixels.
    const int64_t cells = std::max(region.width, region.height);
    const int64_t fitting = (pictureSideLimit - (style.drawsGrid() ? 1 : 0)) / cells;
    const QString size = QCoreApplication::translate(
                             "Picture", "The image would be larger than %1 pixels on a side.")
                             .arg(pictureSideLimit);
    // A fitting size of 0 means not even one pixel per cell fits, so only a smaller region can
    // help.
    if (fitting >= PictureStyle::smallestCell)
        return size + u' ' +
               QCoreApplication::translate("Picture", "Choose a cell size of %1 or less.")
                   .arg(std::min<int64_t>(fitting, style.cellSize - 1));
    return size + u' ' +
           QCoreApplication::translate(
               "Picture", "Even a cell size of 1 is too large: choose a smaller region.");
}

QSize pictureSize(const engine::CellRegion& region, const PictureStyle& style) {
    // The narrowing to int holds only because an accepted region keeps each side within
    // pictureSideLimit.
    return {int(pixelsAcross(region.width, style)), int(pixelsAcross(region.height, style))};
}

QImage drawCells(const engine::LifeEngine& board, const engine::CellRegion& region,
                 const PictureStyle& style) {
    QImage image(pictureSize(region, style), QImage::Format_Indexed8);
    // The table's order gives the PictureColor indices: background 0, alive 1, and grid 2 only
    // when lines are drawn.
    QList<QRgb> colors{style.background, style.alive};
    if (style.drawsGrid()) colors.append(gridLineColor(style));
    image.setColorTable(colors);
    redrawCells(image, board, region, style);
    return image;
}

void redrawCells(QImage& image, const engine::LifeEngine& board, const engine::CellRegion& region,
                 const PictureStyle& style) {
    const int cell = style.cellSize;
    const bool grid = style.drawsGrid();
    // Filling first clears the previous frame when an animation draws into the same image again.
    image.fill(backgroundIndex);
    uchar* pixels = image.bits();
    const qsizetype stride = image.bytesPerLine();
    if (grid) {
        for (int y = 0; y < image.height(); ++y) {
            uchar* line = pixels + y * stride;
            // Rows on a multiple of the cell size are whole grid lines; the other rows get a line
            // pixel at each multiple, including the closing column at width - 1.
            if (y % cell == 0) {
                std::memset(line, gridIndex, size_t(image.width()));
                continue;
            }
            for (int x = 0; x < image.width(); x += cell) line[x] = gridIndex;
        }
    }
    // With grid lines a cell's square starts after its line.
    const int inset = grid ? 1 : 0;
    // With an 8-pixel cell and grid lines, the line takes pixel 0 and the live square fills pixels
    // 1 to 7.
    const int side = cell - inset;
    forEachCellIn(board.cells, board.outside, region, [&](int64_t x, int64_t y) {
        // Only cells inside the region are visited, so the offset from region.x is between 0 and
        // the width, and the int conversion cannot lose it.
        const int left = int(x - region.x) * cell + inset;
        const int top = int(y - region.y) * cell + inset;
        for (int row = top; row < top + side; ++row)
            std::memset(pixels + row * stride + left, aliveIndex, size_t(side));
    });
}

std::optional<engine::CellRegion> liveBounds(const engine::LifeEngine& board) {
    return boundsOf(board.cells, board.outside);
}

std::optional<engine::CellRegion> selectionBounds(const engine::LifeEngine& board) {
    return boundsOf(board.selected, board.selectedOutside);
}

}  // namespace diveved::picture
