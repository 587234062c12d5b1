// SPDX-License-Identifier: GPL-3.0-or-later
// Tile positions grouped into blocks of 8 × 8 tile keys. The nine tiles around a tile
// lie in one to four blocks, so finding them takes at most four lookups rather than
// nine, and only one for the tiles inside a block.
#pragma once

#include <array>
#include <vector>

#include "engine/FlatTileIndex.h"

namespace diveved::engine {

class TileBlocks {
public:
    // `absent` stands for every key without a tile, on the plane or beyond it (no tile
    // key lies beyond it, so nothing is ever found there).
    TileBlocks(size_t expectedTiles, uint32_t absent) : index_(expectedTiles / 4) {
        blocks_.reserve(expectedTiles / 4);
        absentBlock_.fill(absent);
    }

    void add(const TileKey& key, uint32_t position) {
        const TileKey block = blockOf(key);
        uint32_t found = index_.find(block, noBlock);
        if (found == noBlock) {
            found = static_cast<uint32_t>(blocks_.size());
            index_.insert(block, found);
            blocks_.push_back(absentBlock_);
        }
        blocks_[found][slotOf(key)] = position;
    }

    // Fills `result` with the positions of the nine tiles around `key`, row by row with
    // itself in the middle. Tile keys span only 1/64 of the 64-bit range, so the keys of
    // neighbours beyond the plane's edge do not overflow; no tile has them.
    void around(const TileKey& key, std::array<uint32_t, 9>& result) const {
        const TileKey home = blockOf(key);
        const Block& homeBlock = blockAt(home);
        const int64_t x = key.tx & 7, y = key.ty & 7;
        if (x >= 1 && x <= 6 && y >= 1 && y <= 6) {
            const size_t s = slotOf(key);
            result = {homeBlock[s - 9], homeBlock[s - 8], homeBlock[s - 7],
                      homeBlock[s - 1], homeBlock[s],     homeBlock[s + 1],
                      homeBlock[s + 7], homeBlock[s + 8], homeBlock[s + 9]};
            return;
        }
        // On a block's edge: the blocks met so far, at most four distinct ones.
        TileKey seenKeys[4] = {home};
        const Block* seenBlocks[4] = {&homeBlock};
        int seen = 1;
        for (int i = 0; i < 9; ++i) {
            const TileKey neighbour{key.tx + i % 3 - 1, key.ty + i / 3 - 1};
            const TileKey block = blockOf(neighbour);
            int k = 0;
            while (k < seen && !(seenKeys[k] == block)) ++k;
            if (k == seen) {
                seenKeys[k] = block;
                seenBlocks[k] = &blockAt(block);
                ++seen;
            }
            result[i] = (*seenBlocks[k])[slotOf(neighbour)];
        }
    }

private:
    using Block = std::array<uint32_t, 64>;
    static constexpr uint32_t noBlock = UINT32_MAX;

    static TileKey blockOf(const TileKey& key) { return {key.tx >> 3, key.ty >> 3}; }
    static size_t slotOf(const TileKey& key) {
        return static_cast<size_t>((key.ty & 7) * 8 + (key.tx & 7));
    }

    const Block& blockAt(const TileKey& block) const {
        const uint32_t found = index_.find(block, noBlock);
        return found == noBlock ? absentBlock_ : blocks_[found];
    }

    FlatTileIndex<uint32_t> index_;
    std::vector<Block> blocks_;
    Block absentBlock_;
};

}  // namespace diveved::engine
