// The cells a pointer stroke passes over between two events, so a fast drag still
// leaves a continuous line. Painting and selecting round the line's points slightly
// differently (a division before or after the multiplication); both orders are kept
// because they can disagree by one cell exactly where a value falls beside a half.
#pragma once

#include <vector>

#include "engine/Cell.h"

// Points at i / steps of the way, rounded halves away from zero: the painting line.
std::vector<Cell> paintLine(Cell from, Cell to);
// Points at d × i / steps, rounded the same way: the selecting line.
std::vector<Cell> selectLine(Cell from, Cell to);
