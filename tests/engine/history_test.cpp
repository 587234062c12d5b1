// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/LifeEngine.h"

using namespace diveved::engine;

namespace {
// A glider at (20, 20), with the history its placement recorded cleared, so tests count only their
// own checkpoints.
LifeEngine gliderBoard() {
    LifeEngine engine;
    engine.place({".O.", "..O", "OOO"}, 20, 20);
    engine.history.clear();
    return engine;
}
}  // namespace

// With no history, redo entries or seed, each of these calls must leave the engine equal to a
// fresh one.
TEST(HistoryTest, UndoAndRedoOnANewEngineDoNothing) {
    LifeEngine engine;
    const LifeEngine original = engine;
    engine.undo();
    engine.redo();
    engine.back();
    engine.restart();
    EXPECT_EQ(engine, original);
}

TEST(HistoryTest, HundredStepsKeepNinetySixCheckpointsAndBackWalksThemDown) {
    LifeEngine engine = gliderBoard();
    for (int i = 0; i < 100; ++i) engine.step();
    // 100 steps record more snapshots than are kept. Only 96 remain, from generation 4 to
    // generation 99, so the oldest ones were dropped.
    ASSERT_EQ(engine.history.size(), 96u);
    EXPECT_EQ(engine.history.front().generation, 4);
    EXPECT_EQ(engine.history.back().generation, 99);
    engine.back();
    EXPECT_EQ(engine.generation, 99);
    for (int i = 0; i < 95; ++i) engine.back();
    EXPECT_EQ(engine.generation, 4);
    // At the oldest kept checkpoint, back has nothing older and leaves generation 4 as it is.
    engine.back();
    EXPECT_EQ(engine.generation, 4);
}

TEST(HistoryTest, BackSkipsEditsAtTheCurrentGenerationAndRedoReturnsThem) {
    LifeEngine engine = gliderBoard();
    for (int i = 0; i < 7; ++i) engine.step();
    engine.place({"O"}, 50, 50);
    const CellSet edited = engine.live();
    // The board was edited at generation 7, so back goes past that edit to generation 6. The
    // edited board is kept for redo.
    engine.back();
    EXPECT_EQ(engine.generation, 6);
    EXPECT_EQ(engine.history.size(), 6u);
    engine.redo();
    EXPECT_EQ(engine.generation, 7);
    EXPECT_EQ(engine.live(), edited);
}

TEST(HistoryTest, GenerationCounterNeverPassesItsLimit) {
    for (const bool borders : {false, true}) {
        SCOPED_TRACE(borders ? "finite" : "infinite");
        LifeEngine engine;
        engine.configureBorders(borders, 20, 20);
        engine.place({"OOO"}, 5, 5);
        // Both the finite and the infinite board are started one step short of generationLimit.
        // The step reaches the limit, and every later step is a no-op that records nothing.
        engine.generation = LifeEngine::generationLimit - 1;
        engine.step();
        EXPECT_EQ(engine.generation, LifeEngine::generationLimit);
        const LifeEngine atLimit = engine;
        engine.step();
        engine.step(false);
        EXPECT_EQ(engine, atLimit) << "a step at the limit changes nothing, history included";
        engine.back();
        EXPECT_EQ(engine.generation, LifeEngine::generationLimit - 1);
        engine.redo();
        EXPECT_EQ(engine.generation, LifeEngine::generationLimit);
    }
}

TEST(HistoryTest, UndoRestoresBoardButNotNameWrapSpeedOrCursor) {
    LifeEngine engine = gliderBoard();
    engine.step();
    const auto series = engine.populationSeries();
    engine.step();
    engine.name = "Renamed";
    engine.wrap = false;
    engine.speed = 9;
    engine.cursorX = 3;
    engine.select(1, 1);
    // Undo restores the board of generation 1 with its population series. The name, wrap, speed
    // and cursor stay as edited, and the selection is emptied. One redo entry is left.
    engine.undo();
    EXPECT_EQ(engine.generation, 1);
    EXPECT_EQ(engine.populationSeries(), series);
    EXPECT_EQ(engine.name, "Renamed");
    EXPECT_FALSE(engine.wrap);
    EXPECT_EQ(engine.speed, 9);
    EXPECT_EQ(engine.cursorX, 3);
    EXPECT_TRUE(engine.selection().empty());
    EXPECT_EQ(engine.redos.size(), 1u);
    engine.set(0, 0, true);
    // A new edit followed by a checkpoint discards the redo entry.
    engine.checkpoint();
    EXPECT_TRUE(engine.redos.empty());
}

TEST(HistoryTest, RestartReturnsTheBoardAsLastEditedAtGenerationZero) {
    LifeEngine engine = gliderBoard();
    // The cursor cell is added to the glider's five cells, giving the 6 that restart's
    // populationHistory must hold.
    engine.editSelection(CellEdit::alive);  // the cursor cell (80, 50)
    const CellSet edited = engine.live();
    for (int i = 0; i < 10; ++i) engine.step();
    engine.restart();
    EXPECT_EQ(engine.generation, 0);
    EXPECT_EQ(engine.live(), edited);
    EXPECT_EQ(engine.populationHistory, std::vector<int64_t>{6});
    // Restart is itself undoable: undo returns to generation 10.
    engine.undo();
    EXPECT_EQ(engine.generation, 10);
}

TEST(HistoryTest, RestartAfterClearDoesNothingUntilTheNextGenerationZeroEdit) {
    LifeEngine engine = gliderBoard();
    for (int i = 0; i < 30; ++i) engine.step();
    // clear resets the generation to 0 and drops the seed, so restart has no seed to go back to
    // and changes nothing.
    engine.clear();
    EXPECT_EQ(engine.generation, 0);
    EXPECT_FALSE(engine.seed.has_value());
    const LifeEngine cleared = engine;
    engine.restart();
    EXPECT_EQ(engine, cleared);
    // A block placed at generation 0 becomes the new seed, so restart after one step returns its 4
    // cells.
    engine.place({"OO", "OO"}, 5, 5);
    engine.step();
    engine.restart();
    EXPECT_EQ(engine.population(), 4);
}

TEST(HistoryTest, PopulationRecordIsCappedAndEndsWithTheCurrentPopulation) {
    LifeEngine engine;
    engine.loadPattern(patterns()[2]);  // Gosper gun: the population keeps changing
    // After 2100 steps the record is capped at 2048 entries, and its last entry is the current
    // population.
    for (int i = 0; i < 2100; ++i) engine.step(false);
    EXPECT_EQ(engine.populationHistory.size(), 2048u);
    EXPECT_EQ(engine.populationHistory.back(), engine.population());
    // An edit changes the population without adding a record entry. populationSeries includes the
    // current count, while populationHistory's last entry stays one lower.
    engine.set(-500, -500, true);
    EXPECT_EQ(engine.populationSeries().back(), engine.population());
    EXPECT_EQ(engine.populationHistory.back(), engine.population() - 1);
}

TEST(HistoryTest, SnapshotsCarryTheSeedOfTheirState) {
    LifeEngine engine = gliderBoard();
    for (int i = 0; i < 5; ++i) engine.step();
    engine.clear();  // drops the seed
    // The snapshot of generation 5 carries the glider seed, so restart after the undo rebuilds the
    // original glider board.
    engine.undo();   // back to generation 5: its seed returns
    ASSERT_TRUE(engine.seed.has_value());
    engine.restart();
    EXPECT_EQ(engine.live(), gliderBoard().live());
}
