// SPDX-License-Identifier: GPL-3.0-or-later
// One bit for each tile key, in a table small enough to stay in the cache: it tells at
// once that a tile has no live tile beside it, which is what most tiles of a board
// scattered over a large plane are, where a lookup in a table of every tile would miss
// the cache for each of its eight neighbours. Keys are grouped in blocks of 8 × 8, one
// word to a block, so the eight neighbours of most tiles are read from one word, and
// never from more than four. Blocks are hashed into the table: a set bit may be another
// block's, so "maybe" still has to be looked up.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/TileKey.h"

namespace diveved::engine {

class NeighbourBits {
public:
    explicit NeighbourBits(const std::vector<TileKey>& keys) {
        // Two words for each key: a tile's neighbours then share their words with about
        // one other key in two, and one tile in sixteen gets a false "maybe".
        const size_t words = std::bit_ceil(std::max<size_t>(keys.size() * 2, 64));
        words_.assign(words, 0);
        shift_ = 64 - std::countr_zero(words);
        for (const TileKey& key : keys) words_[wordOf(blockOf(key))] |= bitOf(key);
    }

    // Whether `key` may be among the keys.
    bool mayContain(const TileKey& key) const {
        return (words_[wordOf(blockOf(key))] & bitOf(key)) != 0;
    }

    // Whether one of the eight tiles around `key` may be among the keys. Keys beside the
    // edge of the plane do not overflow (tile keys span 1/64 of the 64-bit range) and
    // are never among them.
    bool mayHaveNeighbour(const TileKey& key) const {
        const int64_t x = key.tx & 7, y = key.ty & 7;
        if (x >= 1 && x <= 6 && y >= 1 && y <= 6) {
            // The 3 × 3 square around the tile, less the tile, inside its own block.
            const uint64_t square = uint64_t{0x070507} << ((y - 1) * 8 + (x - 1));
            return (words_[wordOf(blockOf(key))] & square) != 0;
        }
        bool any = false;
        for (int i = 0; i < 9; ++i) {
            if (i != 4) any |= mayContain({key.tx + i % 3 - 1, key.ty + i / 3 - 1});
        }
        return any;
    }

private:
    static TileKey blockOf(const TileKey& key) { return {key.tx >> 3, key.ty >> 3}; }
    static uint64_t bitOf(const TileKey& key) {
        return uint64_t{1} << ((key.ty & 7) * 8 + (key.tx & 7));
    }

    size_t wordOf(const TileKey& block) const {
        const uint64_t h = static_cast<uint64_t>(block.tx) * 0x9E3779B97F4A7C15ull ^
                           static_cast<uint64_t>(block.ty) * 0xC2B2AE3D27D4EB4Full;
        return static_cast<size_t>((h ^ (h >> 31)) * 0xD6E8FEB86659FD93ull >> shift_);
    }

    std::vector<uint64_t> words_;
    int shift_ = 0;
};

}  // namespace diveved::engine
