// The flat tile map against std::map, through long runs of adds and removals on keys
// crowded into a few slots, so that removals have to repair probe runs that wrap round
// the end of the table.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "CellSet.h"

namespace {
using Model = std::map<std::pair<int64_t, int64_t>, uint64_t>;

void expectSame(const TileMap& tiles, const Model& model) {
    ASSERT_EQ(tiles.size(), model.size());
    for (const auto& [key, tile] : tiles) {
        const auto found = model.find({key.tx, key.ty});
        ASSERT_NE(found, model.end()) << key.tx << "," << key.ty;
        EXPECT_EQ(tile[7], found->second);
        EXPECT_EQ(tiles.tileAt(key), &tile);
    }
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

}  // namespace
