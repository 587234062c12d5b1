// SPDX-License-Identifier: GPL-3.0-or-later
// Far advances on the infinite canvas: HashLife on the catalogue's Gosper gun, whose
// stream it reaches in milliseconds at any distance, and on a 1000 × 1000 soup at 25 %,
// which it handles worse than the stepper while the soup is chaotic; the automatic
// choice on the same soup shows what picking between the two gives. Each reports the
// generations per second of one whole advance, counting the population at the end.
#include <benchmark/benchmark.h>

#include "BenchBoards.h"
#include "engine/FarAdvance.h"

using namespace diveved::engine;

namespace {
void advance(benchmark::State& state, const LifeEngine& start, int64_t generations,
             AdvanceAlgorithm algorithm) {
    for (auto _ : state) {
        AdvanceControl control;
        control.algorithm = algorithm;
        const FarPopulation far = advancedPopulation(start, generations, control);
        benchmark::DoNotOptimize(far.population);
        state.counters["population"] = static_cast<double>(far.population);
    }
    state.counters["generations/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * generations), benchmark::Counter::kIsRate);
}

void BM_GunHashLife(benchmark::State& state) {
    advance(state, bench_boards::withPattern("Gosper gun"), int64_t{1} << state.range(0),
            AdvanceAlgorithm::hashLife);
}
BENCHMARK(BM_GunHashLife)->Arg(20)->Arg(30)->ArgName("log2")->Unit(benchmark::kMillisecond);

void BM_SoupHashLife(benchmark::State& state) {
    advance(state, bench_boards::soupOnThePlane(), int64_t{1} << state.range(0),
            AdvanceAlgorithm::hashLife);
}
BENCHMARK(BM_SoupHashLife)->Arg(10)->ArgName("log2")->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SoupAutomatic(benchmark::State& state) {
    advance(state, bench_boards::soupOnThePlane(), int64_t{1} << state.range(0),
            AdvanceAlgorithm::automatic);
}
BENCHMARK(BM_SoupAutomatic)->Arg(14)->ArgName("log2")->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SoupStepper(benchmark::State& state) {
    advance(state, bench_boards::soupOnThePlane(), int64_t{1} << state.range(0),
            AdvanceAlgorithm::step);
}
BENCHMARK(BM_SoupStepper)->Arg(14)->ArgName("log2")->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace
