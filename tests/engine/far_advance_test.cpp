#include <gtest/gtest.h>

#include "engine/FarAdvance.h"

using namespace diveved::engine;

namespace {
LifeEngine gliderBoard(bool borders) {
    LifeEngine board;
    board.configureBorders(borders, 40, 40);
    for (auto [x, y] : {std::pair{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}) board.set(x, y, true);
    return board;
}
}  // namespace

TEST(FarAdvance, MatchesSingleStepsWithoutTouchingTheRecord) {
    for (bool borders : {true, false}) {
        LifeEngine far = gliderBoard(borders);
        LifeEngine stepped = far;
        const auto seed = far.seed;
        AdvanceControl control;
        ASSERT_EQ(advanceGenerations(far, 37, control), AdvanceEnd::done);
        for (int i = 0; i < 37; ++i) stepped.step(false);
        EXPECT_EQ(far.generation, 37);
        EXPECT_EQ(far.live(), stepped.live()) << "borders " << borders;
        EXPECT_EQ(control.reached.load(), 37);
        EXPECT_EQ(far.populationHistory, std::vector<int64_t>{0});
        EXPECT_EQ(far.seed, seed);
    }
}

TEST(FarAdvance, CancelledLeavesTheBoardAsItWas) {
    LifeEngine board = gliderBoard(false);
    const LifeEngine before = board;
    AdvanceControl control;
    control.cancelled = true;
    EXPECT_EQ(advanceGenerations(board, 1000, control), AdvanceEnd::cancelled);
    EXPECT_EQ(board, before);
}

TEST(FarAdvance, StopsAtTheGenerationLimit) {
    LifeEngine board = gliderBoard(false);
    board.generation = LifeEngine::generationLimit - 3;
    AdvanceControl control;
    EXPECT_EQ(advanceGenerations(board, 1000, control), AdvanceEnd::done);
    EXPECT_EQ(board.generation, LifeEngine::generationLimit);
}
