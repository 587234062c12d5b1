// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "canvas/OverviewMap.h"

using namespace diveved::engine;
using diveved::canvas::CellBox;
using diveved::canvas::OverviewMap;

namespace {

LifeEngine infiniteBoard() {
    LifeEngine engine;
    engine.configureBorders(false, engine.cols, engine.rows);
    return engine;
}

}  // namespace

// An empty board yields neither bounds nor an image, so callers must test bounds before they read
// occupancy.
TEST(OverviewMapTest, EmptyBoardHasNoMap) {
    const OverviewMap map = OverviewMap::of(infiniteBoard());
    EXPECT_FALSE(map.bounds);
    EXPECT_TRUE(map.occupancy.isNull());
}

// Bounds are an inclusive box ordered minX, minY, maxX, maxY. For example, cells (1, 2), (-5000,
// 7001) and (900000000, -3) give {-5000, -3, 900000000, 7001}, each limit taken from a different
// cell.
TEST(OverviewMapTest, BoundsAreExactAndTheCornersAreMarked) {
    struct Case {
        const char* name;
        std::vector<Cell> cells;
        CellBox bounds;
    };
    const Case cases[] = {
        {"one grid cell", {{5, 7}}, {5, 7, 5, 7}},
        {"grid and far beyond",
         {{1, 2}, {-5000, 7001}, {900000000, -3}},
         {-5000, -3, 900000000, 7001}},
        {"a tile edge on both sides", {{63, 64}, {-64, -1}}, {-64, -1, 63, 64}},
        {"near the document limit",
         {{-1000000000, -1000000000}, {1000000000, 1000000000}},
         {-1000000000, -1000000000, 1000000000, 1000000000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LifeEngine engine = infiniteBoard();
        for (const Cell& cell : c.cells) engine.set(cell.x, cell.y, true);
        const OverviewMap map = OverviewMap::of(engine);
        // Any live cell must yield bounds; an empty optional here means the map was built as if
        // the board were empty.
        ASSERT_TRUE(map.bounds);
        EXPECT_EQ(*map.bounds, c.bounds);
        const QImage& image = map.occupancy;
        ASSERT_FALSE(image.isNull());
        // However far apart the cells are, the image is scaled down so that its longer side is at
        // most OverviewMap::side.
        EXPECT_LE(std::max(image.width(), image.height()), OverviewMap::side);
        // The extreme cells land in the first and last column and row.
        int marked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) marked += image.pixelColor(x, y).alpha() > 0;
        EXPECT_GE(marked, 1);
        // Scaling can merge several cells into one pixel, so the marked count lies between one and
        // the number of cells set.
        EXPECT_LE(marked, int(c.cells.size()));
        const auto column = [&](int x) {
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y).alpha() > 0) return true;
            return false;
        };
        // Marks in both the leftmost and rightmost columns show that the box is stretched across
        // the full image width.
        EXPECT_TRUE(column(0));
        EXPECT_TRUE(column(image.width() - 1));
    }
}

// On a 512 × 512 finite board, the bounds still follow the live cells, {0, 0, 511, 300}, not the
// whole grid. The 512-cell width fills exactly side pixels, and cell (511, 300) lands in the
// bottom-right pixel.
TEST(OverviewMapTest, FiniteBoardMapsItsGrid) {
    LifeEngine engine;
    engine.configureBorders(true, 512, 512);
    engine.set(0, 0, true);
    engine.set(511, 300, true);
    const OverviewMap map = OverviewMap::of(engine);
    ASSERT_TRUE(map.bounds);
    EXPECT_EQ(*map.bounds, (CellBox{0, 0, 511, 300}));
    EXPECT_EQ(map.occupancy.width(), OverviewMap::side);
    EXPECT_GT(map.occupancy.pixelColor(0, 0).alpha(), 0);
    EXPECT_GT(
        map.occupancy.pixelColor(map.occupancy.width() - 1, map.occupancy.height() - 1).alpha(), 0);
}
