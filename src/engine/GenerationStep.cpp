// SPDX-License-Identifier: GPL-3.0-or-later
// The generation step. The finite board steps its dense grid row by row, 512 cells a
// vector (GridStepper.h); the infinite canvas steps 64 × 64 tiles (TileStep.cpp). Both
// give exactly the cells of counting neighbours one cell at a time, including the
// finite board's birth at zero (every grid cell takes part there) and wrapped boards
// narrower than three cells (a shifted row then meets the same column twice, and each
// meeting counts).
#include "engine/GridStepper.h"
#include "engine/LifeEngine.h"
#include "engine/StepKernel.h"

namespace diveved::engine {

using namespace step_kernel;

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
    thread_local GridStepper stepper;  // kept to spare its buffers' allocation
    stepper.load(cells, wrap);
    stepper.advance(1, CompiledRule(survivalMin, survivalMax, birthCount, true));
    BitGrid next = stepper.grid();
    equilibrium = next == cells;
    // A board that did not change keeps its storage, which its history entries share.
    if (!equilibrium) cells = std::move(next);
}

}  // namespace diveved::engine
