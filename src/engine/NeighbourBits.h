// SPDX-License-Identifier: GPL-3.0-or-later
// One bit for each tile key, hashed into a table small enough to stay in the cache: it
// tells at once that a tile has no live tile beside it, which is what most tiles of a
// board scattered over a large plane are, where a lookup in a table of every tile would
// miss the cache for each of its eight neighbours. A set bit may be another key's, so
// "maybe" still has to be looked up.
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
        // About 32 bits for each key: one neighbour in 30 or so is a false "maybe".
        const size_t bits = std::bit_ceil(std::max<size_t>(keys.size() * 32, 4096));
        words_.assign(bits / 64, 0);
        shift_ = 64 - std::countr_zero(bits);
        for (const TileKey& key : keys) {
            const size_t bit = bitOf(key);
            words_[bit / 64] |= uint64_t{1} << (bit % 64);
        }
    }

    // Whether `key` may be among the keys.
    bool mayContain(const TileKey& key) const {
        const size_t bit = bitOf(key);
        return (words_[bit / 64] >> (bit % 64)) & 1;
    }

    // Whether one of the eight tiles around `key` may be among the keys. Keys beside the
    // edge of the plane do not overflow (tile keys span 1/64 of the 64-bit range) and
    // are never among them.
    bool mayHaveNeighbour(const TileKey& key) const {
        for (int i = 0; i < 9; ++i) {
            if (i != 4 && mayContain({key.tx + i % 3 - 1, key.ty + i / 3 - 1})) return true;
        }
        return false;
    }

private:
    size_t bitOf(const TileKey& key) const {
        const uint64_t h = static_cast<uint64_t>(key.tx) * 0x9E3779B97F4A7C15ull ^
                           static_cast<uint64_t>(key.ty) * 0xC2B2AE3D27D4EB4Full;
        return static_cast<size_t>((h ^ (h >> 31)) * 0xD6E8FEB86659FD93ull >> shift_);
    }

    std::vector<uint64_t> words_;
    int shift_ = 0;
};

}  // namespace diveved::engine
