// SPDX-License-Identifier: GPL-3.0-or-later
// A small picture of where a board's live cells are: their exact bounding box and a
// coarse occupancy bitmap of it, at most `side` pixels along its longer edge. Built in
// time proportional to the live 64 × 64 tiles (plus the grid), not to the area the cells
// span, so a million cells spread over a billion columns cost no more than a few
// thousand tiles. A plain value; the board overview keeps one and rebuilds it only when
// the board's storage changes.
#pragma once

#include <QImage>
#include <optional>

#include "canvas/Viewport.h"
#include "engine/LifeEngine.h"

namespace diveved::canvas {

struct OverviewMap {
    static constexpr int side = 192;

    std::optional<CellBox> bounds;  // none when nothing lives
    QImage occupancy;  // Format_Alpha8 covering `bounds`: nonzero where some cell lives

    // The map of `engine`'s live cells.
    static OverviewMap of(const engine::LifeEngine& engine);
};

}  // namespace diveved::canvas
