// SPDX-License-Identifier: GPL-3.0-or-later
// The cells a pointer stroke passes over between two events, so a fast drag still
// leaves a continuous line. Painting and selecting round the line's points slightly
// differently (a division before or after the multiplication); both orders are kept
// because they can disagree by one cell exactly where a value falls beside a half.
#pragma once

#include <vector>

#include "engine/Cell.h"

namespace diveved::canvas {

// Points at i / steps of the way, rounded halves away from zero: the painting line.
std::vector<engine::Cell> paintLine(engine::Cell from, engine::Cell to);
// Points at d × i / steps, rounded the same way: the selecting line.
std::vector<engine::Cell> selectLine(engine::Cell from, engine::Cell to);

}  // namespace diveved::canvas
