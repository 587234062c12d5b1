// SPDX-License-Identifier: GPL-3.0-or-later
// Moving cells between the dense grid and 64 × 64 tiles. The grid's origin is the cell
// (0, 0) and its rows start on fresh words, so grid word w of row y is exactly row
// y % 64 of the tile (w, y / 64): the copy is word by word.
#pragma once

#include "engine/BitGrid.h"
#include "engine/CellSet.h"

namespace diveved::engine {

// ORs every live grid cell into the tiles.
void addGridToTiles(const BitGrid& grid, TileMap& tiles);

// The grid's cells together with `others`, which must hold no grid cell.
CellSet unionWithGrid(const BitGrid& grid, const CellSet& others);

// Moves the cells of the tiles that lie inside a cols × rows grid into a new grid,
// leaving only the cells beyond it in the tiles.
BitGrid takeGridFromTiles(int64_t cols, int64_t rows, TileMap& tiles);

}  // namespace diveved::engine
