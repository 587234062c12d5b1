// SPDX-License-Identifier: GPL-3.0-or-later
// One generation of a run as the run timer performs it: the step with its undo
// checkpoint and population record, the status message, and the autosave of the
// board document and the session record, both written atomically. While running, the
// board document is encoded and written on the store's autosave worker: the CPU times
// are those of the benchmark's thread alone, which is the window's thread, and the wall
// times include the worker's competition for the cores.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <random>

#include "app/LifeStore.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;

namespace {

// A store whose session and library folders are fresh temporary folders, running.
class RunningStore {
public:
    RunningStore() {
        static int argc = 1;
        static char name[] = "tick_bench";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
        qputenv("LIFE_SESSION_DIR", folder_.filePath("session").toUtf8());
        qputenv("LIFE_DATA_DIR", folder_.filePath("library").toUtf8());
        store_ = std::make_unique<LifeStore>(nullptr, BundleInfo{}, QByteArrayView());
    }
    LifeStore& operator*() { return *store_; }
    LifeStore* operator->() { return store_.get(); }

private:
    QTemporaryDir folder_;
    std::unique_ptr<LifeStore> store_;
};

// The size of the autosave once the run is paused and the worker's writes are done.
double autosaveBytes(RunningStore& store) {
    store->pause();
    return double(QFileInfo(store->autosave).size());
}

// Ticks from the same board every time, as if it had just been loaded from a saved
// canvas: random soups thin out fast, and the saved fingerprint is as large as the board.
void runTicks(benchmark::State& state, RunningStore& store) {
    store->savedFingerprint = store->fingerprint();
    const LifeEngine board = store->engine;
    store->toggle();
    for (auto _ : state) {
        state.PauseTiming();
        store->engine = board;
        state.ResumeTiming();
        store->tick();
    }
    state.counters["population"] = double(board.population());
    state.counters["autosave bytes"] = autosaveBytes(store);
}

void BM_TickFinite512At25Percent(benchmark::State& state) {
    RunningStore store;
    store->changeEngine([](LifeEngine& e) {
        e.configureBorders(true, 512, 512);
        e.randomize(0.25);
    });
    runTicks(state, store);
}
BENCHMARK(BM_TickFinite512At25Percent)->Unit(benchmark::kMillisecond);

void BM_TickInfinite100kCells(benchmark::State& state) {
    RunningStore store;
    // 632 × 632 cells at 25 % is about 100,000 live cells.
    store->changeEngine([](LifeEngine& e) { e.randomizeRegion(0.25, -300, -300, 632, 632); });
    runTicks(state, store);
}
BENCHMARK(BM_TickInfinite100kCells)->Unit(benchmark::kMillisecond);

// 100,000 live cells scattered over ±1,000,000,000 instead of the start-up board, as
// 25,000 blocks (a still life that keeps running), or as lone cells that all die at the
// first step. `keepPulsar` keeps the start-up board's Pulsar, which never settles.
void scatter(LifeEngine& engine, bool blocks, bool keepPulsar = false) {
    if (!keepPulsar) engine.clear();
    std::mt19937_64 random(5);
    std::uniform_int_distribution<int64_t> coordinate(-1'000'000'000, 999'999'998);
    for (int64_t placed = 0; placed < 100'000; placed += blocks ? 4 : 1) {
        const int64_t x = coordinate(random), y = coordinate(random);
        for (int64_t cell = 0; cell < (blocks ? 4 : 1); ++cell)
            engine.set(x + cell % 2, y + cell / 2, true);
    }
}

// A running still life: after the first tick the step's memory knows it is still, and
// the writer has its cells written already.
void BM_TickScatteredBlocks(benchmark::State& state) {
    RunningStore store;
    store->changeEngine([](LifeEngine& e) { scatter(e, true); });
    store->savedFingerprint = store->fingerprint();
    store->toggle();
    store->tick();
    for (auto _ : state) store->tick();
    state.counters["population"] = double(store->engine.population());
    state.counters["autosave bytes"] = autosaveBytes(store);
}
BENCHMARK(BM_TickScatteredBlocks)->Unit(benchmark::kMillisecond);

// The first tick of the same board, taken again every time.
void BM_TickScatteredBlocksFirst(benchmark::State& state) {
    RunningStore store;
    store->changeEngine([](LifeEngine& e) { scatter(e, true); });
    runTicks(state, store);
}
BENCHMARK(BM_TickScatteredBlocksFirst)->Unit(benchmark::kMillisecond);

// The blocks beside the Pulsar, which keeps the board from ever being still.
void BM_TickScatteredBlocksAndPulsar(benchmark::State& state) {
    RunningStore store;
    store->changeEngine([](LifeEngine& e) { scatter(e, true, true); });
    store->savedFingerprint = store->fingerprint();
    store->toggle();
    store->tick();
    for (auto _ : state) store->tick();
    state.counters["population"] = double(store->engine.population());
}
BENCHMARK(BM_TickScatteredBlocksAndPulsar)->Unit(benchmark::kMillisecond);

// 100,000 live cells scattered as blinkers, every one of which changes every generation.
// From the second tick on, the step knows that the board alternates between two boards.
void BM_TickScatteredBlinkers(benchmark::State& state) {
    RunningStore store;
    store->changeEngine([](LifeEngine& e) {
        e.clear();
        std::mt19937_64 random(6);
        std::uniform_int_distribution<int64_t> coordinate(-1'000'000'000, 999'999'997);
        for (int64_t placed = 0; placed < 100'000; placed += 3) {
            const int64_t x = coordinate(random), y = coordinate(random);
            for (int64_t cell = 0; cell < 3; ++cell) e.set(x + cell, y, true);
        }
    });
    store->savedFingerprint = store->fingerprint();
    store->toggle();
    store->tick();
    for (auto _ : state) store->tick();
    state.counters["population"] = double(store->engine.population());
}
BENCHMARK(BM_TickScatteredBlinkers)->Unit(benchmark::kMillisecond);

// 100,000 live cells scattered as 20,000 gliders: every tile with a glider changes every
// generation and never repeats, so every one is computed at every tick.
void BM_TickScatteredGliders(benchmark::State& state) {
    RunningStore store;
    store->changeEngine([](LifeEngine& e) {
        e.clear();
        std::mt19937_64 random(7);
        std::uniform_int_distribution<int64_t> coordinate(-1'000'000'000, 999'999'997);
        const int64_t glider[5][2] = {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
        for (int64_t placed = 0; placed < 100'000; placed += 5) {
            const int64_t x = coordinate(random), y = coordinate(random);
            for (const auto& [dx, dy] : glider) e.set(x + dx, y + dy, true);
        }
    });
    store->savedFingerprint = store->fingerprint();
    store->toggle();
    store->tick();
    for (auto _ : state) store->tick();
    state.counters["population"] = double(store->engine.population());
}
BENCHMARK(BM_TickScatteredGliders)->Unit(benchmark::kMillisecond);

void BM_TickScatteredCells(benchmark::State& state) {
    RunningStore store;
    store->changeEngine([](LifeEngine& e) { scatter(e, false); });
    runTicks(state, store);
}
BENCHMARK(BM_TickScatteredCells)->Unit(benchmark::kMillisecond);

}  // namespace
