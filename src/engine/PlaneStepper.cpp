// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PlaneStepper.h"

#include <bit>

#include "engine/GridTiles.h"
#include "engine/PlaneTiles.h"
#include "engine/TargetClones.h"
#include "engine/TileKernel.h"

namespace diveved::engine {

namespace {
// Writes `fresh` over `old`; returns where they differed, as PlaneStepper::Slot::changes.
VECTOR_CLONES
uint16_t overwrite(const Tile& fresh, Tile& old) {
    // OR-ing the XOR of every row gives one word with a bit set for each column that changed
    // anywhere in the tile. Bit 0 is the west column and bit 63 the east one, since the kernel
    // shifts the west tile's bit 63 in beside bit 0.
    uint64_t differing = 0;
    for (int r = 0; r < 64; ++r) differing |= fresh[r] ^ old[r];
    const uint64_t north = fresh[0] ^ old[0], south = fresh[63] ^ old[63];
    old = fresh;
    const auto bit = [](uint64_t word, int position) {
        return static_cast<uint16_t>((word != 0 ? 1 : 0) << position);
    };
    // Example: a change only at bit 63 of row 0 sets bits 1, 2, 4 and 5 (0x36), because
    // `differing` includes row 0. So the north, north-east and east tiles wake along with the tile
    // itself.
    return bit(north & 1, 0) | bit(north, 1) | bit(north >> 63, 2) | bit(differing & 1, 3) |
           bit(differing, 4) | bit(differing >> 63, 5) | bit(south & 1, 6) | bit(south, 7) |
           bit(south >> 63, 8);
}

VECTOR_CLONES
bool equal(const Tile& a, const Tile& b) {
    return a == b;
}
}  // namespace

PlaneStepper::PlaneStepper(int64_t survivalMin, int64_t survivalMax, int64_t birthCount)
    : rule_(survivalMin, survivalMax, birthCount, false) {}

void PlaneStepper::load(const BitGrid& grid, const CellSet& outside) {
    const PlaneTiles plane(grid, outside);
    std::vector<uint32_t> loaded;
    loaded.reserve(plane.size());
    plane.forEach([&](const TileKey& key, const Tile& tile) {
        const uint32_t s = add(key);
        // Against the dead buffer, every live cell counts as a change, so the tiles that
        // live cells on an edge can reach are added.
        slots_[s].changes = overwrite(tile, states_[s].tile[parity_]);
        const Tile* loadedTile = &tile;
        tileKernel().outline(&loadedTile, 1, &states_[s].outline[parity_]);
        loaded.push_back(s);
    });
    // Waking waits until every loaded tile has its slot. add() never checks whether a key is
    // already present, so a neighbour created by waking could otherwise be added again when its
    // own live tile comes.
    for (const uint32_t s : loaded) wakeAround(s);
    fullSteps_ = 2;
}

void PlaneStepper::step() {
    const int next = parity_ ^ 1;
    // The slots woken in the last step are walked, while `awake_` is emptied to gather the wakes
    // for the coming step.
    stepped_.swap(awake_);
    awake_.clear();
    if (fullSteps_ > 0) {
        --fullSteps_;
        stepped_.clear();
        for (uint32_t s = 0; s < slots_.size(); ++s) {
            if (slots_[s].used) stepped_.push_back(s);
        }
    }
    const TileKernel& kernel = tileKernel();
    static const TileOutline deadOutline;
    Tile fresh;
    const Tile* const freshTile = &fresh;
    for (const uint32_t s : stepped_) {
        Slot& slot = slots_[s];
        // Cleared before computing so that wakeAround below can queue the tile again.
        slot.awake = false;
        TilesAround around;
        std::array<const TileOutline*, 9> outlines;
        for (int i = 0; i < 9; ++i) {
            const uint32_t n = slot.around[i];
            // A missing neighbour reads as the dead tile: either it holds no live cell or it lies
            // beyond the plane.
            around[i] = n == none ? &deadTile : &states_[n].tile[parity_];
            outlines[i] = n == none ? &deadOutline : &states_[n].outline[parity_];
        }
        kernel.step(around, groupsToCompute(outlines), rule_, fresh);
        // The buffer being overwritten holds the generation before last. So `changes` is measured
        // against two generations back, and a tile that comes out equal to it wakes nobody.
        slot.changes = overwrite(fresh, states_[s].tile[next]);
        kernel.outline(&freshTile, 1, &states_[s].outline[next]);
    }
    // Every tile reads its neighbours' `parity_` buffers, so the parity flips only after all of
    // them are computed.
    parity_ = next;
    // Waking runs after the loop because add() can append to `slots_` and `states_`, which would
    // move the `slot` reference the loop holds.
    for (const uint32_t s : stepped_) wakeAround(s);
    for (const uint32_t s : stepped_) {
        const TileOutline* outline = states_[s].outline;
        // A tile is dropped only if it did not change, was not woken by a neighbour and is dead in
        // both generations.
        if (slots_[s].changes == 0 && !slots_[s].awake && outline[0].rows == 0 &&
            outline[1].rows == 0)
            remove(s);
    }
}

bool PlaneStepper::lastStepUnchanged() const {
    for (uint32_t s = 0; s < slots_.size(); ++s) {
        // The two buffers hold the last two generations, so the last step changed nothing exactly
        // when every used tile's buffers match.
        if (slots_[s].used && !equal(states_[s].tile[0], states_[s].tile[1])) return false;
    }
    return true;
}

void PlaneStepper::store(int64_t cols, int64_t rows, BitGrid& grid, CellSet& outside) const {
    TileMap tiles(index_.size());
    int64_t population = 0;
    for (uint32_t s = 0; s < slots_.size(); ++s) {
        // Tiles whose current generation has no live row are skipped, so dead slots never reach
        // the grid or the set.
        if (!slots_[s].used || states_[s].outline[parity_].rows == 0) continue;
        const Tile& tile = tiles.add(slots_[s].key) = states_[s].tile[parity_];
        for (const uint64_t row : tile) population += std::popcount(row);
    }
    grid = takeGridFromTiles(cols, rows, tiles);
    outside = CellSet(tiles, population - grid.count());
}

uint32_t PlaneStepper::add(const TileKey& key) {
    uint32_t s;
    if (free_.empty()) {
        s = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        states_.emplace_back();
    } else {
        s = free_.back();
        free_.pop_back();
    }
    Slot& slot = slots_[s];
    // Both buffers and outlines start dead; load() relies on this when it measures changes.
    states_[s] = States{};
    slot.key = key;
    slot.changes = 0;
    slot.awake = false;
    slot.used = true;
    index_.insert(key, s);
    for (int i = 0; i < 9; ++i) {
        const int dx = i % 3 - 1, dy = i / 3 - 1;
        if (i == 4) {
            slot.around[i] = s;
        } else if (!inPlane(key, dx, dy)) {
            slot.around[i] = none;
        } else {
            const uint32_t neighbour = index_.find({key.tx + dx, key.ty + dy}, none);
            slot.around[i] = neighbour;
            // The back-link uses the mirrored position. For example, this tile's north-west
            // neighbour (i = 0) sees it at position 8, its south-east.
            if (neighbour != none) slots_[neighbour].around[8 - i] = s;
        }
    }
    return s;
}

void PlaneStepper::remove(uint32_t s) {
    Slot& slot = slots_[s];
    for (int i = 0; i < 9; ++i) {
        // Only the neighbours' links are cleared; the slot's own state stays until add() reuses
        // it.
        if (i != 4 && slot.around[i] != none) slots_[slot.around[i]].around[8 - i] = none;
    }
    index_.erase(slot.key);
    slot.used = false;
    free_.push_back(s);
}

void PlaneStepper::wake(uint32_t s) {
    // The flag keeps each slot in `awake_` at most once per step.
    if (slots_[s].awake) return;
    slots_[s].awake = true;
    awake_.push_back(s);
}

// Wakes the tiles that the tile's changes reach, itself included, adding those missing.
void PlaneStepper::wakeAround(uint32_t s) {
    // Walks the set bits lowest first. Bit 4 maps to the tile itself, so a tile with any change
    // always wakes itself.
    for (unsigned changes = slots_[s].changes; changes != 0; changes &= changes - 1) {
        const int i = std::countr_zero(changes);
        uint32_t neighbour = slots_[s].around[i];
        const int dx = i % 3 - 1, dy = i / 3 - 1;
        if (neighbour == none) {
            if (!inPlane(slots_[s].key, dx, dy)) continue;
            const TileKey key = slots_[s].key;
            // add() may reallocate `slots_`, which is why `slots_[s]` is indexed afresh on each
            // round.
            neighbour = add({key.tx + dx, key.ty + dy});
        }
        wake(neighbour);
    }
}

}  // namespace diveved::engine
