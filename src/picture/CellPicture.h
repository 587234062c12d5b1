// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of a rectangle of the board: an image of exactly its pixels, one square of
// `cellSize` pixels per cell, with grid lines between cells when the style asks for
// them. Only the live cells inside the rectangle are visited, so a picture of a small
// part of a huge board costs what it shows.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

#include "engine/Cell.h"
#include "engine/LifeEngine.h"
#include "picture/PictureStyle.h"

namespace diveved::picture {

// The longest side of a picture, in pixels.
inline constexpr int64_t pictureSideLimit = 16384;

// The picture's colour indices: the image is 8-bit indexed with these colours, the grid
// colour only when it has grid lines.
enum PictureColor : uchar { backgroundIndex = 0, aliveIndex = 1, gridIndex = 2 };

// Why no picture of `region` can be made in `style` (an empty region, or a side past
// pictureSideLimit, with the cell size that would fit); none when it can.
std::optional<QString> pictureRefusal(const engine::CellRegion& region, const PictureStyle& style);

// The picture's size; only for a region that pictureRefusal() accepts.
QSize pictureSize(const engine::CellRegion& region, const PictureStyle& style);

// The picture of `region`; only for a region that pictureRefusal() accepts.
QImage drawCells(const engine::LifeEngine& board, const engine::CellRegion& region,
                 const PictureStyle& style);

// Draws the picture of `region` into `image`, which has its size and format: for
// animations, which draw every frame into the same image.
void redrawCells(QImage& image, const engine::LifeEngine& board, const engine::CellRegion& region,
                 const PictureStyle& style);

// The smallest region holding every live cell, or every selected cell; none when there
// is none.
std::optional<engine::CellRegion> liveBounds(const engine::LifeEngine& board);
std::optional<engine::CellRegion> selectionBounds(const engine::LifeEngine& board);

}  // namespace diveved::picture
