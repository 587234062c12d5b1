// SPDX-License-Identifier: GPL-3.0-or-later
// A sparse set of cells anywhere on the 64-bit plane, stored as 64 × 64 bit tiles
// (TileKey.h) in hashed chunks, so that membership costs one lookup and neighbourhoods
// can be computed 64 cells at a time. Copies share their tiles until one of them writes
// (copy-on-write), the whole set and then each chunk (TileChunks.h).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Cell.h"
#include "engine/TileChunks.h"

namespace diveved::engine {

class CellSet {
public:
    CellSet() = default;
    // Adopts a map of tiles, none of them all dead; `population` must be the bit count.
    CellSet(const TileMap& tiles, int64_t population);
    CellSet(TileChunks tiles, int64_t population);

    bool insert(const Cell& c);  // true when the cell was not there
    bool erase(const Cell& c);   // true when the cell was there
    // Makes the cells of the tile with this key those of `tile`.
    void assignTile(const TileKey& key, const Tile& tile);
    void clear();

    bool contains(const Cell& c) const;
    int64_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const TileChunks& tiles() const;

    // Calls f(cell) for every member, in no particular order.
    template <class F>
    void forEach(F&& f) const {
        if (!tiles_) return;
        for (const auto& [key, tile] : *tiles_) {
            for (int r = 0; r < 64; ++r) {
                for (uint64_t bits = tile[r]; bits != 0; bits &= bits - 1) {
                    f(Cell{key.tx * 64 + __builtin_ctzll(bits), key.ty * 64 + r});
                }
            }
        }
    }

    // Every member, sorted by row, then column.
    std::vector<Cell> sorted() const;

    // Whether both sets are views of the same storage (so hold the same cells).
    bool sharesStorageWith(const CellSet& other) const { return tiles_ == other.tiles_; }

    friend bool operator==(const CellSet& a, const CellSet& b);

private:
    TileChunks& mutableTiles();

    int64_t count_ = 0;
    std::shared_ptr<TileChunks> tiles_;  // never holds an all-zero tile
};

}  // namespace diveved::engine
