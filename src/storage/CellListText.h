// SPDX-License-Identifier: GPL-3.0-or-later
// The cell list of a board as documents hold it, "[[x,y],[x,y],...]" sorted by row, then
// column, kept with the storage it lists. A running board is written every generation,
// and where it changes only here and there (a pattern on the grid among cells scattered
// far beyond it), the next list is the last one with a few cells taken out and put in:
// the unchanged stretches of text are copied, not sorted and formatted again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/BitGrid.h"
#include "engine/CellSet.h"

namespace diveved::storage {

struct CellListText {
    engine::BitGrid grid;  // the cells listed: the grid's and those beyond it, storage shared
    engine::CellSet beyond;
    std::vector<engine::Cell> cells;  // sorted by row, then column
    std::vector<uint32_t> starts;     // where each cell's "[x,y]" starts in `text`
    std::string text;
};

// The list of the grid's cells and those beyond it (which holds none of the grid's).
// When `base` lists a board with the same grid size whose storage the new one shares
// mostly, the list is made from it.
CellListText listCells(const engine::BitGrid& grid, const engine::CellSet& beyond,
                       const CellListText* base);

}  // namespace diveved::storage
