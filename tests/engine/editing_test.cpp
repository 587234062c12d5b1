// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "engine/LifeEngine.h"

using namespace diveved::engine;

namespace {
LifeEngine finite(int64_t cols, int64_t rows) {
    LifeEngine engine;
    engine.configureBorders(true, cols, rows);
    return engine;
}
}  // namespace

// With no selection, editSelection acts on the cursor, which starts at (80, 50). Alive and dead
// set the cell; invert toggles it.
TEST(EditingTest, EditSelectionActsOnTheCursorWhenNothingIsSelected) {
    struct Case {
        CellEdit mode;
        bool before, after;
    };
    for (const Case& c : {Case{CellEdit::alive, false, true}, Case{CellEdit::invert, false, true},
                          Case{CellEdit::invert, true, false}, Case{CellEdit::dead, true, false}}) {
        SCOPED_TRACE(int(c.mode));
        LifeEngine engine;
        engine.set(80, 50, c.before);
        engine.editSelection(c.mode);
        EXPECT_EQ(engine.alive(80, 50), c.after);
        EXPECT_EQ(engine.population(), c.after ? 1 : 0);
    }
}

// After the invert, (1, 1) goes from alive to dead, while (2, 1) and (-7, 3) come alive. The
// three-cell selection stays in place.
TEST(EditingTest, InvertSwapsEachSelectedCellAndKeepsTheSelection) {
    LifeEngine engine;
    engine.set(1, 1, true);
    engine.select(1, 1);
    engine.select(2, 1);
    engine.select(-7, 3);
    engine.editSelection(CellEdit::invert);
    EXPECT_FALSE(engine.alive(1, 1));
    EXPECT_TRUE(engine.alive(2, 1));
    EXPECT_TRUE(engine.alive(-7, 3));
    EXPECT_EQ(engine.selection().size(), 3);
    EXPECT_EQ(engine.seed->cells.count(), 1);  // a generation-0 edit becomes the seed
}

// On a 10 × 10 board, "OOO" placed at (0, 0) covers (-1, 0) to (1, 0), so only two cells land.
// Selecting or setting (-1, 0) has no effect. The cursor move by (-3, 20) clamps to (0, 9).
TEST(EditingTest, FiniteBoardIgnoresCellsBeyondItsEdges) {
    LifeEngine engine = finite(10, 10);
    engine.select(-1, 0);
    engine.set(-1, 0, true);
    engine.place({"OOO"}, 0, 0);
    EXPECT_TRUE(engine.selection().empty());
    EXPECT_EQ(engine.population(), 2);
    engine.cursorX = engine.cursorY = 0;
    engine.moveCursor(-3, 20, true);
    EXPECT_EQ(engine.cursorX, 0);
    EXPECT_EQ(engine.cursorY, 9);
    EXPECT_EQ(engine.selection().size(), 2);
}

// The bounding box of the selection (0, 0)–(2, 1) is 3 × 2. (1, 0) is alive but unselected, so it
// is written as '.'. With no selection, copiedRows returns nullopt.
TEST(EditingTest, CopiedRowsWriteOnlySelectedLiveCellsInTheBoundingBox) {
    LifeEngine engine;
    engine.set(0, 0, true);
    engine.set(1, 0, true);
    engine.select(0, 0);
    engine.select(2, 1);
    EXPECT_EQ(engine.copiedRows(), (std::vector<std::string>{"O..", "..."}));
    engine.unselect();
    EXPECT_FALSE(engine.copiedRows().has_value());
}

// A box of 512 × 512 is accepted. Adding (512, 0) makes it 513 wide and it is refused. A selection
// spanning the whole int64 range must be refused too, without overflowing the width.
TEST(EditingTest, CopiedRowsRefuseBoxesAbove512By512) {
    LifeEngine engine;
    engine.select(0, 0);
    engine.select(511, 511);
    ASSERT_TRUE(engine.copiedRows().has_value());
    EXPECT_EQ(engine.copiedRows()->size(), 512u);
    EXPECT_EQ(engine.copiedRows()->front().size(), 512u);
    engine.select(512, 0);
    EXPECT_FALSE(engine.copiedRows().has_value());
    engine.select(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::min());
    engine.select(std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max());
    EXPECT_FALSE(engine.copiedRows().has_value());
}

// The 3 × 3 rows placed at (10, 10) start at (9, 9), on top of a full 3 × 3 block. Without
// overwrite, the pattern's dead cells leave the block alive, giving 9. With overwrite they kill
// those cells, leaving the 5 pattern cells.
TEST(EditingTest, PlaceCentresRowsAndOverwriteDecidesAboutDeadCells) {
    for (bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite);
        LifeEngine engine;
        for (int64_t y = 9; y <= 11; ++y) {
            for (int64_t x = 9; x <= 11; ++x) engine.set(x, y, true);
        }
        engine.place({".O.", "..O", "OOO"}, 10, 10, overwrite);
        for (const Cell& c : {Cell{10, 9}, Cell{11, 10}, Cell{9, 11}, Cell{10, 11}, Cell{11, 11}}) {
            EXPECT_TRUE(engine.alive(c.x, c.y));
        }
        EXPECT_EQ(engine.population(), overwrite ? 5 : 9);
    }
    LifeEngine engine;
    // With rows of unequal length, the top-left lands at (-2, -1). "OO" covers x = -2 and -1, and
    // "OOOOO" covers -2 to 2 on row 0.
    engine.place({"OO", "OOOOO"}, 0, 0);
    EXPECT_TRUE(engine.alive(-2, -1));
    EXPECT_TRUE(engine.alive(2, 0));
    const auto before = engine.history.size();
    // Placing no rows adds no history entry.
    engine.place({}, 0, 0);
    EXPECT_EQ(engine.history.size(), before);
}

TEST(EditingTest, PatternRowsCountCharactersNotBytes) {
    LifeEngine engine;
    // "é" is two bytes, "e" + combining acute is three: each is one dead character.
    engine.place({"\xC3\xA9O", "e\xCC\x81O", "\xFFO"}, 10, 10);
    for (int64_t y = 9; y <= 11; ++y) EXPECT_TRUE(engine.alive(10, y)) << y;
    EXPECT_EQ(engine.population(), 3);
}

TEST(EditingTest, PlacementNearTheEdgeOfThePlaneSkipsTargetsBeyondIt) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    constexpr int64_t min = std::numeric_limits<int64_t>::min();
    LifeEngine engine;
    // Centred on (max, max), the 3 × 3 rows reach max + 1 in both directions. Those targets are
    // skipped, and the remaining 2 × 2 cells land.
    engine.place({"OOO", "OOO", "OOO"}, max, max);
    EXPECT_EQ(engine.population(), 4);
    EXPECT_TRUE(engine.alive(max, max));

    // The top-left corner of the rows lies beyond the plane: the rest still lands.
    LifeEngine low;
    // The five columns span min - 2 to min + 2 and the three rows span min - 1 to min + 1. Only 3
    // columns × 2 rows exist, giving 6 cells.
    low.place({"OOOOO", "OOOOO", "OOOOO"}, min, min);
    EXPECT_EQ(low.population(), 6);
    EXPECT_TRUE(low.alive(min, min));
    EXPECT_TRUE(low.alive(min + 2, min + 1));
    // Columns min - 1 to min + 3 are targeted; four of them exist, bringing the population to 10.
    low.place({"OOOOO"}, min + 1, 0);
    EXPECT_EQ(low.population(), 10);
    EXPECT_TRUE(low.alive(min + 3, 0));

    // Moving by max from the start cursor would overflow, so the cursor stops at max and a further
    // move keeps it there.
    engine.moveCursor(max, max, false);
    engine.moveCursor(max, 0, false);
    EXPECT_EQ(engine.cursorX, max);
}

TEST(EditingTest, LoadPatternCentresOnTheGridAndClipsOnFiniteBoards) {
    LifeEngine engine;
    engine.loadPattern(patterns()[1]);
    // The loaded pattern's name is stored both on the engine and on the seed.
    EXPECT_TRUE(engine.alive(75, 43));  // top-left of Pulsar's rows at (73, 43)
    EXPECT_EQ(engine.population(), 48);
    EXPECT_EQ(engine.name, "Pulsar");
    EXPECT_EQ(engine.seed->name, "Pulsar");

    LifeEngine small = finite(5, 5);
    small.loadPattern(patterns()[2]);  // Gosper gun, 36 × 9: top-left at (-15, -2)
    // Only the part of the 36 × 9 gun inside the 5 × 5 board is kept: five cells.
    EXPECT_EQ(small.population(), 5);
    for (const Cell& c : {Cell{0, 1}, Cell{1, 2}, Cell{1, 3}, Cell{2, 3}, Cell{1, 4}}) {
        EXPECT_TRUE(small.alive(c.x, c.y));
    }
}
