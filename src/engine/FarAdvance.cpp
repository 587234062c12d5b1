#include "engine/FarAdvance.h"

#include <algorithm>

#include "engine/InfiniteAdvance.h"

namespace diveved::engine {

AdvanceEnd advanceGenerations(LifeEngine& board, int64_t generations, AdvanceControl& control) {
    if (!board.borders) return advanceInfinite(board, generations, control);
    const int64_t target =
        board.generation +
        std::clamp<int64_t>(generations, 0, LifeEngine::generationLimit - board.generation);
    const BitGrid cells = board.cells;
    const CellSet outside = board.outside;
    const int64_t generation = board.generation;
    while (board.generation < target) {
        if (control.cancelled.load(std::memory_order_relaxed)) {
            board.cells = cells;
            board.outside = outside;
            board.generation = generation;
            return AdvanceEnd::cancelled;
        }
        board.stepCells();
        control.reached.store(board.generation - generation, std::memory_order_relaxed);
    }
    return AdvanceEnd::done;
}

}  // namespace diveved::engine
