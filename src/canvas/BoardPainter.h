// SPDX-License-Identifier: GPL-3.0-or-later
// Paints one frame of the board: background, grid lines, live cells, selection, the
// preview of a pattern being placed, the edge of a bordered board and the keyboard
// cursor, in that order, each over the ones before. Reads the scene and changes nothing.
#pragma once

#include <QColor>
#include <QPainter>
#include <string>
#include <vector>

#include "canvas/Viewport.h"
#include "engine/Cell.h"
#include "engine/LifeEngine.h"

namespace diveved::canvas {

// The palette entries the board uses, already converted to colours.
struct BoardColors {
    QColor background;
    QColor alive;
    QColor muted;
    QColor grid;
    QColor cursor;
    QColor selection;
    QColor preview;
};

// Everything one frame shows. The references must stay valid while painting.
struct BoardScene {
    const engine::LifeEngine& engine;
    const Viewport& viewport;
    BoardColors colors;
    bool grid = true;
    const std::vector<std::string>* pending = nullptr;  // rows of the pattern being placed
    engine::Cell pointer;                               // the cell the preview is centred on
    bool keyboardCursor = true;
};

inline constexpr double gridMinScale = 5.0;
inline constexpr double insetMinScale = 6.0;
inline constexpr double selectionOpacity = 0.3;
inline constexpr double previewOpacity = 0.65;

void paintBoard(QPainter& painter, const BoardScene& scene);

// The filled square of a cell: one point inside its edges from insetMinScale up, so
// neighbouring cells are told apart; the whole square below that.
QRectF insetCellRect(const Viewport& viewport, engine::Cell cell);

// The top-left cell of a pattern `width` × `height` placed centred on `center`.
engine::Cell patternCorner(engine::Cell center, int64_t width, int64_t height);

}  // namespace diveved::canvas
