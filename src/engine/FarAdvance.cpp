// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FarAdvance.h"

#include <algorithm>

#include "engine/FiniteAdvance.h"
#include "engine/InfiniteAdvance.h"

namespace diveved::engine {

AdvanceEnd advanceGenerations(LifeEngine& board, int64_t generations, AdvanceControl& control) {
    // A board without borders goes entirely to the infinite canvas path.
    if (!board.borders) return advanceInfinite(board, generations, control);
    const int64_t allowed =
        std::clamp<int64_t>(generations, 0, LifeEngine::generationLimit - board.generation);
    return advanceFiniteBoard(board, allowed, control);
}

}  // namespace diveved::engine
