// SPDX-License-Identifier: GPL-3.0-or-later
// The base of the recursion is a 16 × 16 square of four leaves, held as four words of
// four 16-bit rows each and stepped up to four generations with the bit-sliced rule
// (StepKernel.h); its centre 8 × 8 cells are then exact. Above it, a node of level k
// takes its result 2^(k-2) generations ahead from nine overlapping squares of level
// k - 1 in two rounds; a smaller step 2^j replaces the first round by plain centres.
// A result remembers the step it was made for (resultStep), so results of different
// step sizes never mix and no cache needs clearing.
//
// The root's top-left cell stays a multiple of 8 (roots are level 6 or more), so that
// every leaf falls inside one 64 × 64 tile of the board.
#include "engine/HashLife.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

#include "engine/GridTiles.h"
#include "engine/StepKernel.h"

namespace diveved::engine {

namespace {
using namespace step_kernel;

constexpr int minimumLevel = 6;
// The largest step, and how far out the tree may reach: far enough from the 64-bit
// plane's edge that no cell ever meets it, so the results equal the stepper's.
constexpr int largestStepLog2 = 56;
constexpr int64_t farthest = int64_t{1} << 58;
constexpr int64_t rootLimit = int64_t{1} << 61;
// The tree's origin is a multiple of this many tiles (2^16 cells) in each direction.
constexpr int alignmentLog2 = 10;
// Results computed between two looks at the cancel flag: well under a millisecond.
constexpr int64_t ticksPerCheck = 1024;

// Sixteen rows of 16 cells, row r in bits 16 (r % 4) .. of word r / 4.
using Block = std::array<uint64_t, 4>;
constexpr uint64_t laneLow = 0x0001000100010001ull;
constexpr uint64_t laneHigh = 0x8000800080008000ull;

uint64_t west(uint64_t w) {
    return (w << 1) & ~laneLow;
}
uint64_t east(uint64_t w) {
    return (w >> 1) & ~laneHigh;
}

Block blockOf(uint64_t nw, uint64_t ne, uint64_t sw, uint64_t se) {
    Block block{};
    for (int r = 0; r < 16; ++r) {
        const uint64_t left = r < 8 ? nw : sw;
        const uint64_t right = r < 8 ? ne : se;
        const int shift = 8 * (r & 7);
        const uint64_t row = ((left >> shift) & 0xFF) | ((right >> shift) & 0xFF) << 8;
        block[r >> 2] |= row << (16 * (r & 3));
    }
    return block;
}

template <bool standard>
Block stepBlock(const Block& b, const CompiledRule& rule) {
    Block next;
    for (int i = 0; i < 4; ++i) {
        const uint64_t n = b[i] << 16 | (i > 0 ? b[i - 1] >> 48 : 0);
        const uint64_t s = b[i] >> 16 | (i < 3 ? b[i + 1] << 48 : 0);
        if constexpr (standard) {
            next[i] = nextStandardWord(west(n), n, east(n), west(b[i]), b[i], east(b[i]), west(s),
                                       s, east(s));
        } else {
            next[i] = nextWord(west(n), n, east(n), west(b[i]), b[i], east(b[i]), west(s), s,
                               east(s), rule);
        }
    }
    return next;
}

// The centre 8 × 8 cells of the block as a leaf.
uint64_t centreOf(const Block& b) {
    uint64_t cells = 0;
    for (int r = 0; r < 8; ++r) {
        const int row = r + 4;
        cells |= ((b[row >> 2] >> (16 * (row & 3) + 4)) & 0xFF) << (8 * r);
    }
    return cells;
}

uint64_t add(uint64_t a, uint64_t b) {
    const uint64_t sum = a + b;
    return sum < a || sum > INT64_MAX ? INT64_MAX : sum;
}
}  // namespace

HashLife::HashLife(int64_t survivalMin, int64_t survivalMax, int64_t birthCount,
                   size_t memoryBudget)
    : nodes_(memoryBudget),
      survivalMin_(survivalMin),
      survivalMax_(survivalMax),
      birthCount_(birthCount) {}

HashLife::End HashLife::load(const BitGrid& grid, const CellSet& outside) {
    TileMap tiles(outside.tiles().size());
    for (const auto& [key, tile] : outside.tiles()) tiles.add(key) = tile;
    addGridToTiles(grid, tiles);
    int64_t minX = INT64_MAX, minY = INT64_MAX, maxX = INT64_MIN, maxY = INT64_MIN;
    for (const auto& [key, tile] : tiles) {
        minX = std::min(minX, key.tx);
        minY = std::min(minY, key.ty);
        maxX = std::max(maxX, key.tx);
        maxY = std::max(maxY, key.ty);
    }
    const int64_t farthestTile = farthest / 64;
    if (!tiles.empty() && (minX < -farthestTile || minY < -farthestTile || maxX >= farthestTile ||
                           maxY >= farthestTile)) {
        return End::tooFar;
    }
    // The tree's squares lie on a fixed grid of the plane, so that a square that stayed
    // the same since an earlier load is the same node, with its results.
    const int64_t alignedX = minX >> alignmentLog2 << alignmentLog2;
    const int64_t alignedY = minY >> alignmentLog2 << alignmentLog2;
    // A store full of earlier trees is emptied once before giving up.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            build(tiles, alignedX, alignedY);
            return End::done;
        } catch (const QuadNodes::Full&) {
            nodes_.collect({});
        }
    }
    return End::outOfMemory;
}

// Leaves by their place counted in leaves from the top-left tile, then merged four by
// four into parents until one node holds them all.
void HashLife::build(const TileMap& tiles, int64_t minX, int64_t minY) {
    struct Item {
        uint64_t x, y;
        Id id;
    };
    std::vector<Item> items;
    for (const auto& [key, tile] : tiles) {
        for (int by = 0; by < 8; ++by) {
            for (int bx = 0; bx < 8; ++bx) {
                uint64_t cells = 0;
                for (int r = 0; r < 8; ++r) {
                    cells |= ((tile[by * 8 + r] >> (bx * 8)) & 0xFF) << (8 * r);
                }
                if (cells == 0) continue;
                items.push_back({static_cast<uint64_t>(key.tx - minX) * 8 + bx,
                                 static_cast<uint64_t>(key.ty - minY) * 8 + by,
                                 nodes_.leaf(cells)});
            }
        }
    }
    int level = QuadNodes::leafLevel;
    if (items.empty()) items.push_back({0, 0, nodes_.empty(level)});
    while (items.size() > 1 || items[0].x != 0 || items[0].y != 0 || level < minimumLevel) {
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            return a.y >> 1 != b.y >> 1 ? a.y >> 1 < b.y >> 1 : a.x >> 1 < b.x >> 1;
        });
        std::vector<Item> parents;
        for (size_t i = 0; i < items.size();) {
            const uint64_t px = items[i].x >> 1, py = items[i].y >> 1;
            Id child[4];
            std::fill(std::begin(child), std::end(child), nodes_.empty(level));
            for (; i < items.size() && items[i].x >> 1 == px && items[i].y >> 1 == py; ++i) {
                child[(items[i].y & 1) * 2 + (items[i].x & 1)] = items[i].id;
            }
            parents.push_back({px, py, nodes_.node(child[0], child[1], child[2], child[3])});
        }
        items = std::move(parents);
        ++level;
    }
    root_ = items[0].id;
    level_ = level;
    originX_ = tiles.empty() ? 0 : minX * 64;
    originY_ = tiles.empty() ? 0 : minY * 64;
    advanced_ = 0;
}

HashLife::End HashLife::advance(int64_t generations, AdvanceControl& control, int64_t reachedBefore,
                                Clock::time_point deadline) {
    cancelled_ = &control.cancelled;
    deadline_ = deadline;
    control.reached.store(reachedBefore + advanced_, std::memory_order_relaxed);
    int largest = largestStepLog2;
    bool retried = false;
    while (advanced_ < generations) {
        if (control.cancelled.load(std::memory_order_relaxed)) return End::cancelled;
        const int stepLog2 = std::min(
            largest, 63 - std::countl_zero(static_cast<uint64_t>(generations - advanced_)));
        try {
            step(stepLog2);
            retried = false;
            control.reached.store(reachedBefore + advanced_, std::memory_order_relaxed);
        } catch (const QuadNodes::Full&) {
            // Collect and try again; if the step still does not fit, halve it.
            const Id roots[] = {root_};
            nodes_.collect(roots);
            if (retried) {
                if (stepLog2 == 0) return End::outOfMemory;
                largest = stepLog2 - 1;
            }
            retried = !retried;
        } catch (const Stop& stop) {
            return stop.end;
        }
    }
    return End::done;
}

void HashLife::step(int stepLog2) {
    while (!centredForStep(stepLog2)) {
        root_ = pad(root_);
        const int64_t quarter = int64_t{1} << (level_ - 1);
        originX_ -= quarter;
        originY_ -= quarter;
        ++level_;
    }
    const int64_t size = int64_t{1} << level_;
    if (originX_ < -rootLimit || originY_ < -rootLimit || originX_ > rootLimit - size ||
        originY_ > rootLimit - size) {
        throw Stop{End::tooFar};
    }
    const Id next = result(root_, stepLog2);
    const int64_t quarter = int64_t{1} << (level_ - 2);
    root_ = next;
    --level_;
    originX_ += quarter;
    originY_ += quarter;
    advanced_ += int64_t{1} << stepLog2;
    shrink();
}

// Whether a step of 2^stepLog2 keeps every cell inside the root's result: the root is
// high enough and all live cells lie in its middle square of a quarter its width.
bool HashLife::centredForStep(int stepLog2) {
    if (level_ < stepLog2 + 3 || level_ < minimumLevel) return false;
    return root_ == pad(pad(centre(centre(root_))));
}

void HashLife::shrink() {
    while (level_ > minimumLevel && root_ == pad(centre(root_))) {
        const int64_t quarter = int64_t{1} << (level_ - 2);
        root_ = centre(root_);
        --level_;
        originX_ += quarter;
        originY_ += quarter;
    }
}

HashLife::Id HashLife::pad(Id id) {
    const QuadNodes::Node n = nodes_[id];
    const Id e = nodes_.empty(n.level - 1);
    return nodes_.node(nodes_.node(e, e, e, n.child[0]), nodes_.node(e, e, n.child[1], e),
                       nodes_.node(e, n.child[2], e, e), nodes_.node(n.child[3], e, e, e));
}

HashLife::Id HashLife::centre(Id id) {
    const QuadNodes::Node n = nodes_[id];
    if (n.level > QuadNodes::leafLevel + 1) {
        return nodes_.node(nodes_[n.child[0]].child[3], nodes_[n.child[1]].child[2],
                           nodes_[n.child[2]].child[1], nodes_[n.child[3]].child[0]);
    }
    const uint64_t nw = nodes_.leafCells(n.child[0]), ne = nodes_.leafCells(n.child[1]);
    const uint64_t sw = nodes_.leafCells(n.child[2]), se = nodes_.leafCells(n.child[3]);
    constexpr uint64_t low = 0x0F0F0F0Full;
    const uint64_t top = ((nw >> 36) & low) | ((ne >> 32) & low) << 4;
    const uint64_t bottom = ((sw >> 4) & low) | (se & low) << 4;
    return nodes_.leaf(top | bottom << 32);
}

void HashLife::tick() {
    if (++ticks_ % ticksPerCheck != 0) return;
    if (cancelled_->load(std::memory_order_relaxed)) throw Stop{End::cancelled};
    if (Clock::now() >= deadline_) throw Stop{End::outOfTime};
}

HashLife::Id HashLife::leafResult(Id id, int generations) {
    const QuadNodes::Node n = nodes_[id];
    Block block = blockOf(nodes_.leafCells(n.child[0]), nodes_.leafCells(n.child[1]),
                          nodes_.leafCells(n.child[2]), nodes_.leafCells(n.child[3]));
    const CompiledRule rule(survivalMin_, survivalMax_, birthCount_, false);
    for (int g = 0; g < generations; ++g) {
        block = rule.standard ? stepBlock<true>(block, rule) : stepBlock<false>(block, rule);
    }
    return nodes_.leaf(centreOf(block));
}

HashLife::Id HashLife::result(Id id, int stepLog2) {
    const int level = nodes_[id].level;
    if (id == nodes_.empty(level)) return nodes_.empty(level - 1);
    const int step = std::min(stepLog2, level - 2);
    if (const QuadNodes::Node& n = nodes_[id]; n.result != 0 && n.resultStep == step) {
        return n.result;
    }
    tick();
    Id next;
    if (level == QuadNodes::leafLevel + 1) {
        next = leafResult(id, 1 << step);
    } else {
        const QuadNodes::Node n = nodes_[id];
        const QuadNodes::Node nw = nodes_[n.child[0]], ne = nodes_[n.child[1]];
        const QuadNodes::Node sw = nodes_[n.child[2]], se = nodes_[n.child[3]];
        // The nine overlapping squares of half the width, row by row.
        Id part[9] = {
            n.child[0],
            nodes_.node(nw.child[1], ne.child[0], nw.child[3], ne.child[2]),
            n.child[1],
            nodes_.node(nw.child[2], nw.child[3], sw.child[0], sw.child[1]),
            nodes_.node(nw.child[3], ne.child[2], sw.child[1], se.child[0]),
            nodes_.node(ne.child[2], ne.child[3], se.child[0], se.child[1]),
            n.child[2],
            nodes_.node(sw.child[1], se.child[0], sw.child[3], se.child[2]),
            n.child[3],
        };
        const bool fullStep = step == level - 2;
        for (Id& p : part) p = fullStep ? result(p, stepLog2) : centre(p);
        const auto quadrant = [&](int i) {
            return result(nodes_.node(part[i], part[i + 1], part[i + 3], part[i + 4]), stepLog2);
        };
        const Id a = quadrant(0), b = quadrant(1), c = quadrant(3), d = quadrant(4);
        next = nodes_.node(a, b, c, d);
    }
    QuadNodes::Node& n = nodes_[id];
    n.result = next;
    n.resultStep = static_cast<uint8_t>(step);
    return next;
}

// The sum over the leaves of `perLeaf`, each square counted once however often it
// occurs; capped at the largest 64-bit value.
template <class PerLeaf>
int64_t HashLife::sumOverLeaves(PerLeaf perLeaf) {
    std::unordered_map<Id, uint64_t> counted;
    const auto count = [&](const auto& self, Id id) -> uint64_t {
        const QuadNodes::Node n = nodes_[id];
        if (n.level == QuadNodes::leafLevel) return perLeaf(nodes_.leafCells(id));
        if (const auto found = counted.find(id); found != counted.end()) return found->second;
        uint64_t total = 0;
        for (const Id child : n.child) total = add(total, self(self, child));
        counted.emplace(id, total);
        return total;
    };
    return static_cast<int64_t>(count(count, root_));
}

int64_t HashLife::population() {
    return sumOverLeaves([](uint64_t cells) { return std::popcount(cells); });
}

int64_t HashLife::storeBytes() {
    const int64_t leaves = sumOverLeaves([](uint64_t cells) { return cells != 0; });
    constexpr auto perTile = static_cast<int64_t>(sizeof(TileMap::Entry));
    return leaves > INT64_MAX / perTile ? INT64_MAX : leaves * perTile;
}

void HashLife::store(int64_t cols, int64_t rows, BitGrid& grid, CellSet& outside) {
    TileMap tiles;
    int64_t population = 0;
    const auto emit = [&](const auto& self, Id id, int level, int64_t x, int64_t y) -> void {
        if (id == nodes_.empty(level)) return;
        if (level == QuadNodes::leafLevel) {
            const uint64_t cells = nodes_.leafCells(id);
            Tile& tile = tiles[{x >> 6, y >> 6}];
            for (int r = 0; r < 8; ++r)
                tile[(y & 63) + r] |= ((cells >> (8 * r)) & 0xFF) << (x & 63);
            population += std::popcount(cells);
            return;
        }
        const QuadNodes::Node n = nodes_[id];
        const int64_t half = int64_t{1} << (level - 1);
        self(self, n.child[0], level - 1, x, y);
        self(self, n.child[1], level - 1, x + half, y);
        self(self, n.child[2], level - 1, x, y + half);
        self(self, n.child[3], level - 1, x + half, y + half);
    };
    emit(emit, root_, level_, originX_, originY_);
    grid = takeGridFromTiles(cols, rows, tiles);
    outside = CellSet(tiles, population - grid.count());
}

}  // namespace diveved::engine
