// SPDX-License-Identifier: GPL-3.0-or-later
// Undo, redo and Back, the remembered generation-0 seed, and the population record.
#include "engine/GridTiles.h"
#include "engine/LifeEngine.h"

namespace diveved::engine {

std::vector<int64_t> LifeEngine::populationSeries() const {
    // The last entry is replaced with the current population, so the series reflects edits made
    // since the last record.
    if (populationHistory.empty()) return {population()};
    std::vector<int64_t> series = populationHistory;
    series.back() = population();
    return series;
}

void LifeEngine::resetPopulation() {
    populationHistory = {population()};
}

void LifeEngine::appendPopulation() {
    // The record holds at most populationLimit entries; the oldest is dropped first.
    if (static_cast<int64_t>(populationHistory.size()) >= populationLimit) {
        populationHistory.erase(populationHistory.begin());
    }
    populationHistory.push_back(population());
}

LifeSnapshot LifeEngine::snapshot() const {
    LifeSnapshot s;
    s.cells = cells;
    s.generation = generation;
    s.name = name;
    s.outside = outside;
    s.cols = cols;
    s.rows = rows;
    s.borders = borders;
    s.survivalMin = survivalMin;
    s.survivalMax = survivalMax;
    s.birthCount = birthCount;
    s.populationHistory = populationSeries();
    // At generation 0 the current board is its own initial state. Later, the remembered seed is
    // used, if one exists. Otherwise initial stays empty and restore falls back to the snapshot's
    // own cells.
    if (generation == 0) {
        s.initial = cells;
        s.initialOutside = outside;
    } else if (seed) {
        s.initial = seed->cells;
        s.initialOutside = seed->outside;
    }
    return s;
}

void LifeEngine::restore(const LifeSnapshot& s) {
    cols = s.cols;
    rows = s.rows;
    borders = s.borders;
    survivalMin = s.survivalMin;
    survivalMax = s.survivalMax;
    birthCount = s.birthCount;
    cells = s.cells;
    outside = s.outside;
    generation = s.generation;
    populationHistory = s.populationHistory;
    if (populationHistory.empty()) populationHistory = {population()};
    selected = BitGrid(cols, rows);
    selectedOutside.clear();
    equilibrium = false;
    // Every restore rebuilds the seed, so restart after undo or redo returns to that state's
    // generation-0 board.
    seed = LifeSnapshot::seed(s.initial ? *s.initial : s.cells, s.initialOutside, s.name);
}

// Any new change discards the redo stack. History is capped at historyLimit entries, dropping the
// oldest.
void LifeEngine::checkpoint() {
    redos.clear();
    if (history.size() >= historyLimit) history.erase(history.begin());
    history.push_back(snapshot());
}

void LifeEngine::undo() {
    if (history.empty()) return;
    const LifeSnapshot previous = std::move(history.back());
    history.pop_back();
    // The current state goes onto the redo stack before the restore, so redo can return to it.
    redos.push_back(snapshot());
    restore(previous);
}

void LifeEngine::redo() {
    if (redos.empty()) return;
    const LifeSnapshot next = std::move(redos.back());
    redos.pop_back();
    history.push_back(snapshot());
    restore(next);
}

// Finds the newest history entry from an earlier generation, drops the entries after it, and
// undoes back to it. For example, history at generations 0, 5, 5 while at generation 5 restores
// generation 0. Nothing happens when no entry is earlier.
void LifeEngine::back() {
    for (size_t i = history.size(); i-- > 0;) {
        if (history[i].generation < generation) {
            history.resize(i + 1);
            undo();
            return;
        }
    }
}

void LifeEngine::rememberSeed() {
    if (generation == 0) resetPopulation();
    // LifeSnapshot::seed leaves the generation at 0, which restart then copies back.
    seed = LifeSnapshot::seed(cells, outside, name);
}

void LifeEngine::restart() {
    if (!seed) return;
    checkpoint();
    cells = seed->cells;
    outside = seed->outside;
    equilibrium = false;
    generation = seed->generation;
    resetPopulation();
    rememberSeed();
}

CellSet LifeEngine::initialLive() const {
    // At generation 0, or with no seed, the current board is the initial state.
    if (generation == 0 || !seed) return live();
    return unionWithGrid(seed->cells, seed->outside);
}

}  // namespace diveved::engine
