// The generation step. The finite board steps its dense grid row by row, 64 cells a
// word (StepKernel.h); the infinite canvas steps 64 × 64 tiles (TileStep.cpp). Both
// give exactly the cells of counting neighbours one cell at a time, including the
// finite board's birth at zero (every grid cell takes part there) and wrapped boards
// narrower than three cells (a shifted row then meets the same column twice, and each
// meeting counts).
#include <bit>

#include "engine/LifeEngine.h"
#include "engine/StepKernel.h"

namespace diveved::engine {

using namespace step_kernel;

namespace {
// One row of the dense grid; `above` and `below` rows come with their shifted copies.
// Returns the new row's population.
__attribute__((target_clones("arch=x86-64-v3", "default"))) int64_t stepRow(
    const uint64_t* aboveW, const uint64_t* above, const uint64_t* aboveE, const uint64_t* rowW,
    const uint64_t* row, const uint64_t* rowE, const uint64_t* belowW, const uint64_t* below,
    const uint64_t* belowE, uint64_t* out, int64_t words, uint64_t lastMask,
    const CompiledRule& rule) {
    if (rule.standard) {
        for (int64_t i = 0; i < words; ++i) {
            out[i] = nextStandardWord(aboveW[i], above[i], aboveE[i], rowW[i], row[i], rowE[i],
                                      belowW[i], below[i], belowE[i]);
        }
    } else {
        for (int64_t i = 0; i < words; ++i) {
            out[i] = nextWord(aboveW[i], above[i], aboveE[i], rowW[i], row[i], rowE[i], belowW[i],
                              below[i], belowE[i], rule);
        }
    }
    out[words - 1] &= lastMask;
    int64_t population = 0;
    for (int64_t i = 0; i < words; ++i) population += std::popcount(out[i]);
    return population;
}

// The row shifted so that bit x holds the cell x - 1 (west) and x + 1 (east).
void shiftRow(const uint64_t* row, uint64_t* west, uint64_t* east, int64_t words, int64_t cols,
              bool wrap, uint64_t lastMask) {
    for (int64_t i = 0; i < words; ++i) {
        west[i] = (row[i] << 1) | (i > 0 ? row[i - 1] >> 63 : 0);
        east[i] = (row[i] >> 1) | (i + 1 < words ? row[i + 1] << 63 : 0);
    }
    west[words - 1] &= lastMask;
    if (wrap) {
        const int64_t last = cols - 1;
        west[0] |= (row[last >> 6] >> (last & 63)) & 1;
        east[last >> 6] |= (row[0] & 1) << (last & 63);
    }
}
}  // namespace

void LifeEngine::step(bool record) {
    if (atGenerationLimit()) return;
    if (generation == 0) rememberSeed();
    // What populationSeries() returns, updated in place: the series can hold 2,048
    // entries, too many to copy every generation.
    if (populationHistory.empty()) {
        populationHistory.push_back(population());
    } else {
        populationHistory.back() = population();
    }
    if (record) checkpoint();
    stepCells();
    appendPopulation();
}

void LifeEngine::stepCells() {
    if (atGenerationLimit()) return;
    if (borders) {
        stepFinite();
    } else {
        stepInfinite();
    }
    ++generation;
}

void LifeEngine::stepFinite() {
    const CompiledRule rule(survivalMin, survivalMax, birthCount, true);
    const int64_t words = cells.wordsPerRow();
    const uint64_t lastMask = cells.lastWordMask();
    const auto size = static_cast<size_t>(words * rows);
    thread_local std::vector<uint64_t> west, east, zero;
    west.assign(size, 0);
    east.assign(size, 0);
    zero.assign(static_cast<size_t>(words), 0);
    for (int64_t y = 0; y < rows; ++y) {
        shiftRow(cells.row(y), &west[y * words], &east[y * words], words, cols, wrap, lastMask);
    }
    // The row index above or below y, or -1 for the dead rows beyond an unwrapped edge.
    const auto neighbourRow = [&](int64_t y) -> int64_t {
        if (y >= 0 && y < rows) return y;
        return wrap ? (y + rows) % rows : -1;
    };
    const auto pick = [&](const uint64_t* base, int64_t y) {
        return y < 0 ? zero.data() : base + y * words;
    };
    std::vector<uint64_t> next(size, 0);
    int64_t population = 0;
    const uint64_t* grid = cells.words().data();
    for (int64_t y = 0; y < rows; ++y) {
        const int64_t a = neighbourRow(y - 1);
        const int64_t b = neighbourRow(y + 1);
        population +=
            stepRow(pick(west.data(), a), pick(grid, a), pick(east.data(), a), &west[y * words],
                    grid + y * words, &east[y * words], pick(west.data(), b), pick(grid, b),
                    pick(east.data(), b), &next[y * words], words, lastMask, rule);
    }
    equilibrium = next == cells.words();
    // A board that did not change keeps its storage, which its history entries share.
    if (!equilibrium) cells = BitGrid(cols, rows, std::move(next), population);
}

}  // namespace diveved::engine
