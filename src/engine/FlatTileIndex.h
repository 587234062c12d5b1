// A small open-addressing map from tile keys to plain values, rebuilt for every step
// of the infinite canvas: lookups probe a flat array (no division, no pointer
// chasing), which is what the step does several times for every tile it computes.
#pragma once

#include <bit>
#include <limits>
#include <vector>

#include "CellSet.h"

template <class Value>
class FlatTileIndex {
public:
    explicit FlatTileIndex(size_t expected)
        : slots_(std::bit_ceil(expected * 2 + 16)), mask_(slots_.size() - 1) {}

    // Adds the key with its value unless the key is present; returns whether it was added.
    bool insert(const TileKey& key, Value value) {
        for (size_t i = slotOf(key);; i = (i + 1) & mask_) {
            if (slots_[i].key == key) return false;
            if (slots_[i].key.tx == vacant) {
                slots_[i] = {key, value};
                return true;
            }
        }
    }

    // The value stored for the key, or `absent`.
    Value find(const TileKey& key, Value absent = Value{}) const {
        for (size_t i = slotOf(key);; i = (i + 1) & mask_) {
            if (slots_[i].key == key) return slots_[i].value;
            if (slots_[i].key.tx == vacant) return absent;
        }
    }

private:
    // No tile has this column: tile columns start at INT64_MIN / 64.
    static constexpr int64_t vacant = std::numeric_limits<int64_t>::min();

    struct Slot {
        TileKey key{vacant, 0};
        Value value{};
    };

    size_t slotOf(const TileKey& key) const {
        const uint64_t h = static_cast<uint64_t>(key.tx) * 0x9E3779B97F4A7C15ull ^
                           static_cast<uint64_t>(key.ty) * 0xC2B2AE3D27D4EB4Full;
        return static_cast<size_t>(h ^ (h >> 29)) & mask_;
    }

    std::vector<Slot> slots_;
    size_t mask_;
};
