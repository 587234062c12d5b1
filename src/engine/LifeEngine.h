// SPDX-License-Identifier: GPL-3.0-or-later
// The complete state of one board as a single copyable value: size and mode, cells,
// rule, generation, cursor, selection, undo and redo stacks, the generation-0 seed
// and the population record. The application's store owns exactly one; every
// operation is a mutating method that never fails (cells a finite board does not
// contain are ignored; rule and size limits are checked before values get here).
//
// The grid is bit-packed (BitGrid) and live cells beyond it on the infinite canvas sit
// in a tiled sparse set (CellSet); both share storage with snapshots copy-on-write.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/BitGrid.h"
#include "engine/Cell.h"
#include "engine/CellEdit.h"
#include "engine/CellSet.h"
#include "engine/LifePattern.h"
#include "engine/LifeSnapshot.h"
#include "engine/StepMemory.h"

namespace diveved::engine {

struct LifeEngine {
    static constexpr int64_t populationLimit = 2048;
    static constexpr size_t historyLimit = 96;
    static constexpr int64_t copyLimit = 262144;  // 512 × 512 cells
    // The generation counter stops here, one short of the largest 64-bit value, which
    // documents cannot carry.
    static constexpr int64_t generationLimit = std::numeric_limits<int64_t>::max() - 1;

    int64_t cols = 160;
    int64_t rows = 100;
    BitGrid cells{160, 100};
    int64_t generation = 0;
    bool wrap = true;
    bool borders = false;     // true: finite board; false: infinite canvas
    CellSet outside;          // live cells beyond the grid (infinite canvas only)
    CellSet selectedOutside;  // selected cells beyond the grid (infinite canvas only)
    int64_t survivalMin = 2;
    int64_t survivalMax = 3;
    int64_t birthCount = 3;
    bool equilibrium = false;
    double speed = 2.0;
    std::string name = "Default";
    std::vector<LifeSnapshot> history;  // oldest first
    std::vector<LifeSnapshot> redos;    // oldest first
    int64_t cursorX = 80;
    int64_t cursorY = 50;
    BitGrid selected{160, 100};  // selected grid cells, one bit per grid index
    std::optional<LifeSnapshot> seed;
    std::vector<int64_t> populationHistory{0};
    StepMemory stepMemory;  // a cache that speeds up the next step of the infinite canvas

    // Board queries.
    bool inGrid(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < cols && y < rows; }
    bool alive(int64_t x, int64_t y) const;
    bool valid(int64_t x, int64_t y) const { return !borders || inGrid(x, y); }
    int64_t population() const { return cells.count() + outside.size(); }
    CellSet live() const;

    // Rules and borders.
    void configureRules(int64_t survivalMin, int64_t survivalMax, int64_t birthCount);
    void configureBorders(bool borders, int64_t cols, int64_t rows);

    // The generation step. At generationLimit it does nothing.
    void step(bool record = true);
    bool atGenerationLimit() const { return generation >= generationLimit; }
    // One generation of the cells and the counter alone: no checkpoint, seed or record.
    void stepCells();

    // History, seed and population record.
    std::vector<int64_t> populationSeries() const;
    void resetPopulation();
    void appendPopulation();
    LifeSnapshot snapshot() const;
    void restore(const LifeSnapshot& snapshot);
    void checkpoint();
    void undo();
    void redo();
    void back();
    void rememberSeed();
    void restart();
    CellSet initialLive() const;

    // Selection and editing.
    void select(int64_t x, int64_t y);
    void unselect();
    bool isSelected(int64_t x, int64_t y) const;
    CellSet selection() const;
    bool hasSelection() const { return !selected.empty() || !selectedOutside.empty(); }
    void moveCursor(int64_t dx, int64_t dy, bool select);
    void editSelection(CellEdit edit);
    void set(int64_t x, int64_t y, bool alive);
    std::optional<std::vector<std::string>> copiedRows() const;
    void place(const std::vector<std::string>& rows, int64_t atX, int64_t atY,
               bool overwrite = false);
    void clear();
    void loadPattern(const LifePattern& pattern);
    void randomize(double density = 0.25);
    void randomizeRegion(double density, int64_t x, int64_t y, int64_t width, int64_t height);

    friend bool operator==(const LifeEngine&, const LifeEngine&) = default;

private:
    // Writes one cell wherever it belongs; cells a finite board lacks are ignored.
    void write(int64_t x, int64_t y, bool alive);
    void clampCursor();
    void stepFinite();
    void stepInfinite();
};

}  // namespace diveved::engine
