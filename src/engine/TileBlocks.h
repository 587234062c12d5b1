// Live tiles grouped into blocks of 8 × 8 tile positions. The nine tiles around a tile
// lie in one to four blocks, so finding them takes at most four lookups rather than
// nine: the infinite canvas's step finds them for every tile it computes.
#pragma once

#include <array>
#include <vector>

#include "FlatTileIndex.h"

class TileBlocks {
public:
    explicit TileBlocks(size_t expectedTiles) : index_(expectedTiles / 4) {
        blocks_.reserve(expectedTiles / 4);
    }

    void add(const TileKey& key, const Tile& tile) {
        const TileKey block = blockOf(key);
        uint32_t position = index_.find(block, absent);
        if (position == absent) {
            position = static_cast<uint32_t>(blocks_.size());
            index_.insert(block, position);
            blocks_.emplace_back();  // all null
        }
        blocks_[position][slotOf(key)] = &tile;
    }

    // Fills `result` with the nine tiles around `key`, row by row with itself in the
    // middle; `dead` where a tile holds no live cell or lies beyond the plane.
    void around(const TileKey& key, const Tile& dead, std::array<const Tile*, 9>& result) const {
        // The blocks met so far; at most four distinct ones.
        TileKey seenKeys[4];
        const Block* seenBlocks[4];
        int seen = 0;
        for (int i = 0; i < 9; ++i) {
            const int dx = i % 3 - 1, dy = i / 3 - 1;
            result[i] = &dead;
            if (!inPlane(key, dx, dy)) continue;
            const TileKey neighbour{key.tx + dx, key.ty + dy};
            const TileKey block = blockOf(neighbour);
            int k = 0;
            while (k < seen && !(seenKeys[k] == block)) ++k;
            if (k == seen) {
                const uint32_t position = index_.find(block, absent);
                seenKeys[k] = block;
                seenBlocks[k] = position == absent ? nullptr : &blocks_[position];
                ++seen;
            }
            if (seenBlocks[k] && (*seenBlocks[k])[slotOf(neighbour)])
                result[i] = (*seenBlocks[k])[slotOf(neighbour)];
        }
    }

private:
    using Block = std::array<const Tile*, 64>;
    static constexpr uint32_t absent = UINT32_MAX;

    static TileKey blockOf(const TileKey& key) { return {key.tx >> 3, key.ty >> 3}; }
    static size_t slotOf(const TileKey& key) {
        return static_cast<size_t>((key.ty & 7) * 8 + (key.tx & 7));
    }

    FlatTileIndex<uint32_t> index_;
    std::vector<Block> blocks_;
};
