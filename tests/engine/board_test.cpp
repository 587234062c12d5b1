// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/LifeEngine.h"

using namespace diveved::engine;

// On the infinite canvas, every coordinate is valid, including negative ones. The backing grid
// holds 16000 cells, populationHistory starts with a single 0 for generation 0, and no seed exists
// before the first edit.
TEST(BoardTest, DefaultEngineIsAnEmptyInfiniteCanvas) {
    LifeEngine engine;
    EXPECT_EQ(engine.cells.cols() * engine.cells.rows(), 16000);
    EXPECT_EQ(engine.population(), 0);
    EXPECT_FALSE(engine.alive(-1, -1));
    EXPECT_TRUE(engine.valid(-1, -1));
    EXPECT_EQ(engine.populationHistory, std::vector<int64_t>{0});
    EXPECT_EQ(engine.cursorX, 80);
    EXPECT_EQ(engine.cursorY, 50);
    EXPECT_FALSE(engine.seed.has_value());
}

// A cell beyond the grid is kept in the outside set yet still counts in population() and live().
// Switching to a 160 × 100 finite board discards it, and a single undo brings back both the
// infinite canvas and the cell.
TEST(BoardTest, CellBeyondTheGridLivesOutsideUntilBordersDropItAndUndoBringsItBack) {
    LifeEngine engine;
    engine.set(200, -3, true);
    EXPECT_TRUE(engine.outside.contains({200, -3}));
    EXPECT_EQ(engine.population(), 1);
    EXPECT_TRUE(engine.live().contains({200, -3}));
    engine.configureBorders(true, 160, 100);
    EXPECT_EQ(engine.population(), 0);
    EXPECT_FALSE(engine.valid(200, -3));
    engine.undo();
    EXPECT_FALSE(engine.borders);
    EXPECT_TRUE(engine.alive(200, -3));
}

// Shrinking from 10 × 10 to 5 × 5 clamps the cursor from 9 to the last index, 4. It keeps (1, 1),
// drops (7, 7) and empties the selection. Once borders are off again, far coordinates go back into
// the outside set.
TEST(BoardTest, ShrinkingClampsTheCursorClearsSelectionAndKeepsCellsByCoordinate) {
    LifeEngine engine;
    engine.configureBorders(true, 10, 10);
    engine.cursorX = engine.cursorY = 9;
    engine.set(1, 1, true);
    engine.set(7, 7, true);
    engine.select(2, 2);
    engine.configureBorders(true, 5, 5);
    EXPECT_EQ(engine.cursorX, 4);
    EXPECT_EQ(engine.cursorY, 4);
    EXPECT_TRUE(engine.selection().empty());
    EXPECT_TRUE(engine.alive(1, 1));
    EXPECT_EQ(engine.population(), 1);
    engine.configureBorders(false, 5, 5);
    engine.set(-4, 9, true);
    EXPECT_TRUE(engine.outside.contains({-4, 9}));
}

// The arguments are survival minimum, survival maximum and birth count. The block is unchanged at
// generation 40. In the next step each of its cells has 3 neighbours, below the new minimum of 5,
// so it dies. No dead neighbour reaches 3 live neighbours, so nothing is born.
TEST(BoardTest, ConfigureRulesKeepsGenerationAndCellsAndAppliesAtTheNextStep) {
    LifeEngine engine;
    engine.loadPattern(patterns()[8]);  // Block
    for (int i = 0; i < 40; ++i) engine.step();
    engine.configureRules(5, 8, 3);
    EXPECT_EQ(engine.generation, 40);
    EXPECT_EQ(engine.population(), 4);
    engine.step();
    EXPECT_EQ(engine.population(), 0);  // each block cell has three neighbours: below 5
}

// An edit at generation 0 followed by a resize leaves a history of just the current population, 1.
// Later in a run, a resize keeps both the generation and the history, and restart returns to the
// board as it was at the moment of the resize.
TEST(BoardTest, ConfigureBordersRemembersTheResizedBoardAsSeed) {
    LifeEngine atZero;
    atZero.set(3, 3, true);
    atZero.configureBorders(true, 20, 20);
    EXPECT_EQ(atZero.populationHistory, std::vector<int64_t>{1});

    LifeEngine running;
    running.loadPattern(patterns()[7]);  // Blinker: (78..80, 49), vertical after odd steps
    for (int i = 0; i < 13; ++i) running.step();
    const auto record = running.populationHistory;
    running.configureBorders(true, 100, 60);
    EXPECT_EQ(running.generation, 13);
    EXPECT_EQ(running.populationHistory, record);
    for (int i = 0; i < 3; ++i) running.step();
    running.restart();
    EXPECT_EQ(running.generation, 0);
    EXPECT_TRUE(running.alive(79, 48));  // the vertical phase it had when resized
    EXPECT_TRUE(running.alive(79, 50));
}

// The copy is changed in both the grid cell and the far cell (500, 5), then stepped. The original
// must keep both cells and stay at generation 0.
TEST(BoardTest, CopiesEvolveIndependently) {
    LifeEngine a;
    a.set(5, 5, true);
    a.set(500, 5, true);
    LifeEngine b = a;
    b.set(5, 5, false);
    b.set(500, 5, false);
    b.step();
    EXPECT_TRUE(a.alive(5, 5));
    EXPECT_TRUE(a.alive(500, 5));
    EXPECT_EQ(a.generation, 0);
}
