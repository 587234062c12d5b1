// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LifeEngine.h"

#include <algorithm>

#include "engine/GridTiles.h"

namespace diveved::engine {

// Inside the grid, the bit grid answers. Beyond it, only the infinite canvas has cells, so a
// finite board reports them dead.
bool LifeEngine::alive(int64_t x, int64_t y) const {
    if (inGrid(x, y)) return cells.get(x, y);
    return !borders && outside.contains({x, y});
}

CellSet LifeEngine::live() const {
    return unionWithGrid(cells, outside);
}

void LifeEngine::configureRules(int64_t newSurvivalMin, int64_t newSurvivalMax,
                                int64_t newBirthCount) {
    checkpoint();
    survivalMin = newSurvivalMin;
    survivalMax = newSurvivalMax;
    birthCount = newBirthCount;
    equilibrium = false;
}

void LifeEngine::configureBorders(bool newBorders, int64_t newCols, int64_t newRows) {
    checkpoint();
    // The live cells are taken before the resize so they can be written back into the new layout.
    const CellSet previous = live();
    cols = newCols;
    rows = newRows;
    borders = newBorders;
    cells = BitGrid(cols, rows);
    outside.clear();
    selected = BitGrid(cols, rows);
    selectedOutside.clear();
    // Size and mode are already set here, so write places each cell in the new grid, moves it to
    // outside on the infinite canvas, or drops it on a finite board.
    previous.forEach([&](const Cell& c) { write(c.x, c.y, true); });
    equilibrium = false;
    clampCursor();
    rememberSeed();
}

void LifeEngine::write(int64_t x, int64_t y, bool isAlive) {
    if (inGrid(x, y)) {
        cells.set(x, y, isAlive);
    } else if (!borders) {
        if (isAlive) {
            outside.insert({x, y});
        } else {
            outside.erase({x, y});
        }
    }
}

void LifeEngine::clampCursor() {
    if (!borders) return;
    // The outer max keeps the cursor at 0 even when cols or rows is 0.
    cursorX = std::max(std::min(cursorX, cols - 1), int64_t{0});
    cursorY = std::max(std::min(cursorY, rows - 1), int64_t{0});
}

}  // namespace diveved::engine
