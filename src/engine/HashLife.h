// SPDX-License-Identifier: GPL-3.0-or-later
// HashLife on the infinite canvas: the board's live cells as a quadtree of canonical
// nodes (QuadNodes.h), advanced by powers of two through results memoised in the nodes,
// so that a pattern regular in space and time reaches far generations in few steps.
// Converted from and back to the board's grid and outside cells in time proportional to
// the live cells. One advance at a time; the caller owns it.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

#include "engine/FarAdvance.h"
#include "engine/QuadNodes.h"

namespace diveved::engine {

// The processor time the process has used. HashLife's deadlines are measured in it, so
// that a machine busy with other work does not cut an advance's tries short.
struct ProcessorClock {
    using duration = std::chrono::microseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ProcessorClock>;
    static constexpr bool is_steady = true;
    static time_point now() {
        return time_point(duration(static_cast<rep>(std::clock()) * 1'000'000 / CLOCKS_PER_SEC));
    }
};

class HashLife {
public:
    enum class End { done, cancelled, outOfMemory, outOfTime, tooFar };
    using Clock = ProcessorClock;

    // A rule of the family with birth at one count or more.
    HashLife(int64_t survivalMin, int64_t survivalMax, int64_t birthCount, size_t memoryBudget);

    // Takes the board's live cells: done, outOfMemory, or tooFar when they lie beyond
    // ±2^58, where the tree would not stay clear of the plane's edge. A HashLife may load
    // again: results memoised for squares that are still there are used again.
    [[nodiscard]] End load(const BitGrid& grid, const CellSet& outside);

    // Advances to `generations` after the loaded cells, in steps of powers of two. Stops
    // early when cancelled, when memory runs out even after collecting, at the deadline,
    // or when the pattern spreads beyond ±2^58; the cells are then those of advanced()
    // generations, a whole number of steps. Sets control.reached to `reachedBefore` +
    // advanced().
    End advance(int64_t generations, AdvanceControl& control, int64_t reachedBefore = 0,
                Clock::time_point deadline = Clock::time_point::max());

    int64_t advanced() const { return advanced_; }
    // The live cells, capped at the largest 64-bit value.
    int64_t population();
    // At most how many bytes store() takes: a tile for every leaf with a live cell. A
    // gun's stream after 2^30 generations would take gigabytes.
    int64_t storeBytes();
    // The live cells: inside the cols × rows grid window into `grid`, the rest into
    // `outside`.
    void store(int64_t cols, int64_t rows, BitGrid& grid, CellSet& outside);

private:
    using Id = QuadNodes::Id;
    struct Stop {
        End end;
    };

    template <class PerLeaf>
    int64_t sumOverLeaves(PerLeaf perLeaf);
    void build(const TileMap& tiles, int64_t minX, int64_t minY);
    void step(int stepLog2);
    Id result(Id id, int stepLog2);
    Id leafResult(Id id, int generations);
    Id centre(Id id);
    Id pad(Id id);
    bool centredForStep(int stepLog2);
    void shrink();
    void tick();

    QuadNodes nodes_;
    int64_t survivalMin_;
    int64_t survivalMax_;
    int64_t birthCount_;
    Id root_ = 0;
    int level_ = 0;
    int64_t originX_ = 0;  // the root's top-left cell
    int64_t originY_ = 0;
    int64_t advanced_ = 0;
    int64_t ticks_ = 0;
    Clock::time_point deadline_;
    const std::atomic<bool>* cancelled_ = nullptr;
};

}  // namespace diveved::engine
