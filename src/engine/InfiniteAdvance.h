// SPDX-License-Identifier: GPL-3.0-or-later
// Advancing the infinite canvas many generations: with the stepper, or with HashLife
// where that promises to be faster (AdvanceControl::algorithm). The work behind
// advanceGenerations and advancedPopulation there.
#pragma once

#include <memory>

#include "engine/FarAdvance.h"
#include "engine/HashLife.h"

namespace diveved::engine {

// Advances the infinite canvas as advanceGenerations does. When HashLife finishes the
// advance, the board's generation is the target but its cells are left to `finished`,
// for the caller to store or count; otherwise `finished` stays empty.
[[nodiscard]] AdvanceEnd advanceInfinite(LifeEngine& board, int64_t generations,
                                         AdvanceControl& control,
                                         std::unique_ptr<HashLife>& finished);

// advanceGenerations on the infinite canvas: as above, with HashLife's cells stored on
// the board, or outOfMemory when they could take more than the memory budget.
[[nodiscard]] AdvanceEnd advanceInfinite(LifeEngine& board, int64_t generations,
                                         AdvanceControl& control);

}  // namespace diveved::engine
