// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TileChunks.h"

#include <algorithm>
#include <bit>

namespace diveved::engine {

namespace {
// About this many tiles to a chunk: a changed tile costs a copy of its chunk, a copy of
// the whole set a pointer per chunk.
constexpr size_t tilesPerChunk = 64;

size_t chunksFor(size_t tiles) {
    return std::bit_ceil(std::max<size_t>(tiles / tilesPerChunk, 1));
}

// Whether `chunks` chunks still suit `tiles` tiles: within a factor of four or so of
// the best count, so that a set that grows or shrinks little keeps its chunks.
bool suits(size_t chunks, size_t tiles) {
    return chunks != 0 && tiles <= 2 * tilesPerChunk * chunks &&
           (chunks == 1 || tiles * 4 >= tilesPerChunk * chunks);
}
}  // namespace

TileChunks::TileChunks(const TileMap& tiles) {
    chunks_.resize(chunksFor(tiles.size()));
    fill(tiles, std::vector<bool>(chunks_.size(), true));
}

TileChunks::TileChunks(const TileMap& tiles, const TileChunks& previous,
                       const std::vector<bool>& changed) {
    if (!suits(previous.chunks_.size(), tiles.size())) {
        *this = TileChunks(tiles);
        return;
    }
    chunks_.resize(previous.chunks_.size());
    for (size_t i = 0; i < chunks_.size(); ++i) {
        if (!changed[i]) chunks_[i] = previous.chunks_[i];
    }
    fill(tiles, changed);
}

TileChunks TileChunks::whole(TileMap tiles) {
    TileChunks result;
    result.size_ = tiles.size();
    result.chunks_.push_back(std::make_shared<TileMap>(std::move(tiles)));
    return result;
}

void TileChunks::fill(const TileMap& tiles, const std::vector<bool>& changed) {
    std::vector<uint32_t> counts(chunks_.size(), 0);
    for (const auto& entry : tiles) {
        const size_t c = chunkOf(entry.first);
        counts[c] += changed[c] ? 1 : 0;
    }
    for (size_t i = 0; i < chunks_.size(); ++i) {
        if (changed[i])
            chunks_[i] = counts[i] == 0 ? nullptr : std::make_shared<TileMap>(counts[i]);
    }
    for (const auto& [key, tile] : tiles) {
        const size_t c = chunkOf(key);
        if (changed[c]) chunks_[c]->add(key) = tile;
    }
    size_ = tiles.size();
}

Tile& TileChunks::operator[](const TileKey& key) {
    if (chunks_.empty() || !suits(chunks_.size(), size_ + 1)) {
        // Spread over as many chunks as the grown set needs.
        TileMap all(size_ + 1);
        for (const auto& [k, tile] : *this) all.add(k) = tile;
        *this = TileChunks(all);
    }
    std::shared_ptr<TileMap>& chunk = chunks_[chunkOf(key)];
    if (!chunk) {
        chunk = std::make_shared<TileMap>();
    } else if (chunk.use_count() > 1) {
        chunk = std::make_shared<TileMap>(*chunk);
    }
    const size_t before = chunk->size();
    Tile& tile = (*chunk)[key];
    size_ += chunk->size() - before;
    return tile;
}

void TileChunks::erase(const TileKey& key) {
    std::shared_ptr<TileMap>& chunk = chunks_[chunkOf(key)];
    if (chunk.use_count() > 1) chunk = std::make_shared<TileMap>(*chunk);
    chunk->erase(chunk->find(key));
    --size_;
}

}  // namespace diveved::engine
