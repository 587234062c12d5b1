// SPDX-License-Identifier: GPL-3.0-or-later
// The node store of HashLife: canonical quadtree nodes in one arena, found through a
// hash table keyed by their children, so that equal squares are one node and compare
// by id. The arena grows in blocks that never move and never passes its memory budget;
// when a node would not fit, creating it throws QuadNodes::Full, and collect() frees
// every node the given roots do not reach.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace diveved::engine {

class QuadNodes {
public:
    using Id = uint32_t;                 // 0 is no node
    static constexpr int leafLevel = 3;  // a leaf is an 8 × 8 square, row r in byte r

    // 32 bytes, so that no node straddles two cache lines.
    struct alignas(32) Node {
        Id child[4];         // nw, ne, sw, se; a leaf keeps its 64 cells in child[0..1]
        Id result;           // the memoised centre ahead in time, or 0
        Id next;             // the next node in the hash chain, or in the free list
        uint8_t level;       // a square of 2^level cells
        uint8_t resultStep;  // log2 of the generations `result` is ahead
        bool marked;
    };

    struct Full {};  // thrown when the budget allows no further node

    explicit QuadNodes(size_t memoryBudget);

    Id leaf(uint64_t cells);
    Id node(Id nw, Id ne, Id sw, Id se);
    // The all-dead square of a level, always present.
    Id empty(int level) {
        return level < static_cast<int>(empty_.size()) ? empty_[level] : addEmpty(level);
    }

    Node& operator[](Id id) { return blocks_[id >> blockShift][id & (blockSize - 1)]; }
    const Node& operator[](Id id) const { return blocks_[id >> blockShift][id & (blockSize - 1)]; }
    uint64_t leafCells(Id id) const {
        const Node& n = (*this)[id];
        return n.child[0] | uint64_t{n.child[1]} << 32;
    }

    // Frees every node that the roots (and the empty squares) do not reach, and forgets
    // results that were freed.
    void collect(std::span<const Id> roots);

private:
    static constexpr int blockShift = 12;
    static constexpr Id blockSize = Id{1} << blockShift;

    Id addEmpty(int level);
    Id find(uint64_t hash, const Id child[4], int level);
    Id add(uint64_t hash, const Id child[4], int level);
    Id allocate();
    void growTable();
    void mark(Id id);
    size_t bytes() const;

    size_t budget_;
    std::vector<std::unique_ptr<Node[]>> blocks_;
    Id used_ = 1;  // ids below this have been handed out at some time; id 0 never is
    Id free_ = 0;  // the first freed node, chained through `next`
    size_t live_ = 0;
    std::vector<Id> table_;
    std::vector<Id> empty_;
};

}  // namespace diveved::engine
