// SPDX-License-Identifier: GPL-3.0-or-later
// Writing, reading and comparing canvas documents at the sizes the application meets:
// a full 512 × 512 board (autosave, fingerprint) and an infinite canvas of about a
// million cells (the largest document the reader accepts).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "storage/LifeDocument.h"

using namespace diveved::engine;
using namespace diveved::storage;

namespace {

LifeEngine finiteBoard() {
    LifeEngine engine;
    engine.configureBorders(true, 512, 512);
    std::mt19937_64 random(1);
    std::bernoulli_distribution alive(0.25);
    for (int64_t y = 0; y < 512; ++y) {
        for (int64_t x = 0; x < 512; ++x) {
            if (alive(random)) engine.set(x, y, true);
        }
    }
    return engine;
}

// Live cells spread at random over a 2,000 × 2,000 area around the default grid.
LifeEngine infiniteCanvas(int64_t cells) {
    LifeEngine engine;
    std::mt19937_64 random(2);
    std::uniform_int_distribution<int64_t> coordinate(-1000, 999);
    while (engine.population() < cells) engine.set(coordinate(random), coordinate(random), true);
    return engine;
}

// Lone cells scattered over ±1,000,000,000, each in a tile of its own.
LifeEngine scatteredCanvas(int64_t cells) {
    LifeEngine engine;
    std::mt19937_64 random(6);
    std::uniform_int_distribution<int64_t> coordinate(-1'000'000'000, 1'000'000'000);
    while (engine.population() < cells) engine.set(coordinate(random), coordinate(random), true);
    return engine;
}

const LifeEngine& finite() {
    static const LifeEngine engine = finiteBoard();
    return engine;
}

// At generation 0 the generation-0 list repeats every live cell, doubling the text.
const LifeEngine& million() {
    static const LifeEngine engine = infiniteCanvas(1'000'000);
    return engine;
}

// The same cells at a later generation whose generation-0 board was empty: one list.
const LifeEngine& millionAfterEmptyStart() {
    static const LifeEngine engine = [] {
        LifeEngine later = million();
        later.generation = 1;
        later.seed = LifeSnapshot::seed(BitGrid(later.cols, later.rows), CellSet(), later.name);
        return later;
    }();
    return engine;
}

// Each write is of a board just changed: the writer keeps the cell lists of the storage
// it wrote last, which a running still life writes again and again, but an edit or a
// changing board does not.
void write(benchmark::State& state, const LifeEngine& engine, KeyOrder order) {
    size_t size = 0;
    LifeEngine changed;
    for (auto _ : state) {
        state.PauseTiming();
        changed = engine;
        // Toggled twice: the same cells, in storage of their own.
        for (int i = 0; i < 2; ++i) {
            changed.set(0, 0, !changed.alive(0, 0));
            changed.set(-5'000'000, 0, !changed.alive(-5'000'000, 0));
        }
        state.ResumeTiming();
        const std::string text = document(changed, order);
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    state.counters["document_bytes"] = static_cast<double>(size);
}

void read(benchmark::State& state, const LifeEngine& engine) {
    const std::string text = document(engine);
    for (auto _ : state) {
        LifeEngine loaded;
        if (load(loaded, text)) state.SkipWithError("document refused");
        benchmark::DoNotOptimize(loaded.cells.count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["document_bytes"] = static_cast<double>(text.size());
}

void match(benchmark::State& state, const std::string& current, const std::string& saved,
           bool expected) {
    for (auto _ : state) {
        if (lifeDocumentsMatch(current, saved) != expected)
            state.SkipWithError("unexpected comparison result");
    }
    state.SetBytesProcessed(
        static_cast<int64_t>(state.iterations() * (current.size() + saved.size())));
    state.counters["document_bytes"] = static_cast<double>(current.size());
}

// About 10 MB in the writer's order.
const LifeEngine& tenMegabytes() {
    static const LifeEngine engine = infiniteCanvas(400'000);
    return engine;
}

void BM_WriteFinite512(benchmark::State& state) {
    write(state, finite(), KeyOrder::writer);
}
void BM_FingerprintFinite512(benchmark::State& state) {
    write(state, finite(), KeyOrder::sorted);
}
void BM_ReadFinite512(benchmark::State& state) {
    read(state, finite());
}
void BM_WriteInfiniteMillion(benchmark::State& state) {
    write(state, million(), KeyOrder::writer);
}
void BM_ReadInfiniteMillion(benchmark::State& state) {
    read(state, million());
}
void BM_WriteInfiniteMillionOneList(benchmark::State& state) {
    write(state, millionAfterEmptyStart(), KeyOrder::writer);
}
void BM_ReadInfiniteMillionOneList(benchmark::State& state) {
    read(state, millionAfterEmptyStart());
}

// At generation 0: both cell lists, as in the first autosave of a run.
void BM_WriteScattered100k(benchmark::State& state) {
    static const LifeEngine engine = scatteredCanvas(100'000);
    write(state, engine, KeyOrder::writer);
}

void BM_MatchEqualSameBytes(benchmark::State& state) {
    const std::string text = document(tenMegabytes());
    match(state, text, std::string(text), true);
}

void BM_MatchEqualOtherKeyOrder(benchmark::State& state) {
    match(state, document(tenMegabytes(), KeyOrder::sorted), document(tenMegabytes()), true);
}

void BM_MatchOneCellDiffers(benchmark::State& state) {
    LifeEngine changed = tenMegabytes();
    changed.set(5000, 5000, true);
    match(state, document(changed, KeyOrder::sorted), document(tenMegabytes()), false);
}

}  // namespace

BENCHMARK(BM_WriteFinite512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FingerprintFinite512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFinite512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteInfiniteMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadInfiniteMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteInfiniteMillionOneList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadInfiniteMillionOneList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteScattered100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchEqualSameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchEqualOtherKeyOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchOneCellDiffers)->Unit(benchmark::kMillisecond);
