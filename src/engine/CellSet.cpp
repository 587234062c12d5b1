// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CellSet.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace diveved::engine {

namespace {
// A set with no storage hands out this shared empty map from tiles(), so callers can iterate
// without checking for null.
const TileChunks& noTiles() {
    static const TileChunks empty;
    return empty;
}

// A tile is empty when all 64 of its row words are zero.
bool isEmpty(const Tile& tile) {
    return std::all_of(tile.begin(), tile.end(), [](uint64_t w) { return w == 0; });
}
}  // namespace

CellSet::CellSet(const TileMap& tiles, int64_t population)
    : CellSet(TileChunks(tiles), population) {}

CellSet::CellSet(TileChunks tiles, int64_t population) : count_(population) {
    // Adopted tiles must keep the invariant that no stored tile is all zero; operator== depends on
    // it when it compares tile counts.
    assert(std::none_of(tiles.begin(), tiles.end(),
                        [](const TileMap::Entry& entry) { return isEmpty(entry.second); }));
    // An empty map leaves tiles_ null, exactly like a default-constructed set.
    if (!tiles.empty()) tiles_ = std::make_shared<TileChunks>(std::move(tiles));
}

const TileChunks& CellSet::tiles() const {
    return tiles_ ? *tiles_ : noTiles();
}

TileChunks& CellSet::mutableTiles() {
    // Storage is created on the first write and copied only while another set still shares it.
    if (!tiles_) {
        tiles_ = std::make_shared<TileChunks>();
    } else if (tiles_.use_count() > 1) {
        tiles_ = std::make_shared<TileChunks>(*tiles_);
    }
    return *tiles_;
}

bool CellSet::contains(const Cell& c) const {
    if (!tiles_) return false;
    const Tile* tile = tiles_->tileAt(tileOf(c));
    // c.y & 63 picks the tile row and c.x & 63 the bit, which also holds for negative coordinates:
    // x = -1 gives bit 63.
    return tile && (((*tile)[c.y & 63] >> (c.x & 63)) & 1u);
}

bool CellSet::insert(const Cell& c) {
    // Checking first means inserting a present cell never triggers a copy of shared tiles.
    if (contains(c)) return false;
    mutableTiles()[tileOf(c)][c.y & 63] |= uint64_t{1} << (c.x & 63);  // a new tile starts zeroed
    ++count_;
    return true;
}

bool CellSet::erase(const Cell& c) {
    if (!contains(c)) return false;
    TileChunks& tiles = mutableTiles();
    Tile& tile = tiles[tileOf(c)];
    tile[c.y & 63] &= ~(uint64_t{1} << (c.x & 63));
    // An emptied tile is dropped, which keeps the no-all-zero-tile invariant.
    if (isEmpty(tile)) tiles.erase(tileOf(c));
    --count_;
    return true;
}

void CellSet::assignTile(const TileKey& key, const Tile& tile) {
    static const Tile dead{};
    const Tile* before = tiles().tileAt(key);
    // A key with no stored tile counts as an all-dead tile, so assigning a dead tile to an absent
    // key, or a tile equal to the stored one, returns without touching storage.
    if (*(before ? before : &dead) == tile) return;
    const auto population = [](const Tile& t) {
        int64_t count = 0;
        for (uint64_t row : t) count += std::popcount(row);
        return count;
    };
    // Adjusts the count by the difference: a tile with 5 cells replaced by one with 3 lowers
    // count_ by 2.
    count_ += population(tile) - (before ? population(*before) : 0);
    // An all-dead tile is removed rather than stored, which keeps the invariant.
    if (isEmpty(tile)) {
        mutableTiles().erase(key);
    } else {
        mutableTiles()[key] = tile;
    }
}

void CellSet::clear() {
    // Only this set's reference is dropped; any copy that shares the tiles keeps them.
    tiles_.reset();
    count_ = 0;
}

std::vector<Cell> CellSet::sorted() const {
    struct Placed {
        TileKey key;
        const Tile* tile;
    };
    std::vector<Placed> placed;
    placed.reserve(tiles().size());
    for (const auto& [key, tile] : tiles()) placed.push_back({key, &tile});
    // Sorts tiles by tile row and then by tile column, so each tile row forms one run with its
    // tiles left to right.
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.key.ty != b.key.ty ? a.key.ty < b.key.ty : a.key.tx < b.key.tx;
    });
    std::vector<Cell> cells;
    cells.reserve(static_cast<size_t>(count_));
    // Tiles of one tile row are interleaved row by row, so that cells come out by y, then
    // x; only the rows where one of them has a cell are visited.
    for (size_t first = 0; first < placed.size();) {
        size_t last = first;
        // Bit r is set when any tile in this run has a cell in row r.
        uint64_t rows = 0;
        for (; last < placed.size() && placed[last].key.ty == placed[first].key.ty; ++last) {
            const Tile& tile = *placed[last].tile;
            for (int r = 0; r < 64; ++r) rows |= uint64_t{tile[r] != 0} << r;
        }
        // Taking the lowest set bit each time visits rows top to bottom; inside a row, tiles go by
        // tx and bits by ascending x, so cells from tile 0 (x 0–63) precede those from tile 1 (x
        // 64–127).
        for (; rows != 0; rows &= rows - 1) {
            const int r = __builtin_ctzll(rows);
            for (size_t k = first; k < last; ++k) {
                const TileKey& key = placed[k].key;
                for (uint64_t bits = (*placed[k].tile)[r]; bits != 0; bits &= bits - 1) {
                    cells.push_back({key.tx * 64 + __builtin_ctzll(bits), key.ty * 64 + r});
                }
            }
        }
        // Moves on to the next tile row.
        first = last;
    }
    return cells;
}

bool operator==(const CellSet& a, const CellSet& b) {
    if (a.count_ != b.count_) return false;
    // With equal counts, zero cells means both sets are empty, whatever their storage.
    if (a.tiles_ == b.tiles_ || a.count_ == 0) return true;
    // Since no stored tile is all zero, equal cells require the same number of tiles.
    if (a.tiles().size() != b.tiles().size()) return false;
    for (const auto& [key, tile] : a.tiles()) {
        const Tile* other = b.tiles().tileAt(key);
        // With equal tile counts, matching every one of a's tiles in b also accounts for all of
        // b's tiles.
        if (!other || *other != tile) return false;
    }
    return true;
}

}  // namespace diveved::engine
