// SPDX-License-Identifier: GPL-3.0-or-later
// The live tiles of the infinite canvas's plane as one step sees them: the sparse set's
// tiles, and over the grid window the grid's tiles merged with any cells beyond the grid
// that share them.
#pragma once

#include "engine/BitGrid.h"
#include "engine/CellSet.h"
#include "engine/GridTiles.h"

namespace diveved::engine {

inline const Tile deadTile{};

// The grid window's merged tiles can be given ready-made (`window`, as the last step left
// them), which spares moving the grid's cells into tiles.
class PlaneTiles {
public:
    PlaneTiles(const BitGrid& grid, const CellSet& outside, const TileMap* window = nullptr)
        : outside_(outside.tiles()),
          gridColumns_(grid.wordsPerRow()),
          gridTileRows_((grid.rows() + 63) / 64),
          gridTiles_(window ? window : &ownGridTiles_) {
        if (!window) {
            ownGridTiles_ = TileMap(static_cast<size_t>(gridColumns_ * gridTileRows_));
            addGridToTiles(grid, ownGridTiles_);
            for (auto& [key, tile] : ownGridTiles_) {
                if (const Tile* beyond = outside_.tileAt(key)) {
                    for (uint64_t r = 0; r < 64; ++r) tile[r] |= (*beyond)[r];
                }
            }
        }
        size_ = outside_.size();
        for (const auto& [key, tile] : *gridTiles_) size_ += outside_.tileAt(key) ? 0 : 1;
    }

    PlaneTiles(const PlaneTiles&) = delete;
    PlaneTiles& operator=(const PlaneTiles&) = delete;

    // The live tile with this key, or null.
    const Tile* find(const TileKey& key) const {
        if (overGrid(key)) {
            if (const Tile* tile = gridTiles_->tileAt(key)) return tile;
        }
        return outside_.tileAt(key);
    }

    // The tile, or the dead tile when it holds no live cell or lies beyond the plane.
    const Tile& at(const TileKey& key, int dx, int dy) const {
        const Tile* tile = inPlane(key, dx, dy) ? find({key.tx + dx, key.ty + dy}) : nullptr;
        return tile ? *tile : deadTile;
    }

    size_t size() const { return size_; }

    // Calls f(key, tile) once for every live tile: the tiles of the cells beyond the grid
    // in their order, then those with grid cells alone. A step that changes no tile's
    // life thus leaves the order of the cells beyond the grid as it was, and the next
    // plane has the same order of tiles.
    template <class F>
    void forEach(F&& f) const {
        for (const auto& [key, tile] : outside_) {
            const Tile* merged = overGrid(key) ? gridTiles_->tileAt(key) : nullptr;
            f(key, merged ? *merged : tile);
        }
        for (const auto& [key, tile] : *gridTiles_) {
            if (!outside_.tileAt(key)) f(key, tile);
        }
    }

    // Whether the tile lies over the grid window, wholly or in part.
    bool overGrid(const TileKey& key) const {
        return key.tx >= 0 && key.tx < gridColumns_ && key.ty >= 0 && key.ty < gridTileRows_;
    }

private:
    const TileChunks& outside_;
    int64_t gridColumns_;
    int64_t gridTileRows_;
    TileMap ownGridTiles_;
    const TileMap* gridTiles_;
    size_t size_;
};

}  // namespace diveved::engine
