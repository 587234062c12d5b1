// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LocalStep.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/FlatTileIndex.h"
#include "engine/GridTiles.h"
#include "engine/PlaneTiles.h"
#include "engine/TileKernel.h"

namespace diveved::engine {

namespace {
struct Update {
    TileKey key;
    Tile tile;
};

// A tile is dead when every one of its row words is zero.
bool isDead(const Tile& tile) {
    return std::all_of(tile.begin(), tile.end(), [](uint64_t row) { return row == 0; });
}

// The new state of every tile next to a change that differs from its state now.
std::vector<Update> changedTiles(const PlaneTiles& plane, const std::vector<TileKey>& changes,
                                 const step_kernel::CompiledRule& rule) {
    const TileKernel& kernel = tileKernel();
    // The seen index is sized for up to nine neighbours per change. It makes sure a tile next to
    // several changes is stepped only once.
    FlatTileIndex<bool> seen(changes.size() * 9);
    std::vector<Update> updates;
    TilesAround around;
    Tile next;
    for (const TileKey& change : changes) {
        for (int i = 0; i < 9; ++i) {
            // The 3 × 3 block around each changed tile: i = 0 gives (-1, -1), i = 4 the tile
            // itself, i = 8 gives (1, 1).
            const int dx = i % 3 - 1, dy = i / 3 - 1;
            if (!inPlane(change, dx, dy)) continue;
            const TileKey key{change.tx + dx, change.ty + dy};
            if (!seen.insert(key, true)) continue;
            bool anyAlive = false;
            for (int k = 0; k < 9; ++k) {
                around[k] = &plane.at(key, k % 3 - 1, k / 3 - 1);
                // When every tile around is the shared dead tile, the tile stays dead and is not
                // stepped.
                anyAlive = anyAlive || around[k] != &deadTile;
            }
            // Only tiles whose step reports a change are recorded.
            if (anyAlive && !kernel.step(around, 0xFF, rule, next).unchanged)
                updates.push_back({key, next});
        }
    }
    return updates;
}
}  // namespace

bool stepAroundChanges(LifeEngine& board, const StepMemo& memo,
                       const step_kernel::CompiledRule& rule) {
    // Returns false, leaving the step to the caller, when there is no list of changed tiles or
    // when the changes times localStepShare exceed the live tiles. Otherwise only tiles next to
    // the last step's changes are stepped.
    if (!memo.changedTiles || memo.changedTiles->size() * localStepShare > memo.liveTiles)
        return false;
    const PlaneTiles plane(board.cells, board.outside, &memo.windowTiles);
    const std::vector<Update> updates = changedTiles(plane, *memo.changedTiles, rule);

    auto next = std::make_shared<StepMemo>();
    next->previousGrid = board.cells;
    next->previousOutside = board.outside;
    next->survivalMin = board.survivalMin;
    next->survivalMax = board.survivalMax;
    next->birthCount = board.birthCount;
    next->liveTiles = memo.liveTiles;
    // For a later full step, whose plane may have the tiles of one of them again.
    next->layout = memo.layout;
    next->earlierLayout = memo.earlierLayout;
    next->changedTiles.emplace();
    TileMap window = memo.windowTiles;
    CellSet outside = board.outside;
    bool gridChanged = false;
    for (const Update& update : updates) {
        const bool dead = isDead(update.tile);
        // The live-tile count gains one for each updated tile that is now live and loses one for
        // each updated tile that existed in the plane. For example, an existing tile that dies
        // nets -1.
        next->liveTiles += (dead ? 0 : 1);
        next->liveTiles -= (plane.find(update.key) ? 1 : 0);
        next->changedTiles->push_back(update.key);
        // Tiles that do not overlap the grid are written straight into the off-grid set.
        if (!plane.overGrid(update.key)) {
            outside.assignTile(update.key, update.tile);
            continue;
        }
        gridChanged = true;
        // The window holds the tiles that overlap the grid: a dead tile is removed, and a live one
        // is replaced or added.
        const auto found = window.find(update.key);
        if (found != window.end()) {
            if (dead) {
                window.erase(found);
            } else {
                found->second = update.tile;
            }
        } else if (!dead) {
            window.add(update.key) = update.tile;
        }
    }
    if (gridChanged) {
        // The grid's cells move into a new grid, and the cells beyond it that share its
        // tiles stay behind in the copy.
        TileMap beyond = window;
        board.cells = takeGridFromTiles(board.cols, board.rows, beyond);
        for (const Update& update : updates) {
            if (!plane.overGrid(update.key)) continue;
            const Tile* left = beyond.tileAt(update.key);
            outside.assignTile(update.key, left ? *left : deadTile);
        }
    }
    board.outside = std::move(outside);
    // The board is in equilibrium when this step changed no tile.
    board.equilibrium = updates.empty();
    next->grid = board.cells;
    next->outside = board.outside;
    next->windowTiles = std::move(window);
    next->still = updates.empty();
    // This step's changed tiles are stored in the memo, so the next call steps around them.
    board.stepMemory.memo = std::move(next);
    return true;
}

}  // namespace diveved::engine
