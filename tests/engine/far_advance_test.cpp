// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "ReferenceStep.h"
#include "engine/FarAdvance.h"

using namespace diveved::engine;

namespace {
// A glider in the top-left corner, moving down and right, on a 40 × 40 board with borders either
// on or off.
LifeEngine gliderBoard(bool borders) {
    LifeEngine board;
    board.configureBorders(borders, 40, 40);
    for (auto [x, y] : {std::pair{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}) board.set(x, y, true);
    return board;
}

// The fixed seed makes each soup reproducible. wrap is set directly after configureBorders, and
// the history is cleared so the setup edits leave no undo entries.
LifeEngine finiteSoup(int64_t cols, int64_t rows, bool wrap, double density, uint64_t seed) {
    LifeEngine board;
    board.configureBorders(true, cols, rows);
    board.wrap = wrap;
    std::mt19937_64 random(seed);
    std::bernoulli_distribution alive(density);
    for (int64_t y = 0; y < rows; ++y) {
        for (int64_t x = 0; x < cols; ++x) board.set(x, y, alive(random));
    }
    board.history.clear();
    return board;
}

// Runs advanceGenerations with a fresh control. control.reached must equal the requested count
// when the advance finishes, and 0 otherwise.
AdvanceEnd advance(LifeEngine& board, int64_t generations) {
    AdvanceControl control;
    const AdvanceEnd end = advanceGenerations(board, generations, control);
    EXPECT_EQ(control.reached.load(), end == AdvanceEnd::done ? generations : 0);
    return end;
}
}  // namespace

// The far advance must land on the same cells as 37 single steps taken with step(false). It must
// also leave populationHistory at its single 0 and the seed untouched, even though the generation
// becomes 37.
TEST(FarAdvance, MatchesSingleStepsWithoutTouchingTheRecord) {
    for (bool borders : {true, false}) {
        LifeEngine far = gliderBoard(borders);
        LifeEngine stepped = far;
        const auto seed = far.seed;
        ASSERT_EQ(advance(far, 37), AdvanceEnd::done);
        for (int i = 0; i < 37; ++i) stepped.step(false);
        EXPECT_EQ(far.generation, 37);
        EXPECT_EQ(far.live(), stepped.live()) << "borders " << borders;
        EXPECT_EQ(far.populationHistory, std::vector<int64_t>{0});
        EXPECT_EQ(far.seed, seed);
    }
}

// Boards of every width class (narrower than three cells, within a word, whole words,
// more than one vector of words) under rules with and without birth at zero, each
// advanced from the start in one call and compared with the literal step repeated.
TEST(FarAdvance, FiniteBoardsMatchTheReferenceForEveryShapeAndRule) {
    struct Board {
        int64_t cols, rows;
        bool wrap;
    };
    const Board boards[] = {{1, 1, true},    {2, 3, true},   {1, 7, true},   {7, 1, false},
                            {2, 2, false},   {5, 5, true},   {65, 3, true},  {64, 10, true},
                            {130, 9, false}, {512, 4, true}, {600, 5, true}, {513, 4, false}};
    struct Rule {
        int64_t survivalMin, survivalMax, birth;
    };
    // Rules are written as survival minimum, survival maximum, birth. The two rules with birth 0
    // make isolated dead cells come alive, which the reference handles by counting every grid
    // cell.
    const Rule rules[] = {{2, 3, 3}, {0, 8, 0}, {1, 2, 0}, {3, 6, 2}};
    const int64_t checkpoints[] = {1, 2, 7, 30, 61};
    uint64_t seed = 1;
    for (const Board& b : boards) {
        for (const Rule& rule : rules) {
            SCOPED_TRACE(testing::Message()
                         << b.cols << "x" << b.rows << " wrap " << b.wrap << " S"
                         << rule.survivalMin << ".." << rule.survivalMax << " B" << rule.birth);
            LifeEngine start = finiteSoup(b.cols, b.rows, b.wrap, 0.4, ++seed);
            start.configureRules(rule.survivalMin, rule.survivalMax, rule.birth);
            CellHashSet expected = toHashSet(start.live());
            int64_t reached = 0;
            // The reference is carried forward from one checkpoint to the next, while each advance
            // starts again from a fresh copy of start, so reaching 61 means 61 reference steps but
            // a single advance call.
            for (int64_t generations : checkpoints) {
                CellHashSet before;
                for (; reached < generations; ++reached) {
                    before = expected;
                    expected = referenceNext(start, expected);
                }
                LifeEngine far = start;
                ASSERT_EQ(advance(far, generations), AdvanceEnd::done);
                ASSERT_EQ(toHashSet(far.live()), expected) << generations << " generations";
                EXPECT_EQ(far.population(), static_cast<int64_t>(expected.size()));
                EXPECT_EQ(far.generation, generations);
                // before is the reference one generation earlier, so equilibrium must be set
                // exactly when the last step changed nothing.
                EXPECT_EQ(far.equilibrium, expected == before);
            }
        }
    }
}

// A board that settles into still lifes and blinkers repeats every two generations from
// some point on, which the advance skips: the result must still be exact for odd and
// even counts, long after and just around the generation where it settles.
TEST(FarAdvance, SettledFiniteBoardsGiveTheExactGeneration) {
    for (bool wrap : {true, false}) {
        const LifeEngine start = finiteSoup(48, 40, wrap, 0.3, wrap ? 7 : 8);
        LifeEngine stepped = start;
        int64_t settled = 0;
        std::vector<CellSet> recent;
        // Stepping stops once a state equals the one two generations earlier, meaning the board
        // has a period of 1 or 2. recent[i] holds generation i + 1.
        while (recent.size() < 3 || !(recent[recent.size() - 1] == recent[recent.size() - 3])) {
            ASSERT_LT(settled, 5000) << "the soup does not settle";
            stepped.step(false);
            recent.push_back(stepped.live());
            ++settled;
        }
        for (int64_t generations : {settled - 1, settled, settled + 1, settled + 2,
                                    int64_t{1'000'001}, int64_t{1'000'002}}) {
            LifeEngine far = start;
            ASSERT_EQ(advance(far, generations), AdvanceEnd::done);
            // If settled were 100, generation 1,000,001 gives (1,000,001 - 100) % 2 = 1. That
            // selects recent[98], generation 99, which the period of 2 makes equal to generation
            // 1,000,001.
            const size_t index = generations <= settled
                                     ? size_t(generations - 1)
                                     : recent.size() - 1 - size_t((generations - settled) % 2);
            EXPECT_EQ(far.live(), recent[index]) << "wrap " << wrap << ", " << generations;
            EXPECT_EQ(far.generation, generations);
        }
    }
}

// A block never changes, so even a trillion generations must finish, reuse the same grid storage
// rather than a new copy, and mark equilibrium.
TEST(FarAdvance, AStillFiniteBoardKeepsItsStorage) {
    LifeEngine board;
    board.configureBorders(true, 20, 20);
    for (auto [x, y] : {std::pair{3, 3}, {4, 3}, {3, 4}, {4, 4}}) board.set(x, y, true);
    const BitGrid before = board.cells;
    ASSERT_EQ(advance(board, 1'000'000'000'000), AdvanceEnd::done);
    EXPECT_TRUE(board.cells.sharesStorageWith(before));
    EXPECT_TRUE(board.equilibrium);
    EXPECT_EQ(board.generation, 1'000'000'000'000);
}

// With cancelled already set, the advance must return cancelled and leave the board equal to the
// copy taken before, generation included.
TEST(FarAdvance, CancelledLeavesTheBoardAsItWas) {
    for (bool borders : {true, false}) {
        LifeEngine board = gliderBoard(borders);
        const LifeEngine before = board;
        AdvanceControl control;
        control.cancelled = true;
        EXPECT_EQ(advanceGenerations(board, 1000, control), AdvanceEnd::cancelled);
        EXPECT_EQ(board, before);
    }
}

// Starting 3 generations below the limit with 1000 requested, the advance still reports done but
// stops the generation at generationLimit.
TEST(FarAdvance, StopsAtTheGenerationLimit) {
    for (bool borders : {true, false}) {
        LifeEngine board = gliderBoard(borders);
        board.generation = LifeEngine::generationLimit - 3;
        AdvanceControl control;
        EXPECT_EQ(advanceGenerations(board, 1000, control), AdvanceEnd::done);
        EXPECT_EQ(board.generation, LifeEngine::generationLimit);
    }
}
