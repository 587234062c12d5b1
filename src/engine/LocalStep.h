// SPDX-License-Identifier: GPL-3.0-or-later
// The infinite canvas's step where the step before changed little: a tile's next state
// depends only on the tiles around it, so only the tiles next to those that changed in
// the last generation can change in this one. The rest keep their storage: a pattern
// running among a hundred thousand still cells costs what the pattern costs.
#pragma once

#include <cstddef>

#include "engine/LifeEngine.h"
#include "engine/StepKernel.h"
#include "engine/StepMemory.h"

namespace diveved::engine {

// At most one live tile in this many may have changed for the step to go this way: the
// tiles around each change cost more each than the full step's tiles do.
constexpr size_t localStepShare = 16;

// Steps the board by the tiles around the changes `memo` lists, when it lists them and
// they are few enough; `memo` must describe the board. Returns false, with nothing
// done, otherwise.
bool stepAroundChanges(LifeEngine& board, const StepMemo& memo,
                       const step_kernel::CompiledRule& rule);

}  // namespace diveved::engine
