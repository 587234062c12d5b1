// SPDX-License-Identifier: GPL-3.0-or-later
// Where the nine tiles around each live tile of a plane are, as positions in the plane's
// order of tiles. Finding them takes hash lookups for every tile, but the set of live
// tiles often holds still for many generations (a glider stream changes it once every
// few hundred) or alternates between two sets (a blinker across a tile's edge), so the
// step keeps the layouts of its last two steps and takes one again while its keys are
// the same, in the same order.
#pragma once

#include <array>
#include <vector>

#include "engine/NeighbourBits.h"
#include "engine/TileBlocks.h"

namespace diveved::engine {

struct PlaneLayout {
    std::vector<TileKey> keys;
    // The keys, for a quick "no such tile" about the tiles around a dead one.
    NeighbourBits present;
    // The positions of the tiles that may have a live tile beside them, in order; the
    // others have none.
    std::vector<uint32_t> near;
    // For each of those, the positions of the tiles around it row by row, itself in the
    // middle; keys.size() stands for a tile without live cells.
    std::vector<std::array<uint32_t, 9>> aroundNear;

    explicit PlaneLayout(std::vector<TileKey> tileKeys) : keys(std::move(tileKeys)), present(keys) {
        const auto dead = static_cast<uint32_t>(keys.size());
        for (uint32_t p = 0; p < dead; ++p) {
            if (present.mayHaveNeighbour(keys[p])) near.push_back(p);
        }
        // A tile's neighbours have a neighbour too, so the blocks hold every tile that
        // the lookups around the tiles in `near` can find.
        TileBlocks blocks(near.size(), dead);
        for (const uint32_t p : near) blocks.add(keys[p], p);
        aroundNear.resize(near.size());
        for (size_t i = 0; i < near.size(); ++i) blocks.around(keys[near[i]], aroundNear[i]);
    }
};

}  // namespace diveved::engine
