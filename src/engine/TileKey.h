// SPDX-License-Identifier: GPL-3.0-or-later
// The 64 × 64 bit tiles that sparse sets of cells are made of. Tile (tx, ty) covers
// x in [64 tx, 64 tx + 63] and y in [64 ty, 64 ty + 63]; row r of a tile is the word
// of y = 64 ty + r, bit i the cell x = 64 tx + i.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "engine/Cell.h"

namespace diveved::engine {

struct TileKey {
    int64_t tx = 0;
    int64_t ty = 0;
    friend bool operator==(const TileKey&, const TileKey&) = default;
};

using Tile = std::array<uint64_t, 64>;

inline TileKey tileOf(const Cell& c) {
    return {c.x >> 6, c.y >> 6};
}

// The tiles of the 64-bit plane run from these columns and rows.
constexpr int64_t lowestTile = std::numeric_limits<int64_t>::min() >> 6;
constexpr int64_t highestTile = std::numeric_limits<int64_t>::max() >> 6;

// Whether the tile (dx, dy) away from `key` (each -1, 0 or 1) lies on the plane.
inline bool inPlane(const TileKey& key, int dx, int dy) {
    return !((dx < 0 && key.tx == lowestTile) || (dx > 0 && key.tx == highestTile) ||
             (dy < 0 && key.ty == lowestTile) || (dy > 0 && key.ty == highestTile));
}

}  // namespace diveved::engine
