// SPDX-License-Identifier: GPL-3.0-or-later
// Where the nine tiles around each live tile of a plane are, as positions in the plane's
// order of tiles. Finding them takes hash lookups for every tile, but the set of live
// tiles often holds still for many generations (a glider stream changes it once every
// few hundred), so the step keeps the layout it used and takes it again while the keys
// are the same, in the same order.
#pragma once

#include <array>
#include <vector>

#include "engine/TileBlocks.h"

namespace diveved::engine {

struct PlaneLayout {
    std::vector<TileKey> keys;
    // For each tile, the positions of the tiles around it row by row, itself in the
    // middle; keys.size() stands for a tile without live cells.
    std::vector<std::array<uint32_t, 9>> around;

    explicit PlaneLayout(std::vector<TileKey> tileKeys)
        : keys(std::move(tileKeys)), around(keys.size()) {
        const auto dead = static_cast<uint32_t>(keys.size());
        TileBlocks blocks(keys.size(), dead);
        for (uint32_t p = 0; p < dead; ++p) blocks.add(keys[p], p);
        for (uint32_t p = 0; p < dead; ++p) blocks.around(keys[p], around[p]);
    }
};

}  // namespace diveved::engine
