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
#include <array>
#include <random>
#include <vector>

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

// The cells of a small pattern, each as {x, y}.
using Shape = std::vector<std::array<int64_t, 2>>;
const Shape block = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
const Shape loneCell = {{0, 0}};
const Shape blinker = {{0, 0}, {1, 0}, {2, 0}};
const Shape glider = {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};

// 100,000 live cells scattered over ±1,000,000,000 as copies of `shape`, instead of the
// start-up board. `keepPulsar` keeps the start-up board's Pulsar, which never settles.
void scatter(LifeEngine& engine, const Shape& shape, uint64_t seed, bool keepPulsar = false) {
    if (!keepPulsar) engine.clear();
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int64_t> coordinate(-1'000'000'000, 999'999'998);
    for (size_t placed = 0; placed < 100'000; placed += shape.size()) {
        const int64_t x = coordinate(random), y = coordinate(random);
        for (const auto& [dx, dy] : shape) engine.set(x + dx, y + dy, true);
    }
}

// Ticks on from the board's second generation: the first tick, before the step's memory
// knows the board, is left out.
void runLaterTicks(benchmark::State& state, RunningStore& store) {
    store->savedFingerprint = store->fingerprint();
    store->toggle();
    store->tick();
    for (auto _ : state) store->tick();
    state.counters["population"] = double(store->engine.population());
}

// 25,000 blocks: a running still life. After the first tick the step's memory knows it is
// still, and the writer has its cells written already.
void BM_TickScatteredBlocks(benchmark::State& state) {
    RunningStore store;
    store->changeEngine([](LifeEngine& e) { scatter(e, block, 5); });
    runLaterTicks(state, store);
    state.counters["autosave bytes"] = autosaveBytes(store);
}
BENCHMARK(BM_TickScatteredBlocks)->Unit(benchmark::kMillisecond);

// The first tick of the same board, taken again every time.
void BM_TickScatteredBlocksFirst(benchmark::State& state) {
    RunningStore store;
    store->changeEngine([](LifeEngine& e) { scatter(e, block, 5); });
    runTicks(state, store);
}
BENCHMARK(BM_TickScatteredBlocksFirst)->Unit(benchmark::kMillisecond);

// The blocks beside the Pulsar, which keeps the board from ever being still.
void BM_TickScatteredBlocksAndPulsar(benchmark::State& state) {
    RunningStore store;
    store->changeEngine([](LifeEngine& e) { scatter(e, block, 5, true); });
    runLaterTicks(state, store);
}
BENCHMARK(BM_TickScatteredBlocksAndPulsar)->Unit(benchmark::kMillisecond);

// Blinkers, every one of which changes every generation. From the second tick on, the
// step knows that the board alternates between two boards.
void BM_TickScatteredBlinkers(benchmark::State& state) {
    RunningStore store;
    store->changeEngine([](LifeEngine& e) { scatter(e, blinker, 6); });
    runLaterTicks(state, store);
}
BENCHMARK(BM_TickScatteredBlinkers)->Unit(benchmark::kMillisecond);

// Gliders: every tile with a glider changes every generation and never repeats, so every
// one is computed at every tick.
void BM_TickScatteredGliders(benchmark::State& state) {
    RunningStore store;
    store->changeEngine([](LifeEngine& e) { scatter(e, glider, 7); });
    runLaterTicks(state, store);
}
BENCHMARK(BM_TickScatteredGliders)->Unit(benchmark::kMillisecond);

// Lone cells, which all die at the first tick, taken again every time.
void BM_TickScatteredCells(benchmark::State& state) {
    RunningStore store;
    store->changeEngine([](LifeEngine& e) { scatter(e, loneCell, 5); });
    runTicks(state, store);
}
BENCHMARK(BM_TickScatteredCells)->Unit(benchmark::kMillisecond);

}  // namespace
