// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GridTiles.h"

#include <algorithm>
#include <bit>

#include "engine/TargetClones.h"

namespace diveved::engine {

VECTOR_CLONES
void addGridToTiles(const BitGrid& grid, TileMap& tiles) {
    if (grid.empty()) return;
    // Tile by tile, so that each tile with a live cell is looked up once. A tile's rows
    // are ORed in a register first: most of the grid's tiles are usually empty.
    for (int64_t ty = 0; ty * 64 < grid.rows(); ++ty) {
        // The last band of rows may be short: with 100 rows, band 1 covers rows 64 to 99, so
        // `rows` is 36.
        const int64_t rows = std::min<int64_t>(64, grid.rows() - ty * 64);
        for (int64_t w = 0; w < grid.wordsPerRow(); ++w) {
            uint64_t any = 0;
            for (int64_t r = 0; r < rows; ++r) any |= grid.row(ty * 64 + r)[w];
            // When this word has no live bit in any row of the band, the tile is not looked up, so
            // no empty tile is added.
            if (any == 0) continue;
            Tile& tile = tiles[{w, ty}];
            for (int64_t r = 0; r < rows; ++r) tile[r] |= grid.row(ty * 64 + r)[w];
        }
    }
}

CellSet unionWithGrid(const BitGrid& grid, const CellSet& others) {
    if (grid.empty()) return others;
    TileMap tiles(others.tiles().size());
    for (const auto& [key, tile] : others.tiles()) tiles.add(key) = tile;
    addGridToTiles(grid, tiles);
    // The population is a plain sum, which is right only because `others` holds no grid cell; a
    // shared cell would be counted twice.
    return CellSet(tiles, grid.count() + others.size());
}

VECTOR_CLONES
BitGrid takeGridFromTiles(int64_t cols, int64_t rows, TileMap& tiles) {
    const int64_t wordsPerRow = (cols + 63) / 64;
    std::vector<uint64_t> words(static_cast<size_t>(wordsPerRow * rows), 0);
    // Keeps only the bits of real columns in the last word: 100 columns leave 36, so the low 36
    // bits; 128 columns keep all 64.
    const uint64_t lastMask = cols % 64 == 0 ? ~uint64_t{0} : (uint64_t{1} << (cols % 64)) - 1;
    int64_t population = 0;
    // Only tiles in the grid's window are visited; tiles at other keys stay in the map untouched.
    for (int64_t ty = 0; ty * 64 < rows; ++ty) {
        for (int64_t w = 0; w < wordsPerRow; ++w) {
            const auto found = tiles.find({w, ty});
            if (found == tiles.end()) continue;
            Tile& tile = found->second;
            const uint64_t mask = w == wordsPerRow - 1 ? lastMask : ~uint64_t{0};
            const int64_t rowsInGrid = std::min<int64_t>(64, rows - ty * 64);
            for (int64_t r = 0; r < rowsInGrid; ++r) {
                const uint64_t inside = tile[r] & mask;
                words[(ty * 64 + r) * wordsPerRow + w] = inside;
                population += std::popcount(inside);
                // Moved bits are cleared, and tile rows below the grid's last row are never read,
                // so what stays in the tile lies outside the grid.
                tile[r] &= ~mask;
            }
            uint64_t left = 0;
            for (int64_t r = 0; r < 64; ++r) left |= tile[r];
            // A tile left with no live cell is erased from the map.
            if (left == 0) tiles.erase(found);
        }
    }
    return BitGrid(cols, rows, std::move(words), population);
}

}  // namespace diveved::engine
