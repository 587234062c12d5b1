// SPDX-License-Identifier: GPL-3.0-or-later
// Boards that more than one benchmark starts from, with no history, so that copying
// them costs only their cells.
#pragma once

#include "engine/LifeEngine.h"

namespace bench_boards {

// A 1000 × 1000 soup at 25 % on the infinite canvas, across the grid's edges.
inline diveved::engine::LifeEngine soupOnThePlane() {
    diveved::engine::LifeEngine engine;
    engine.randomizeRegion(0.25, -420, -450, 1000, 1000);
    engine.history.clear();
    return engine;
}

// The catalogue pattern called `name`, placed as the application places it.
inline diveved::engine::LifeEngine withPattern(const char* name) {
    diveved::engine::LifeEngine engine;
    for (const auto& p : diveved::engine::patterns()) {
        if (p.name == name) engine.loadPattern(p);
    }
    engine.history.clear();
    return engine;
}

}  // namespace bench_boards
