// SPDX-License-Identifier: GPL-3.0-or-later
// Advancing a board many generations in one go: the work behind step sizes above one
// and jumps to a far generation. It runs on a worker thread, on a copy of the board
// (cheap: cells are shared copy-on-write), and talks to the window's thread only
// through the AdvanceControl both sides hold.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "engine/LifeEngine.h"

namespace diveved::engine {

// How the infinite canvas advances: the stepper, HashLife, or whichever promises to be
// faster (finite boards always step).
enum class AdvanceAlgorithm { automatic, step, hashLife };

struct AdvanceControl {
    std::atomic<bool> cancelled{false};     // set by the caller; the advance stops soon after
    std::atomic<int64_t> reached{0};        // generations advanced so far, for a progress bar
    size_t memoryBudget = size_t{1} << 30;  // bytes the advance's own structures may take
    AdvanceAlgorithm algorithm = AdvanceAlgorithm::automatic;
};

enum class AdvanceEnd { done, cancelled, outOfMemory };

// Advances the board's cells and generation by `generations`, or up to
// LifeEngine::generationLimit if that comes first. The history, seed and population
// record are left to the caller, who decides what one far step means for them.
// Unless it returns done, the board is exactly as it was.
[[nodiscard]] AdvanceEnd advanceGenerations(LifeEngine& board, int64_t generations,
                                            AdvanceControl& control);

// The population `generations` ahead, like advanceGenerations on a copy of the board, but
// without building the cells where HashLife holds them (a gun's stream after 2^30
// generations is 10^8 cells).
struct FarPopulation {
    AdvanceEnd end = AdvanceEnd::done;
    int64_t generation = 0;  // the board's generation after the advance
    int64_t population = 0;  // capped at the largest 64-bit value
};
[[nodiscard]] FarPopulation advancedPopulation(const LifeEngine& board, int64_t generations,
                                               AdvanceControl& control);

}  // namespace diveved::engine
