// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/QuadNodes.h"

namespace diveved::engine {

namespace {
// The table's size stays a power of two, starting here and doubling, so that a mask can pick the
// bucket.
constexpr size_t initialTable = 1 << 14;
constexpr uint8_t freeLevel = 0;  // the level of a node on the free list

uint64_t hashOf(const QuadNodes::Id child[4], int level) {
    // The level is mixed in because a leaf and a node may have the same four child values.
    uint64_t h = child[0] * 0x9E3779B97F4A7C15ull + child[1] * 0xC2B2AE3D27D4EB4Full +
                 child[2] * 0x165667B19E3779F9ull + child[3] * 0xD6E8FEB86659FD93ull + level;
    // The table takes the low bits, which the products above leave poorly mixed.
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 33);
}
}  // namespace

QuadNodes::QuadNodes(size_t memoryBudget) : budget_(memoryBudget) {
    // If the budget cannot hold the first table, it stays empty. find() then finds nothing and
    // add() throws Full at once.
    if (bytes() + initialTable * sizeof(Id) <= budget_) table_.assign(initialTable, 0);
}

size_t QuadNodes::bytes() const {
    // Whole blocks are counted, used or not, together with the table's reserved capacity.
    return blocks_.size() * blockSize * sizeof(Node) + table_.capacity() * sizeof(Id);
}

QuadNodes::Id QuadNodes::leaf(uint64_t cells) {
    // The low 32 cells go in child[0] and the high ones in child[1]. The zeros in child[2..3] keep
    // a leaf's key comparable with a node's.
    const Id child[4] = {static_cast<Id>(cells), static_cast<Id>(cells >> 32), 0, 0};
    const uint64_t hash = hashOf(child, leafLevel);
    const Id found = find(hash, child, leafLevel);
    return found ? found : add(hash, child, leafLevel);
}

QuadNodes::Id QuadNodes::node(Id nw, Id ne, Id sw, Id se) {
    const Id child[4] = {nw, ne, sw, se};
    // The children are taken to share one level, so the parent is one above `nw`.
    const int level = (*this)[nw].level + 1;
    const uint64_t hash = hashOf(child, level);
    const Id found = find(hash, child, level);
    return found ? found : add(hash, child, level);
}

QuadNodes::Id QuadNodes::addEmpty(int level) {
    // Levels below the leaf level hold 0, meaning no node. For example, empty(5) fills indices 0–2
    // with 0, index 3 with leaf(0), and indices 4 and 5 with nodes of four copies of the level
    // below.
    while (static_cast<int>(empty_.size()) <= level) {
        const auto below = static_cast<int>(empty_.size());
        if (below < leafLevel) {
            empty_.push_back(0);
        } else if (below == leafLevel) {
            empty_.push_back(leaf(0));
        } else {
            const Id e = empty_.back();
            empty_.push_back(node(e, e, e, e));
        }
    }
    return empty_[level];
}

QuadNodes::Id QuadNodes::find(uint64_t hash, const Id child[4], int level) {
    if (table_.empty()) return 0;
    for (Id id = table_[hash & (table_.size() - 1)]; id != 0;) {
        const Node& n = (*this)[id];
        if (n.child[0] == child[0] && n.child[1] == child[1] && n.child[2] == child[2] &&
            n.child[3] == child[3] && n.level == level) {
            return id;
        }
        id = n.next;
    }
    return 0;
}

QuadNodes::Id QuadNodes::add(uint64_t hash, const Id child[4], int level) {
    // The table grows once live nodes reach half the buckets; for example, 8192 live nodes on
    // 16384 buckets doubles it to 32768.
    if (2 * live_ >= table_.size()) growTable();
    if (table_.empty()) throw Full{};
    const Id id = allocate();
    Node& n = (*this)[id];
    for (int i = 0; i < 4; ++i) n.child[i] = child[i];
    n.result = 0;
    n.level = static_cast<uint8_t>(level);
    n.resultStep = 0;
    n.marked = false;
    Id& head = table_[hash & (table_.size() - 1)];
    n.next = head;
    head = id;
    ++live_;
    return id;
}

QuadNodes::Id QuadNodes::allocate() {
    if (free_ != 0) {
        const Id id = free_;
        free_ = (*this)[id].next;
        return id;
    }
    // `used_` starts at 1, so slot 0 of the first block is never handed out.
    if (used_ >= blocks_.size() * blockSize) {
        // Ids are 32 bits; the last block would reach past them.
        if (blocks_.size() + 1 >= (size_t{1} << (32 - blockShift)) ||
            bytes() + blockSize * sizeof(Node) > budget_) {
            throw Full{};
        }
        // The nodes are left uninitialised; add() sets every field before a node is used.
        blocks_.push_back(std::make_unique_for_overwrite<Node[]>(blockSize));
    }
    return used_++;
}

// Doubles the table when the budget allows the old and the new one side by side; a
// table that cannot grow only makes its chains longer.
void QuadNodes::growTable() {
    const size_t size = table_.size() * 2;
    if (size == 0 || bytes() + size * sizeof(Id) > budget_) return;
    std::vector<Id> table(size, 0);
    for (Id id = 1; id < used_; ++id) {
        Node& n = (*this)[id];
        // Freed nodes carry level 0, which no real node has because leaves are level 3, so they
        // stay out of the chains.
        if (n.level == freeLevel) continue;
        Id& head = table[hashOf(n.child, n.level) & (size - 1)];
        n.next = head;
        head = id;
    }
    table_ = std::move(table);
}

void QuadNodes::mark(Id id) {
    Node& n = (*this)[id];
    // Stopping at marked nodes visits shared subtrees once. A leaf's children are cells, not ids,
    // so marking stops there.
    if (n.marked) return;
    n.marked = true;
    if (n.level == leafLevel) return;
    for (const Id child : n.child) mark(child);
}

void QuadNodes::collect(std::span<const Id> roots) {
    for (const Id root : roots) mark(root);
    for (const Id e : empty_) {
        if (e != 0) mark(e);
    }
    // The table and free list are rebuilt from scratch rather than unlinked node by node.
    std::fill(table_.begin(), table_.end(), 0);
    free_ = 0;
    live_ = 0;
    // Walking downward leaves the free list in ascending order; for example, freeing ids 5 and 9
    // hands out 5 first.
    for (Id id = used_; id-- > 1;) {
        Node& n = (*this)[id];
        if (n.level == freeLevel) {
            n.next = free_;
            free_ = id;
        } else if (!n.marked) {
            n.level = freeLevel;
            n.next = free_;
            free_ = id;
        }
    }
    for (Id id = 1; id < used_; ++id) {
        Node& n = (*this)[id];
        if (n.level == freeLevel) continue;
        // This must run while the marks still show which nodes survive; they are cleared in the
        // loop below.
        if (n.result != 0 && !(*this)[n.result].marked) n.result = 0;
    }
    for (Id id = 1; id < used_; ++id) {
        Node& n = (*this)[id];
        if (n.level == freeLevel) continue;
        n.marked = false;
        Id& head = table_[hashOf(n.child, n.level) & (table_.size() - 1)];
        n.next = head;
        head = id;
        ++live_;
    }
}

}  // namespace diveved::engine
