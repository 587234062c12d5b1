// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/LifePattern.h"

using namespace diveved::engine;

// Other tests index this list by position, for example [1] Pulsar, [2] Gosper gun, [7] Blinker and
// [8] Block, so the order is part of what is checked.
TEST(CatalogueTest, SixteenRectangularPatternsOfOnlyLiveAndDeadCells) {
    struct Expected {
        const char* name;
        size_t width, height;
        int live;
    };
    // Each entry gives the name, then width (characters per row), height (number of rows) and the
    // number of 'O' cells, in catalogue order.
    const Expected expected[] = {
        {"Glider", 3, 3, 5},
        {"Pulsar", 13, 13, 48},
        {"Gosper gun", 36, 9, 36},
        {"Lightweight spaceship", 5, 4, 9},
        {"R-pentomino", 3, 3, 5},
        {"Acorn", 7, 3, 7},
        {"Pentadecathlon", 10, 3, 12},
        {"Blinker", 3, 1, 3},
        {"Block", 2, 2, 4},
        {"Beehive", 4, 3, 6},
        {"Tub", 3, 3, 4},
        {"Seed", 3, 3, 5},
        {"Cross", 3, 3, 5},
        {"Single Cell", 1, 1, 1},
        {"Spaceship Seed", 4, 4, 7},
        {"Hollow Ring", 4, 4, 8},
    };
    ASSERT_EQ(patterns().size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        const LifePattern& p = patterns()[i];
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.name, expected[i].name);
        EXPECT_EQ(p.category, "Built-in");
        EXPECT_EQ(p.detail, "Choose a pattern to place on the canvas.");
        ASSERT_EQ(p.rows.size(), expected[i].height);
        int live = 0;
        for (const auto& row : p.rows) {
            EXPECT_EQ(row.size(), expected[i].width);
            // A row may contain only 'O' for live cells and '.' for dead ones.
            EXPECT_EQ(row.find_first_not_of("O."), std::string::npos);
            live += static_cast<int>(std::count(row.begin(), row.end(), 'O'));
        }
        EXPECT_EQ(live, expected[i].live);
    }
}
