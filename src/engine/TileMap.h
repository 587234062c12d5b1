// SPDX-License-Identifier: GPL-3.0-or-later
// Tiles by key, kept side by side in one array with a flat index of their positions.
// Adding a tile costs no allocation of its own, walking all tiles is a walk through
// contiguous memory, and a copy is two array copies: the step of the infinite canvas
// builds one of these every generation. The order of the tiles is not meaningful.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/FlatTileIndex.h"

namespace diveved::engine {

class TileMap {
public:
    // A key and its tile. Its constructor leaves the tile unset, so that a tile about to
    // be computed is not cleared first.
    struct Entry {
        TileKey first;
        Tile second;
        Entry() {}
        Entry(const TileKey& key, const Tile& tile) : first(key), second(tile) {}
    };
    using iterator = std::vector<Entry>::iterator;
    using const_iterator = std::vector<Entry>::const_iterator;

    // A map with room for `expected` tiles.
    explicit TileMap(size_t expected = 0) : positions_(expected) { entries_.reserve(expected); }

    // Makes room for `expected` tiles in the array alone; the index grows as tiles come.
    void reserve(size_t expected) { entries_.reserve(expected); }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // The tile with this key, or null.
    const Tile* tileAt(const TileKey& key) const {
        const uint32_t position = positions_.find(key, absent);
        return position == absent ? nullptr : &entries_[position].second;
    }
    iterator find(const TileKey& key) { return at(positions_.find(key, absent)); }

    // The tile with this key, added all dead when missing. Adding other tiles may move it.
    Tile& operator[](const TileKey& key) {
        const auto position = static_cast<uint32_t>(entries_.size());
        if (!positions_.insert(key, position)) return entries_[positions_.find(key)].second;
        entries_.emplace_back(key, Tile{});
        return entries_.back().second;
    }

    // Adds a tile with a key that is not present and returns it, contents unspecified.
    // Adding other tiles may move it.
    Tile& add(const TileKey& key) {
        positions_.insert(key, static_cast<uint32_t>(entries_.size()));
        entries_.emplace_back();
        entries_.back().first = key;
        return entries_.back().second;
    }

    // Removes the tile; the last tile takes its place.
    void erase(const_iterator where) {
        const auto position = static_cast<uint32_t>(where - entries_.begin());
        positions_.erase(where->first);
        if (position + 1 != entries_.size()) {
            entries_[position] = entries_.back();
            positions_.assign(entries_[position].first, position);
        }
        entries_.pop_back();
    }

private:
    static constexpr uint32_t absent = UINT32_MAX;

    iterator at(uint32_t position) { return position == absent ? end() : begin() + position; }

    std::vector<Entry> entries_;
    FlatTileIndex<uint32_t> positions_;
};

}  // namespace diveved::engine
