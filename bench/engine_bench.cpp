// SPDX-License-Identifier: GPL-3.0-or-later
// Generation-step benchmarks. Each reports generations per second and cell updates per
// second (cells in the stepped area × generations); the reference runs below time the
// literal neighbour-count step on the same boards in the same process, for ratios.
#include <benchmark/benchmark.h>

#include <random>
#include <set>

#include "BenchBoards.h"
#include "engine/FarAdvance.h"
#include "engine/LifeEngine.h"
#include "engine/PlaneStepper.h"
#include "engine/ReferenceStep.h"

using namespace diveved::engine;
using bench_boards::soupOnThePlane;
using bench_boards::withPattern;

namespace {
LifeEngine torus512() {
    LifeEngine engine;
    engine.configureBorders(true, 512, 512);
    engine.randomize(0.25);
    engine.history.clear();
    return engine;
}

// Blocks (2 × 2 still lifes) at random over ±1,000,000,000, each far from all others:
// a still life of scattered cells, one tile or so per block.
LifeEngine scatteredBlocks(int64_t blocks) {
    LifeEngine engine;
    std::mt19937_64 random(3);
    std::uniform_int_distribution<int64_t> coordinate(-1'000'000'000, 999'999'998);
    for (int64_t i = 0; i < blocks; ++i) {
        const int64_t x = coordinate(random), y = coordinate(random);
        for (int64_t cell = 0; cell < 4; ++cell) engine.set(x + cell % 2, y + cell / 2, true);
    }
    engine.history.clear();
    return engine;
}

void report(benchmark::State& state, int64_t generationsPerIteration, double cellsPerGeneration) {
    const double generations = static_cast<double>(state.iterations() * generationsPerIteration);
    state.counters["generations/s"] = benchmark::Counter(generations, benchmark::Counter::kIsRate);
    state.counters["cell_updates/s"] =
        benchmark::Counter(generations * cellsPerGeneration, benchmark::Counter::kIsRate);
}

void BM_Torus512(benchmark::State& state) {
    const bool record = state.range(0) != 0;
    LifeEngine engine = torus512();
    for (auto _ : state) {
        engine.step(record);
        benchmark::DoNotOptimize(engine.generation);
    }
    report(state, 1, 512.0 * 512.0);
}
BENCHMARK(BM_Torus512)->Arg(0)->Arg(1)->ArgName("record");

// The same torus advanced in one call, as a far step does: the first 1,000 generations,
// while the soup is still busy, and 100,000, by which it repeats with period 2 (the
// advance notices and skips the rest).
void BM_Torus512Advance(benchmark::State& state) {
    const LifeEngine start = torus512();
    for (auto _ : state) {
        LifeEngine engine = start;
        AdvanceControl control;
        benchmark::DoNotOptimize(advanceGenerations(engine, state.range(0), control));
        state.counters["population"] = static_cast<double>(engine.population());
    }
    report(state, state.range(0), 512.0 * 512.0);
}
BENCHMARK(BM_Torus512Advance)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_PulsarOnDefaultCanvas(benchmark::State& state) {
    LifeEngine engine = withPattern("Pulsar");
    for (auto _ : state) engine.step(true);
    report(state, 1, 160.0 * 100.0);
}
BENCHMARK(BM_PulsarOnDefaultCanvas);

// Steps a copy of `start` 1,000 generations in every iteration.
void stepThousandFrom(benchmark::State& state, const LifeEngine& start) {
    for (auto _ : state) {
        state.PauseTiming();
        LifeEngine engine = start;
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) engine.step(false);
        benchmark::DoNotOptimize(engine.population());
    }
}

void BM_SoupOnThePlane(benchmark::State& state) {
    stepThousandFrom(state, soupOnThePlane());
    report(state, 1000, 1000.0 * 1000.0);
}
BENCHMARK(BM_SoupOnThePlane)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same soup at generation 4,000, where it has settled into still lifes, blinkers, a
// few longer oscillators and gliders flying off: most tiles repeat with period 2.
LifeEngine settledSoupOnThePlane() {
    LifeEngine engine = soupOnThePlane();
    for (int i = 0; i < 4000; ++i) engine.step(false);
    return engine;
}

void BM_SettledSoupOnThePlane(benchmark::State& state) {
    stepThousandFrom(state, settledSoupOnThePlane());
    report(state, 1000, 0);
}
BENCHMARK(BM_SettledSoupOnThePlane)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same 1,000 generations on the plane stepper of far advances, loaded and stored
// once, where tiles that repeat with period 2 sleep.
void BM_SettledSoupOnThePlaneStepper(benchmark::State& state) {
    const LifeEngine start = settledSoupOnThePlane();
    for (auto _ : state) {
        LifeEngine engine = start;
        PlaneStepper plane(engine.survivalMin, engine.survivalMax, engine.birthCount);
        plane.load(engine.cells, engine.outside);
        for (int i = 0; i < 1000; ++i) plane.step();
        plane.store(engine.cols, engine.rows, engine.cells, engine.outside);
        benchmark::DoNotOptimize(engine.population());
    }
    report(state, 1000, 0);
}
BENCHMARK(BM_SettledSoupOnThePlaneStepper)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_GosperGun(benchmark::State& state) {
    const int64_t generations = state.range(0);
    for (auto _ : state) {
        LifeEngine engine = withPattern("Gosper gun");
        for (int64_t i = 0; i < generations; ++i) engine.step(false);
        benchmark::DoNotOptimize(engine.population());
        state.counters["population"] = static_cast<double>(engine.population());
    }
    report(state, generations, 0);
}
BENCHMARK(BM_GosperGun)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A running still life of 160,000 scattered blocks (640,000 cells), each step recorded.
void BM_ScatteredBlocks(benchmark::State& state) {
    LifeEngine engine = scatteredBlocks(160'000);
    for (auto _ : state) engine.step(true);
    report(state, 1, 0);
}
BENCHMARK(BM_ScatteredBlocks)->Unit(benchmark::kMillisecond);

// The first step of 100,000 lone cells scattered over ±1,000,000,000 (all of them die).
void BM_ScatteredCellsFirstStep(benchmark::State& state) {
    LifeEngine start;
    std::mt19937_64 random(4);
    std::uniform_int_distribution<int64_t> coordinate(-1'000'000'000, 1'000'000'000);
    while (start.population() < 100'000) start.set(coordinate(random), coordinate(random), true);
    for (auto _ : state) {
        state.PauseTiming();
        LifeEngine engine = start;
        state.ResumeTiming();
        engine.step(true);
        benchmark::DoNotOptimize(engine.population());
    }
    report(state, 1, 0);
}
BENCHMARK(BM_ScatteredCellsFirstStep)->Unit(benchmark::kMillisecond);

// Bytes held by a board's 96-entry history, counting shared storage once.
double historyBytes(const LifeEngine& engine) {
    std::set<const void*> seen;
    double bytes = 0;
    for (const LifeSnapshot& s : engine.history) {
        bytes += sizeof(LifeSnapshot) + s.populationHistory.size() * sizeof(int64_t);
        for (const BitGrid* grid : {&s.cells, s.initial ? &*s.initial : nullptr}) {
            if (grid && seen.insert(grid->words().data()).second)
                bytes += grid->words().size() * 8.0;
        }
        for (const CellSet* set : {&s.outside, &s.initialOutside}) {
            if (set->empty() || !seen.insert(&set->tiles()).second) continue;
            const TileChunks& tiles = set->tiles();
            bytes += tiles.chunkCount() * 16.0;
            for (size_t c = 0; c < tiles.chunkCount(); ++c) {
                const TileMap* chunk = tiles.chunk(c);
                if (chunk && seen.insert(chunk).second)
                    bytes += chunk->size() * (sizeof(Tile) + sizeof(TileKey) + 16.0);
            }
        }
    }
    return bytes;
}

// Bytes of a board's own cells, as historyBytes counts them.
double boardBytes(const LifeEngine& engine) {
    LifeEngine alone = engine;
    alone.history = {alone.snapshot()};
    alone.history[0].initial.reset();
    alone.history[0].initialOutside.clear();
    return historyBytes(alone);
}

// Arguments: 0 a 512 × 512 torus at 25 %, 1 a soup on the plane thinned to 100,000
// cells, 2 160,000 scattered blocks, 3 the same blocks with a Pulsar on the grid, which
// never settles, 4 the same with the Pulsar far beyond the grid among the blocks.
void BM_HistoryMemory(benchmark::State& state) {
    LifeEngine engine = state.range(0) == 0   ? torus512()
                        : state.range(0) == 1 ? soupOnThePlane()
                                              : scatteredBlocks(160'000);
    if (state.range(0) >= 3) {
        const bool onGrid = state.range(0) == 3;
        for (const auto& p : patterns()) {
            if (p.name == "Pulsar")
                engine.place(p.rows, onGrid ? engine.cols / 2 : -500'000'000,
                             onGrid ? engine.rows / 2 : 700'000'000);
        }
    }
    if (state.range(0) == 1) {
        while (engine.population() > 100000) engine.step(false);
    }
    for (int i = 0; i < 100; ++i) engine.step(true);
    for (auto _ : state) benchmark::DoNotOptimize(historyBytes(engine));
    state.counters["history_MB"] = historyBytes(engine) / 1e6;
    state.counters["board_MB"] = boardBytes(engine) / 1e6;
    state.counters["entries"] = static_cast<double>(engine.history.size());
    state.counters["population"] = static_cast<double>(engine.population());
}
BENCHMARK(BM_HistoryMemory)->DenseRange(0, 4)->ArgName("board")->Iterations(1);

// The literal neighbour-count step on the same boards, for the ratios.
void referenceSteps(benchmark::State& state, LifeEngine engine, double cellsPerGeneration) {
    CellHashSet live = toHashSet(engine.live());
    for (auto _ : state) {
        live = referenceNext(engine, live);
        benchmark::DoNotOptimize(live.size());
    }
    report(state, 1, cellsPerGeneration);
}

void BM_ReferenceTorus512(benchmark::State& state) {
    referenceSteps(state, torus512(), 512.0 * 512.0);
}
BENCHMARK(BM_ReferenceTorus512)->Unit(benchmark::kMillisecond);

void BM_ReferencePulsar(benchmark::State& state) {
    referenceSteps(state, withPattern("Pulsar"), 160.0 * 100.0);
}
BENCHMARK(BM_ReferencePulsar);

void BM_ReferenceSoupOnThePlane(benchmark::State& state) {
    referenceSteps(state, soupOnThePlane(), 1000.0 * 1000.0);
}
BENCHMARK(BM_ReferenceSoupOnThePlane)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReferenceGosperGun(benchmark::State& state) {
    referenceSteps(state, withPattern("Gosper gun"), 0);
}
BENCHMARK(BM_ReferenceGosperGun);
}  // namespace
