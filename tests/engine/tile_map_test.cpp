// SPDX-License-Identifier: GPL-3.0-or-later
// The flat tile map against std::map, through long runs of adds and removals on keys
// crowded into a few slots, so that removals have to repair probe runs that wrap round
// the end of the table; the chunked tiles the same way, beside copies that must not see
// the writes.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "engine/CellSet.h"

using namespace diveved::engine;

namespace {
using Model = std::map<std::pair<int64_t, int64_t>, uint64_t>;

template <class Tiles>
void expectSame(const Tiles& tiles, const Model& model) {
    ASSERT_EQ(tiles.size(), model.size());
    for (const auto& [key, tile] : tiles) {
        const auto found = model.find({key.tx, key.ty});
        ASSERT_NE(found, model.end()) << key.tx << "," << key.ty;
        EXPECT_EQ(tile[7], found->second);
        EXPECT_EQ(tiles.tileAt(key), &tile);
    }
}

// The chunks of two sets, shared or not, as 's' and '-'.
std::string sharing(const TileChunks& a, const TileChunks& b) {
    std::string shared;
    for (size_t i = 0; i < a.chunkCount(); ++i) shared += a.chunk(i) == b.chunk(i) ? 's' : '-';
    return shared;
}

TEST(TileMapTest, AddsFindsAndRemovesLikeAnOrderedMap) {
    for (const int64_t spread : {3, 40, 2000}) {
        std::mt19937_64 random(static_cast<uint64_t>(spread));
        TileMap tiles;
        Model model;
        for (int i = 0; i < 20000; ++i) {
            const TileKey key{static_cast<int64_t>(random() % spread) - spread / 2,
                              static_cast<int64_t>(random() % spread) * (int64_t{1} << 40)};
            const auto found = tiles.find(key);
            ASSERT_EQ(found != tiles.end(), model.count({key.tx, key.ty}) == 1);
            if (random() % 3 == 0 && found != tiles.end()) {
                tiles.erase(found);
                model.erase({key.tx, key.ty});
            } else {
                tiles[key][7] = i;
                model[{key.tx, key.ty}] = static_cast<uint64_t>(i);
            }
            if (i % 997 == 0) expectSame(tiles, model);
        }
        expectSame(tiles, model);
        EXPECT_EQ(tiles.tileAt({spread, 0}), nullptr);  // beyond every key used
    }
}

TEST(TileMapTest, ChunksGrowShrinkAndCopyOnlyTheChunkWritten) {
    std::mt19937_64 random(7);
    TileChunks tiles;
    Model model;
    std::vector<std::pair<TileChunks, Model>> copies;
    // Grows to 4,000 tiles, then shrinks to a few, so that the chunks are redealt both ways.
    for (int i = 0; i < 12000; ++i) {
        const bool growing = i < 6000;
        const TileKey key{static_cast<int64_t>(random() % 4000) - 2000,
                          static_cast<int64_t>(random() % 2) << 50};
        const bool present = tiles.tileAt(key) != nullptr;
        ASSERT_EQ(present, model.count({key.tx, key.ty}) == 1);
        if (present && (!growing || random() % 4 == 0)) {
            tiles.erase(key);
            model.erase({key.tx, key.ty});
        } else if (growing) {
            const TileChunks before = tiles;
            tiles[key][7] = static_cast<uint64_t>(i);
            model[{key.tx, key.ty}] = static_cast<uint64_t>(i);
            if (before.chunkCount() == tiles.chunkCount()) {
                std::string expected(tiles.chunkCount(), 's');
                expected[tiles.chunkOf(key)] = '-';
                EXPECT_EQ(sharing(tiles, before), expected);
            }
        }
        if (i % 1500 == 0) copies.emplace_back(tiles, model);
    }
    expectSame(tiles, model);
    for (const auto& [copy, itsModel] : copies) expectSame(copy, itsModel);
}

}  // namespace
