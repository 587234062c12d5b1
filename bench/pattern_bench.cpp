// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing community pattern files of a million live cells: random cells at
// 25 % density over a 2,000 × 2,000 box, the kind of soup or large pattern users trade.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "storage/PatternFile.h"

using namespace diveved::engine;
using namespace diveved::storage;

namespace {

// Built once, on the first call, and shared by every benchmark: 2,000 × 2,000 = 4,000,000
// candidate cells at 25 % give about 1,000,000 live cells. The fixed seed makes every run and
// every format see the same cells.
const PatternFile& million() {
    static const PatternFile pattern = [] {
        PatternFile made;
        made.width = 2000;
        made.height = 2000;
        std::mt19937_64 random(3);
        std::bernoulli_distribution alive(0.25);
        for (int64_t y = 0; y < made.height; ++y) {
            for (int64_t x = 0; x < made.width; ++x) {
                // Cells are pushed row by row, left to right, so the list comes out already in
                // reading order.
                if (alive(random)) made.cells.push_back({x, y});
            }
        }
        return made;
    }();
    return pattern;
}

void writeMillionCells(benchmark::State& state, FileFormat format) {
    for (auto _ : state) {
        auto text = writePattern(million(), format);
        benchmark::DoNotOptimize(text);
    }
    // Reports the cell count, not the text size, since the written text is not kept past each
    // iteration.
    state.counters["cells"] = double(million().cells.size());
}

void readMillionCells(benchmark::State& state, FileFormat format) {
    // Written once, before the timed loop, so each iteration times only the reading; the
    // dereference expects the write to give a text.
    const std::string text = *writePattern(million(), format);
    for (auto _ : state) {
        auto pattern = readPattern(text);
        benchmark::DoNotOptimize(pattern);
    }
    state.counters["bytes"] = double(text.size());
}

BENCHMARK_CAPTURE(writeMillionCells, rle, FileFormat::rle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readMillionCells, rle, FileFormat::rle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeMillionCells, plaintext, FileFormat::plaintext)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readMillionCells, plaintext, FileFormat::plaintext)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeMillionCells, macrocell, FileFormat::macrocell)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readMillionCells, macrocell, FileFormat::macrocell)
    ->Unit(benchmark::kMillisecond);

}  // namespace
