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

// The groups of eight rows of a tile that may hold live cells next generation: those
// with a live cell in the tile or beside it in the row above, the row itself or the row
// below. `around` holds the outlines of the nine tiles around the tile.
inline unsigned groupsToCompute(const std::array<const TileOutline*, 9>& around) {
    const uint64_t level = around[3]->eastEdge | around[4]->rows | around[5]->westEdge;
    const uint64_t above = (around[0]->eastEdge | around[1]->rows | around[2]->westEdge) >> 63;
    const uint64_t below = (around[6]->eastEdge | around[7]->rows | around[8]->westEdge) << 63;
    uint64_t rows = level | level << 1 | level >> 1 | above | below;
    // Folds each group's eight bits into its lowest, then gathers those into one byte:
    // the product moves bit 8g to bit 56 + g, with no carries into the top byte.
    rows |= rows >> 4;
    rows |= rows >> 2;
    rows |= rows >> 1;
    return static_cast<unsigned>(((rows & 0x0101010101010101) * 0x0102040810204080) >> 56);
}

// Runs on any x86-64 processor, in clones for AVX2 and AVX-512 picked at start-up.
extern const TileKernel portableTileKernel;

// The kernel on 512-bit vectors, or null where the processor cannot run it.
const TileKernel* vectorTileKernel();

// The fastest kernel this processor runs.
const TileKernel& tileKernel();

}  // namespace diveved::engine
