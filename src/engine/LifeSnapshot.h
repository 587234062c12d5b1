// SPDX-License-Identifier: GPL-3.0-or-later
// One undo/redo entry, and the remembered generation-0 board (the seed).
// A plain value; its grid and cell sets share storage with the board they were taken
// from until either side changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/BitGrid.h"
#include "engine/CellSet.h"

namespace diveved::engine {

struct LifeSnapshot {
    BitGrid cells;
    int64_t generation = 0;
    std::string name;
    std::optional<BitGrid> initial;  // the generation-0 grid belonging to this state
    CellSet outside;
    CellSet initialOutside;
    int64_t cols = 160;
    int64_t rows = 100;
    bool borders = false;
    int64_t survivalMin = 2;
    int64_t survivalMax = 3;
    int64_t birthCount = 3;
    std::vector<int64_t> populationHistory;

    // A seed: only cells, outside and name carry meaning, the rest keeps the defaults.
    static LifeSnapshot seed(BitGrid cells, CellSet outside, std::string name) {
        LifeSnapshot s;
        s.cells = std::move(cells);
        s.outside = std::move(outside);
        s.name = std::move(name);
        return s;
    }

    friend bool operator==(const LifeSnapshot&, const LifeSnapshot&) = default;
};

}  // namespace diveved::engine
