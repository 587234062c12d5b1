// SPDX-License-Identifier: GPL-3.0-or-later
// Computing the next state of one 64 × 64 tile, the inner work of the infinite canvas's
// step. There are two builds of it with the same results: a portable one, and one on
// 512-bit vectors, eight rows at a time, for processors with AVX-512 (with its byte and
// word masks and its vector population count). The step takes the best one the
// processor runs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/StepKernel.h"
#include "engine/TileKey.h"

namespace diveved::engine {

// Where a tile's live cells are, by row (bit r for row r): the rows with any live cell,
// and those whose west or east edge cell is alive.
struct TileOutline {
    uint64_t rows = 0;
    uint64_t westEdge = 0;
    uint64_t eastEdge = 0;
};

// The nine tiles around a tile row by row, itself in the middle.
using TilesAround = std::array<const Tile*, 9>;

// What stepping a tile gives besides its new rows.
struct TileStepResult {
    int64_t population = 0;
    bool unchanged = false;  // the new rows equal the old ones
};

struct TileKernel {
    // The outlines of `count` tiles, into `outlines`.
    void (*outline)(const Tile* const* tiles, size_t count, TileOutline* outlines);
    // Writes the next state of the tile in the middle of `around` into `out`, computing
    // only the groups of eight rows set in `groups` (bit g for rows 8g .. 8g + 7); the
    // rows of the other groups are dead.
    TileStepResult (*step)(const TilesAround& around, unsigned groups,
                           const step_kernel::CompiledRule& rule, Tile& out);
    // Writes `state` into `out`, for a tile whose next state is known without computing
    // it; `now` is the tile's current state.
    TileStepResult (*copy)(const Tile& state, const Tile& now, Tile& out);
};

// Runs on any x86-64 processor, in clones for AVX2 and AVX-512 picked at start-up.
extern const TileKernel portableTileKernel;

// The kernel on 512-bit vectors, or null where the processor cannot run it.
const TileKernel* vectorTileKernel();

// The fastest kernel this processor runs.
const TileKernel& tileKernel();

}  // namespace diveved::engine
