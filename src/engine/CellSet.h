// A sparse set of cells anywhere on the 64-bit plane, stored as 64 × 64 bit tiles in a
// hash map, so that membership costs one lookup and neighbourhoods can be computed 64
// cells at a time. Copies share their tiles until one of them writes (copy-on-write).
// Tile (tx, ty) covers x in [64 tx, 64 tx + 63] and y in [64 ty, 64 ty + 63]; row r of
// a tile is the word of y = 64 ty + r, bit i the cell x = 64 tx + i.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Cell.h"

struct TileKey {
    int64_t tx = 0;
    int64_t ty = 0;
    friend bool operator==(const TileKey&, const TileKey&) = default;
};

struct TileKeyHash {
    size_t operator()(const TileKey& k) const noexcept { return std::hash<Cell>{}(Cell{k.tx, k.ty}); }
};

using Tile = std::array<uint64_t, 64>;
using TileMap = std::unordered_map<TileKey, Tile, TileKeyHash>;

inline TileKey tileOf(const Cell& c) { return {c.x >> 6, c.y >> 6}; }

class CellSet {
public:
    CellSet() = default;
    // Adopts a map of tiles; empty tiles are dropped, `population` must be the bit count.
    CellSet(TileMap tiles, int64_t population);

    bool insert(const Cell& c);  // true when the cell was not there
    bool erase(const Cell& c);   // true when the cell was there
    void clear();

    bool contains(const Cell& c) const;
    int64_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const TileMap& tiles() const;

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
    TileMap& mutableTiles();

    int64_t count_ = 0;
    std::shared_ptr<TileMap> tiles_;  // never holds an all-zero tile
};
