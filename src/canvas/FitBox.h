// SPDX-License-Identifier: GPL-3.0-or-later
// What a fit frames: the live cells with a margin around them, or the grid area when
// there are none to frame.
#pragma once

#include "canvas/Viewport.h"
#include "engine/LifeEngine.h"

namespace diveved::canvas {

inline constexpr int64_t fitMargin = 8;

// The bounding box of the live cells grown by fitMargin on every side when `living` is
// set and the board has any; otherwise the grid area.
CellBox fitBox(const engine::LifeEngine& engine, bool living);

}  // namespace diveved::canvas
