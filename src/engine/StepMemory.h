// SPDX-License-Identifier: GPL-3.0-or-later
// What the infinite canvas's step remembers from one generation to the next, so that
// tiles that repeat with period 1 or 2 (still lifes, blinkers) are copied rather than
// computed. A tile's next state depends only on its neighbourhood; when that
// neighbourhood is the same as two generations ago, the tile's next state is the one it
// had one generation ago.
//
// The memory holds the board it was made for, sharing its storage: any edit of the
// board detaches the board's storage from it, so a memory that no longer describes the
// board is recognised by comparing storage and never used by mistake. It is a cache,
// not part of the board's value: engines compare equal whatever their memories hold.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/BitGrid.h"
#include "engine/CellSet.h"
#include "engine/FlatTileIndex.h"
#include "engine/PlaneLayout.h"

namespace diveved::engine {

struct StepMemo {
    // The board after the remembered step (generation t) and before it (t - 1).
    BitGrid grid;
    CellSet outside;
    BitGrid previousGrid;
    CellSet previousOutside;
    // For each tile, the rows in which generation t differs from generation t - 2;
    // none when that is unknown, and then every row counts as changed.
    std::optional<FlatTileIndex<uint64_t>> changedRows;
    // Steps to go before changes are recorded again (recording is paused while it does
    // not pay off).
    int stepsWithoutTracking = 0;
    // The layouts of the planes that the step stepped (generation t - 1) and the step
    // before it (t - 2), for the next step to reuse when its plane has the same tiles.
    std::shared_ptr<const PlaneLayout> layout;
    std::shared_ptr<const PlaneLayout> earlierLayout;
    // The tiles in which generation t differs from generation t - 1, while they are few
    // beside the live tiles (unknown otherwise), and how many tiles are live at t.
    std::optional<std::vector<TileKey>> changedTiles;
    size_t liveTiles = 0;
    // The tiles over the grid window at generation t, the grid's cells and those beyond
    // it together, for the next step's plane.
    TileMap windowTiles;
    int64_t survivalMin = 0;
    int64_t survivalMax = 0;
    int64_t birthCount = 0;
    // The remembered step changed nothing, so that no later step will: a still life
    // stays still under the same rule.
    bool still = false;
    // Generation t equals generation t - 2, so that the board alternates between the
    // two: each later step takes the board before (previousGrid, previousOutside), which
    // is all that is kept then besides the rule and the layouts.
    bool alternates = false;

    // Whether this memory describes `grid` and `outside` under the given rule.
    bool describes(const BitGrid& board, const CellSet& beyond, int64_t low, int64_t high,
                   int64_t birth) const {
        return board.sharesStorageWith(grid) && beyond.sharesStorageWith(outside) &&
               low == survivalMin && high == survivalMax && birth == birthCount;
    }
};

struct StepMemory {
    std::shared_ptr<const StepMemo> memo;

    friend bool operator==(const StepMemory&, const StepMemory&) { return true; }
};

}  // namespace diveved::engine
