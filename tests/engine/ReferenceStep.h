// SPDX-License-Identifier: GPL-3.0-or-later
// A literal neighbour-count step: every live cell adds one to each of its eight
// neighbours in a hash map, then every counted cell is judged by the rule. Slow and
// obviously right; the engine's bit-parallel step must give exactly the same cells.
#pragma once

#include <unordered_map>
#include <unordered_set>

#include "engine/LifeEngine.h"

using CellHashSet = std::unordered_set<diveved::engine::Cell>;

inline CellHashSet toHashSet(const diveved::engine::CellSet& cells) {
    CellHashSet result;
    cells.forEach([&](const diveved::engine::Cell& c) { result.insert(c); });
    return result;
}

// The live set after one generation of `engine`'s rule, from the live set `live`.
inline CellHashSet referenceNext(const diveved::engine::LifeEngine& engine,
                                 const CellHashSet& live) {
    std::unordered_map<diveved::engine::Cell, int64_t> counts;
    for (const diveved::engine::Cell& c : live) {
        counts.try_emplace(c, 0);
        for (int64_t dy = -1; dy <= 1; ++dy) {
            for (int64_t dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                diveved::engine::Cell t;
                if (__builtin_add_overflow(c.x, dx, &t.x) || __builtin_add_overflow(c.y, dy, &t.y))
                    continue;
                if (engine.borders) {
                    if (engine.wrap) {
                        t.x = (t.x + engine.cols) % engine.cols;
                        t.y = (t.y + engine.rows) % engine.rows;
                    }
                    if (!engine.inGrid(t.x, t.y)) continue;
                }
                ++counts[t];
            }
        }
    }
    if (engine.borders && engine.birthCount == 0) {
        for (int64_t y = 0; y < engine.rows; ++y) {
            for (int64_t x = 0; x < engine.cols; ++x)
                counts.try_emplace(diveved::engine::Cell{x, y}, 0);
        }
    }
    CellHashSet next;
    for (const auto& [cell, n] : counts) {
        const bool survives =
            live.contains(cell) && engine.survivalMin <= n && n <= engine.survivalMax;
        const bool born = !live.contains(cell) && n == engine.birthCount;
        if ((survives || born) && (!engine.borders || engine.inGrid(cell.x, cell.y)))
            next.insert(cell);
    }
    return next;
}
