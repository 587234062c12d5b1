// SPDX-License-Identifier: GPL-3.0-or-later
// Tiles by key, split by a hash of the key into chunks that copies share until one of
// them writes. A copy costs a pointer per chunk, and a set of tiles made from another
// one by changing a few tiles shares with it every chunk where nothing changed: the
// history of a large sparse board whose tiles change here and there stays small.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/TileMap.h"

namespace diveved::engine {

class TileChunks {
public:
    TileChunks() = default;
    // The tiles, in as many chunks as suit their number.
    explicit TileChunks(const TileMap& tiles);
    // The tiles, in the chunks of `previous` when those suit their number: the chunks not
    // marked in `changed` are taken from `previous` as they are, so they must hold exactly
    // the tiles of `tiles` that fall in them.
    TileChunks(const TileMap& tiles, const TileChunks& previous, const std::vector<bool>& changed);
    // The tiles as a single chunk, taken over without copying them.
    static TileChunks whole(TileMap tiles);

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    size_t chunkCount() const { return chunks_.size(); }
    // The chunk the tile with this key belongs in; there must be a chunk.
    size_t chunkOf(const TileKey& key) const {
        const uint64_t h = static_cast<uint64_t>(key.tx) * 0xD6E8FEB86659FD93ull ^
                           static_cast<uint64_t>(key.ty) * 0xFF51AFD7ED558CCDull;
        return static_cast<size_t>((h ^ (h >> 32)) * 0x9E3779B97F4A7C15ull >> 40) &
               (chunks_.size() - 1);
    }
    // The storage of a chunk, null when it holds no tile.
    const TileMap* chunk(size_t i) const { return chunks_[i].get(); }

    // The tile with this key, or null.
    const Tile* tileAt(const TileKey& key) const {
        if (chunks_.empty()) return nullptr;
        const TileMap* tiles = chunks_[chunkOf(key)].get();
        return tiles ? tiles->tileAt(key) : nullptr;
    }
    // The tile with this key, added all dead when missing; its chunk is copied first when
    // shared. Writing other tiles may move it.
    Tile& operator[](const TileKey& key);
    // Removes the tile, which must be present.
    void erase(const TileKey& key);

    // Walks every tile, chunk by chunk, each chunk in its own order.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TileMap::Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = const TileMap::Entry*;
        using reference = const TileMap::Entry&;

        const_iterator() = default;
        const_iterator(const std::shared_ptr<TileMap>* chunk, const std::shared_ptr<TileMap>* end)
            : chunk_(chunk), end_(end) {
            skipFinished();
        }
        reference operator*() const { return (*chunk_)->begin()[static_cast<ptrdiff_t>(at_)]; }
        pointer operator->() const { return &**this; }
        const_iterator& operator++() {
            ++at_;
            skipFinished();
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.chunk_ == b.chunk_ && a.at_ == b.at_;
        }

    private:
        void skipFinished() {
            while (chunk_ != end_ && (!*chunk_ || at_ == (*chunk_)->size())) {
                ++chunk_;
                at_ = 0;
            }
        }

        const std::shared_ptr<TileMap>* chunk_ = nullptr;
        const std::shared_ptr<TileMap>* end_ = nullptr;
        size_t at_ = 0;
    };
    const_iterator begin() const { return {chunks_.data(), chunks_.data() + chunks_.size()}; }
    const_iterator end() const {
        const auto* last = chunks_.data() + chunks_.size();
        return {last, last};
    }

private:
    // Puts the tiles that fall in chunks marked in `changed` into new chunks.
    void fill(const TileMap& tiles, const std::vector<bool>& changed);

    std::vector<std::shared_ptr<TileMap>> chunks_;  // a power of two of them, or none
    size_t size_ = 0;
};

}  // namespace diveved::engine
