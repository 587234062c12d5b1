// SPDX-License-Identifier: GPL-3.0-or-later
// A map from tile keys to small plain values by open addressing with linear probing:
// lookups probe a flat array (no division, no pointer chasing), which is what the
// infinite canvas's step does several times for every tile it computes. The table
// keeps at most half of its slots full and doubles when it would pass that.
#pragma once

#include <bit>
#include <limits>
#include <vector>

#include "engine/TileKey.h"

namespace diveved::engine {

template <class Value>
class FlatTileIndex {
public:
    explicit FlatTileIndex(size_t expected = 0)
        : slots_(capacityFor(expected)), mask_(slots_.size() - 1) {}

    size_t size() const { return size_; }

    // Adds the key with its value unless the key is present; returns whether it was added.
    bool insert(const TileKey& key, Value value) {
        if (2 * (size_ + 1) > slots_.size()) rehash(slots_.size() * 2);
        size_t i = slotOf(key);
        for (; slots_[i].key.tx != vacant; i = (i + 1) & mask_) {
            if (slots_[i].key == key) return false;
        }
        slots_[i] = {key, value};
        ++size_;
        return true;
    }

    // The value stored for the key, or `absent`.
    Value find(const TileKey& key, Value absent = Value{}) const {
        for (size_t i = slotOf(key);; i = (i + 1) & mask_) {
            if (slots_[i].key == key) return slots_[i].value;
            if (slots_[i].key.tx == vacant) return absent;
        }
    }

    // Replaces the value of a key that is present.
    void assign(const TileKey& key, Value value) {
        size_t i = slotOf(key);
        while (!(slots_[i].key == key)) i = (i + 1) & mask_;
        slots_[i].value = value;
    }

    // Removes the key if present. Later members of its probe run move back into the
    // gap, so no run is ever broken and no tombstones are needed.
    void erase(const TileKey& key) {
        size_t gap = slotOf(key);
        while (!(slots_[gap].key == key)) {
            if (slots_[gap].key.tx == vacant) return;
            gap = (gap + 1) & mask_;
        }
        for (size_t i = (gap + 1) & mask_; slots_[i].key.tx != vacant; i = (i + 1) & mask_) {
            const size_t home = slotOf(slots_[i].key);
            // The member may fill the gap when its home does not lie between the gap and it.
            if (((i - home) & mask_) >= ((i - gap) & mask_)) {
                slots_[gap] = slots_[i];
                gap = i;
            }
        }
        slots_[gap] = Slot{};
        --size_;
    }

private:
    // No tile has this column: tile columns start at INT64_MIN / 64.
    static constexpr int64_t vacant = std::numeric_limits<int64_t>::min();

    struct Slot {
        TileKey key{vacant, 0};
        Value value{};
    };

    static size_t capacityFor(size_t expected) { return std::bit_ceil(expected * 2 + 16); }

    size_t slotOf(const TileKey& key) const {
        const uint64_t h = static_cast<uint64_t>(key.tx) * 0x9E3779B97F4A7C15ull ^
                           static_cast<uint64_t>(key.ty) * 0xC2B2AE3D27D4EB4Full;
        return static_cast<size_t>(h ^ (h >> 29)) & mask_;
    }

    void rehash(size_t capacity) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(capacity, Slot{});
        mask_ = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.key.tx == vacant) continue;
            size_t i = slotOf(slot.key);
            while (slots_[i].key.tx != vacant) i = (i + 1) & mask_;
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_;
    size_t mask_;
    size_t size_ = 0;
};

}  // namespace diveved::engine
