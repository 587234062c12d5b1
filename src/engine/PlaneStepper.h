// SPDX-License-Identifier: GPL-3.0-or-later
// Steps the infinite canvas's plane many generations in a row, for advances that need
// only the last of them: no board, snapshot or record per generation.
//
// Each 64 × 64 tile keeps its state of the last two generations, one per parity, and
// links to the tiles beside it. A tile whose neighbourhood is the same as two
// generations ago would come out as it was one generation ago, which is what its other
// buffer already holds: it sleeps, at no cost at all. So still lifes, blinkers and the
// other period-two debris a soup settles into cost nothing, and only what keeps
// changing (gliders, longer oscillators, the soup while it is chaotic) is computed.
// Tiles are added where changes reach their edge and dropped once dead in both
// generations.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/BitGrid.h"
#include "engine/CellSet.h"
#include "engine/FlatTileIndex.h"
#include "engine/StepKernel.h"
#include "engine/TileKernel.h"

namespace diveved::engine {

class PlaneStepper {
public:
    // A rule of the family with birth at one count or more.
    PlaneStepper(int64_t survivalMin, int64_t survivalMax, int64_t birthCount);

    // Takes the live cells of the grid window and beyond.
    void load(const BitGrid& grid, const CellSet& outside);
    // One generation.
    void step();
    // Whether every tile sleeps: from here on the plane repeats every two generations.
    bool asleep() const { return awake_.empty() && fullSteps_ == 0; }
    // Whether the last step left every cell as it was.
    bool lastStepUnchanged() const;
    // The live cells: inside the cols × rows grid window into `grid`, the rest into
    // `outside`.
    void store(int64_t cols, int64_t rows, BitGrid& grid, CellSet& outside) const;

    // About how many bytes the stepper takes for a plane of this many live tiles, with
    // room for as many tiles again beside them.
    static size_t bytesFor(size_t tiles) { return 2 * tiles * (sizeof(Slot) + sizeof(States)); }

private:
    static constexpr uint32_t none = UINT32_MAX;

    // What the step walks for every tile, kept apart from the tiles' rows so that
    // finding which tiles to wake touches one cache line per tile.
    struct Slot {
        TileKey key;
        uint32_t around[9];  // the slots beside it row by row, itself in the middle
        // Where the tile differs from two generations ago: bit i when it does next to the
        // tile at position i of `around` (bit 4: anywhere).
        uint16_t changes = 0;
        bool awake = false;  // to be computed in the coming step
        bool used = false;   // false while on the free list
    };
    // The state of the last generation of each parity, and where its live cells are.
    struct States {
        Tile tile[2];
        TileOutline outline[2];
    };

    uint32_t add(const TileKey& key);
    void remove(uint32_t slot);
    void wake(uint32_t slot);
    void wakeAround(uint32_t slot);

    step_kernel::CompiledRule rule_;
    std::vector<Slot> slots_;
    std::vector<States> states_;  // by slot
    std::vector<uint32_t> free_;
    FlatTileIndex<uint32_t> index_;
    std::vector<uint32_t> awake_;    // the slots to compute in the coming step
    std::vector<uint32_t> stepped_;  // the slots computed in the last step
    int parity_ = 0;                 // the buffer that holds the current generation
    // Steps left that must compute every tile: the first two, while the states of two
    // generations back are not known.
    int fullSteps_ = 0;
};

}  // namespace diveved::engine
