// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FiniteAdvance.h"

#include <algorithm>

#include "engine/GridStepper.h"

namespace diveved::engine {

AdvanceEnd advanceFiniteBoard(LifeEngine& board, int64_t generations, AdvanceControl& control) {
    if (generations <= 0) return AdvanceEnd::done;
    const step_kernel::CompiledRule rule(board.survivalMin, board.survivalMax, board.birthCount,
                                         true);
    GridStepper stepper;
    stepper.load(board.cells, board.wrap);
    // Cancellation and progress are looked at between batches of about 4 million cell
    // updates, a millisecond or so.
    const int64_t batch =
        std::max<int64_t>(1, (int64_t{1} << 22) / std::max<int64_t>(1, board.cols * board.rows));
    for (int64_t done = 0; done < generations;) {
        if (control.cancelled.load(std::memory_order_relaxed)) return AdvanceEnd::cancelled;
        const int64_t left = generations - done;
        const int64_t now = stepper.repeating() ? left : std::min(batch, left);
        stepper.advance(now, rule);
        done += now;
        control.reached.store(done, std::memory_order_relaxed);
    }
    BitGrid cells = stepper.grid();
    // A board that did not change keeps its storage, which its history entries share.
    if (!(cells == board.cells)) board.cells = std::move(cells);
    board.equilibrium = stepper.still();
    board.generation += generations;
    return AdvanceEnd::done;
}

}  // namespace diveved::engine
