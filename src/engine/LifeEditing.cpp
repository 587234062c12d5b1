// SPDX-License-Identifier: GPL-3.0-or-later
// Selection, the keyboard cursor, painting, pattern rows and random fill.
#include <algorithm>
#include <limits>
#include <random>

#include "engine/GridTiles.h"
#include "engine/LifeEngine.h"
#include "engine/PatternRows.h"

namespace diveved::engine {

namespace {
// Uniform doubles in [0, 1) from a generator seeded by the system once per process.
double uniformDraw() {
    // The generator is built once, on the first call, from two 32-bit draws of std::random_device:
    // the first is shifted into the high half and the second is XORed in, giving a 64-bit seed.
    static std::mt19937_64 generator{[] {
        std::random_device device;
        return (static_cast<uint64_t>(device()) << 32) ^ device();
    }()};
    // The top 53 bits of the 64-bit draw, scaled by 2^-53, give a multiple of 2^-53 in [0, 1). The
    // largest draw gives 1 - 2^-53 and never 1.0, so `uniformDraw() < density` is never true for
    // density 0 and always true for density 1.
    return static_cast<double>(generator() >> 11) * 0x1.0p-53;
}

// a + b, or nothing when the sum leaves the 64-bit range.
std::optional<int64_t> checkedAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    // __builtin_add_overflow returns true when the exact sum does not fit, and only then is the
    // result discarded.
    if (__builtin_add_overflow(a, b, &sum)) return std::nullopt;
    return sum;
}
}  // namespace

// Grid cells go into the bit grid. Off-grid cells are kept in the sparse set on the infinite
// canvas and ignored on a finite board.
void LifeEngine::select(int64_t x, int64_t y) {
    if (inGrid(x, y)) {
        selected.set(x, y, true);
    } else if (!borders) {
        selectedOutside.insert({x, y});
    }
}

void LifeEngine::unselect() {
    selected.clear();
    selectedOutside.clear();
}

bool LifeEngine::isSelected(int64_t x, int64_t y) const {
    // Checks the same store that select wrote to: the bit grid inside the grid, the sparse set
    // beyond it.
    return inGrid(x, y) ? selected.get(x, y) : selectedOutside.contains({x, y});
}

CellSet LifeEngine::selection() const {
    return unionWithGrid(selected, selectedOutside);
}

void LifeEngine::moveCursor(int64_t dx, int64_t dy, bool extend) {
    // Selecting before the move includes the starting cell. With the select after the move, each
    // extended move marks both ends but not the cells between them when |dx| or |dy| is above 1.
    if (extend) select(cursorX, cursorY);
    // The infinite plane ends at the 64-bit range: the cursor stops at its edge.
    cursorX = checkedAdd(cursorX, dx)
                  .value_or(dx < 0 ? std::numeric_limits<int64_t>::min()
                                   : std::numeric_limits<int64_t>::max());
    // For example, cursorY = max - 1 and dy = 5 overflows, so the cursor sits at max; a negative
    // dy that overflows gives min.
    cursorY = checkedAdd(cursorY, dy)
                  .value_or(dy < 0 ? std::numeric_limits<int64_t>::min()
                                   : std::numeric_limits<int64_t>::max());
    // Keeps the cursor inside a finite board; does nothing on the infinite canvas.
    clampCursor();
    if (extend) select(cursorX, cursorY);
}

void LifeEngine::editSelection(CellEdit change) {
    // The checkpoint comes before any write, so undo returns to the board as it was before the
    // edit, even when the edit changes nothing.
    checkpoint();
    const auto edit = [&](int64_t x, int64_t y) {
        if (!valid(x, y)) return;
        switch (change) {
            case CellEdit::dead:
                return write(x, y, false);
            case CellEdit::alive:
                return write(x, y, true);
            case CellEdit::invert:
                return write(x, y, !alive(x, y));
        }
    };
    const CellSet targets = selection();
    // With nothing selected, only the cell under the cursor is edited.
    if (targets.empty()) {
        edit(cursorX, cursorY);
    } else {
        targets.forEach([&](const Cell& c) { edit(c.x, c.y); });
    }
    equilibrium = false;
    // Only at generation 0 does the edited board become the new seed that restart returns to.
    // Later edits leave the older seed in place.
    if (generation == 0) rememberSeed();
}

// Unlike editSelection, this takes no checkpoint and leaves the seed unchanged.
void LifeEngine::set(int64_t x, int64_t y, bool isAlive) {
    if (!valid(x, y)) return;
    write(x, y, isAlive);
    equilibrium = false;
}

std::optional<std::vector<std::string>> LifeEngine::copiedRows() const {
    const CellSet chosen = selection();
    if (chosen.empty()) return std::nullopt;
    int64_t minX = std::numeric_limits<int64_t>::max(), maxX = std::numeric_limits<int64_t>::min();
    int64_t minY = minX, maxY = maxX;
    chosen.forEach([&](const Cell& c) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    });
    // The width is computed in 128 bits because a selection spanning the whole 64-bit plane has a
    // width of 2^64, which int64_t cannot hold.
    const __int128 width = static_cast<__int128>(maxX) - minX + 1;
    const __int128 height = static_cast<__int128>(maxY) - minY + 1;
    // Each side and the area are capped. For example, 600 × 400 = 240000 passes, while 600 × 500 =
    // 300000 returns nothing.
    if (width > copyLimit || height > copyLimit || width * height > copyLimit) return std::nullopt;
    std::vector<std::string> result(static_cast<size_t>(height),
                                    std::string(static_cast<size_t>(width), '.'));
    // Only selected live cells become 'O'. Every other cell in the bounding box stays '.'.
    chosen.forEach([&](const Cell& c) {
        if (alive(c.x, c.y))
            result[static_cast<size_t>(c.y - minY)][static_cast<size_t>(c.x - minX)] = 'O';
    });
    return result;
}

// Centres the pattern on (atX, atY). With height 3, rows go to atY-1 through atY+1; with width 4,
// columns go to atX-2 through atX+1. Dead characters clear cells only when overwrite is set.
void LifeEngine::place(const std::vector<std::string>& patternRows, int64_t atX, int64_t atY,
                       bool overwrite) {
    if (patternRows.empty()) return;
    checkpoint();
    const int64_t width = patternWidth(patternRows);
    const int64_t height = static_cast<int64_t>(patternRows.size());
    // Offsets from the centre rather than from the top-left corner, which may lie
    // beyond the plane while some of the cells do not.
    for (int64_t r = 0; r < height; ++r) {
        const auto y = checkedAdd(atY, r - height / 2);
        // A row whose y coordinate overflows is skipped whole; the other rows are still placed.
        if (!y) continue;
        forEachCharacter(patternRows[static_cast<size_t>(r)], [&](int64_t i, bool isLive) {
            const auto x = checkedAdd(atX, i - width / 2);
            if (!x || !valid(*x, *y) || (!isLive && !overwrite)) return;
            write(*x, *y, isLive);
            equilibrium = false;
        });
    }
    if (generation == 0) rememberSeed();
}

// The checkpoint lets undo bring the board back. Dropping the seed makes restart do nothing until
// a new seed is remembered.
void LifeEngine::clear() {
    checkpoint();
    cells.clear();
    outside.clear();
    equilibrium = false;
    generation = 0;
    seed.reset();
    unselect();
    resetPopulation();
}

void LifeEngine::loadPattern(const LifePattern& pattern) {
    checkpoint();
    cells.clear();
    outside.clear();
    equilibrium = false;
    generation = 0;
    name = pattern.name;
    selected.clear();
    const int64_t width = patternWidth(pattern.rows);
    const int64_t height = static_cast<int64_t>(pattern.rows.size());
    // The pattern is centred in the grid: with cols 160 and width 3, left is 78. Cells that land
    // off the grid reach outside on the infinite canvas or are dropped on a finite board, through
    // write.
    const int64_t left = (cols - width) / 2;
    const int64_t top = (rows - height) / 2;
    for (int64_t r = 0; r < height; ++r) {
        forEachCharacter(pattern.rows[static_cast<size_t>(r)], [&](int64_t i, bool isLive) {
            if (isLive) write(left + i, top + r, true);
        });
    }
    rememberSeed();
    resetPopulation();
}

void LifeEngine::randomize(double density) {
    checkpoint();
    outside.clear();
    unselect();
    equilibrium = false;
    generation = 0;
    // The bits are filled into raw words and the grid is built once, with the population counted
    // alongside, instead of writing cells one at a time.
    std::vector<uint64_t> words(static_cast<size_t>(cells.wordsPerRow() * rows), 0);
    int64_t population = 0;
    for (int64_t y = 0; y < rows; ++y) {
        for (int64_t x = 0; x < cols; ++x) {
            if (uniformDraw() < density) {
                // Bit x of row y is bit x & 63 of word y * wordsPerRow + (x >> 6). For example, x
                // = 70 goes to word 1, bit 6.
                words[y * cells.wordsPerRow() + (x >> 6)] |= uint64_t{1} << (x & 63);
                ++population;
            }
        }
    }
    cells = BitGrid(cols, rows, std::move(words), population);
    rememberSeed();
    resetPopulation();
}

void LifeEngine::randomizeRegion(double density, int64_t x, int64_t y, int64_t width,
                                 int64_t height) {
    checkpoint();
    // The whole board is cleared first, so every cell outside the region ends up dead.
    cells.clear();
    outside.clear();
    unselect();
    generation = 0;
    for (int64_t r = 0; r < height; ++r) {
        const auto cy = checkedAdd(y, r);
        // `cy &&` in the loop condition skips a whole row whose y + r overflows.
        for (int64_t i = 0; cy && i < width; ++i) {
            const auto cx = checkedAdd(x, i);
            if (!cx || !valid(*cx, *cy)) continue;
            write(*cx, *cy, uniformDraw() < density);
            equilibrium = false;
        }
    }
    resetPopulation();
    rememberSeed();
}

}  // namespace diveved::engine
