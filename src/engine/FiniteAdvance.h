// SPDX-License-Identifier: GPL-3.0-or-later
// Advancing a finite board (wrapping or not) many generations in one go, on the grid
// stepper: no checkpoint, record or board value per generation.
#pragma once

#include <cstdint>

#include "engine/FarAdvance.h"

namespace diveved::engine {

// Advances the finite board's cells and generation by `generations`, which the caller
// has kept within LifeEngine::generationLimit. Unless it returns done, the board is
// exactly as it was.
[[nodiscard]] AdvanceEnd advanceFiniteBoard(LifeEngine& board, int64_t generations,
                                            AdvanceControl& control);

}  // namespace diveved::engine
