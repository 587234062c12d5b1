// SPDX-License-Identifier: GPL-3.0-or-later
// HashLife and the plane stepper against the board's step: the same board advanced each
// way must end in exactly the same grid, outside cells and generation.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <thread>

#include "engine/FarAdvance.h"
#include "engine/HashLife.h"

using namespace diveved::engine;

namespace {
// Survival minimum, survival maximum and birth count, passed to configureRules in that order. The
// case names spell them as B/S rules, so {1, 5, 3} is B3/S12345 and {0, 0, 2} is B2/S0.
struct Rule {
    int64_t survivalMin, survivalMax, birthCount;
};

// Clearing the history after configuring means the board starts with no recorded snapshots,
// whatever configureRules left there. This matters where the whole engine is compared, as in
// EXPECT_EQ(far, start).
LifeEngine board(Rule rule = {2, 3, 3}) {
    LifeEngine engine;
    engine.configureRules(rule.survivalMin, rule.survivalMax, rule.birthCount);
    engine.history.clear();
    return engine;
}

// Looks the pattern up in the catalogue by name and places every match at (x, y). A name that
// matches nothing places nothing, with no error. Clearing the history drops the snapshots that
// each place records.
void place(LifeEngine& engine, const std::string& name, int64_t x, int64_t y) {
    for (const LifePattern& pattern : patterns()) {
        if (pattern.name == name) engine.place(pattern.rows, x, y);
    }
    engine.history.clear();
}

// A random soup of width × height at 30 %, with its top-left cell at (x, y).
void soup(LifeEngine& engine, int64_t x, int64_t y, int64_t width, int64_t height, uint64_t seed) {
    // A fixed seed makes every soup the same on every run. random() % 10 < 3 keeps 3 of the 10
    // residues, so about 30 % of the cells are set.
    std::mt19937_64 random(seed);
    for (int64_t dy = 0; dy < height; ++dy) {
        for (int64_t dx = 0; dx < width; ++dx) {
            if (random() % 10 < 3) engine.set(x + dx, y + dy, true);
        }
    }
    engine.history.clear();
}

// The engine is taken by value, so the caller's board is left as it was. The copy advances one
// stepCells at a time and serves as the reference result. With zero generations it is returned
// unchanged.
LifeEngine stepped(LifeEngine engine, int64_t generations) {
    for (int64_t i = 0; i < generations; ++i) engine.stepCells();
    return engine;
}

// Only the generation, the grid and the cells outside it are compared. History, equilibrium and
// the other fields may differ.
void expectSameCells(const LifeEngine& actual, const LifeEngine& expected) {
    EXPECT_EQ(actual.generation, expected.generation);
    EXPECT_EQ(actual.cells, expected.cells);
    EXPECT_EQ(actual.outside, expected.outside);
}

// The default budget of 2^30 is meant to be ample. Callers pass smaller budgets to force
// collections or outOfMemory. The engine is advanced in place, and advanceGenerations' end state
// is returned.
AdvanceEnd advanceWith(LifeEngine& engine, int64_t generations, AdvanceAlgorithm algorithm,
                       size_t budget = size_t{1} << 30) {
    AdvanceControl control;
    control.algorithm = algorithm;
    control.memoryBudget = budget;
    return advanceGenerations(engine, generations, control);
}

// For each entry in generations, a fresh board is built with rule and setUp and advanced that many
// generations, so counts in one case do not build on each other.
struct Case {
    const char* name;
    Rule rule;
    std::vector<int64_t> generations;
    std::function<void(LifeEngine&)> setUp;
};

// The static local is built once, on the first call, and shared by every later call.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"gun inside and beyond the grid",
         {2, 3, 3},
         {1, 2, 3, 30, 97, 1024, 3001},
         [](LifeEngine& e) { place(e, "Gosper gun", 140, 90); }},
        {"gun near the document limit",
         {2, 3, 3},
         {5, 64, 1000, 2047},
         [](LifeEngine& e) { place(e, "Gosper gun", 999'999'960, -1'000'000'000); }},
        {"soup across the grid's corner",
         {2, 3, 3},
         {1, 7, 63, 200, 513},
         [](LifeEngine& e) { soup(e, 130, 80, 64, 48, 1); }},
        {"soup at negative coordinates",
         {2, 3, 3},
         {4, 129, 1500},
         [](LifeEngine& e) { soup(e, -1'000'000'000, -999'999'990, 40, 40, 2); }},
        {"acorn", {2, 3, 3}, {1000, 2500}, [](LifeEngine& e) { place(e, "Acorn", -7, 3); }},
        {"every catalogue pattern, far apart",
         {2, 3, 3},
         {1, 15, 100, 2000},
         [](LifeEngine& e) {
             // x runs from -3000 in steps of 400, and y is x / 3 truncated toward zero, so the
             // patterns lie along a slope. For example, the first lands at (-3000, -1000) and the
             // second at (-2600, -866).
             int64_t x = -3000;
             for (const LifePattern& p : patterns()) {
                 e.place(p.rows, x, x / 3);
                 x += 400;
             }
             // engine.place records history, so the history is cleared here, as place() does for
             // single patterns.
             e.history.clear();
         }},
        {"maze rule B3/S12345",
         {1, 5, 3},
         {1, 33, 250},
         [](LifeEngine& e) { soup(e, 10, 10, 30, 30, 3); }},
        {"B2/S0 with survival on none but zero",
         {0, 0, 2},
         {1, 6, 77},
         [](LifeEngine& e) { soup(e, 5, 5, 12, 12, 4); }},
        {"B4/S2345", {2, 5, 4}, {1, 99, 600}, [](LifeEngine& e) { soup(e, 0, 0, 50, 50, 5); }},
        {"B1/S012345678 grows at the speed of light",
         {0, 8, 1},
         {1, 2, 40},
         [](LifeEngine& e) { place(e, "R-pentomino", 3, 3); }},
        {"everything dies",
         {2, 3, 3},
         {1, 2, 1000},
         [](LifeEngine& e) {
             // A lone cell has no neighbours and dies in the first generation. One sits on the
             // grid and one near the ±1,000,000,000 corner, so both regions empty out.
             place(e, "Single Cell", 50, 50);
             place(e, "Single Cell", -1'000'000'000, 1'000'000'000);
         }},
        {"empty board", {2, 3, 3}, {1, 4096}, [](LifeEngine&) {}},
        {"still lifes only",
         {2, 3, 3},
         {1, 64},
         [](LifeEngine& e) {
             // Both patterns are still under B3/S23, so every advance must return the same cells.
             place(e, "Block", 63, 63);
             place(e, "Beehive", -2, 200);
         }},
        {"a blinker beside still lifes, far ahead",
         {2, 3, 3},
         {1'000'001},
         [](LifeEngine& e) {
             // 1,000,001 is odd, so the blinker must end in the phase opposite to its starting
             // one, while the block stays put.
             place(e, "Blinker", 20, 20);
             place(e, "Block", 63, 63);
         }},
        {"blinkers across tile edges, asleep until a glider hits them",
         {2, 3, 3},
         {2, 3, 50, 301, 500},
         [](LifeEngine& e) {
             // The glider's path reaches the blinkers only after some generations. Until then they
             // repeat on their own, and afterwards they must be disturbed exactly as the stepper
             // disturbs them.
             place(e, "Glider", 0, 0);
             place(e, "Blinker", 62, 63);
             place(e, "Blinker", 127, -1);
             place(e, "Block", 200, 200);
         }},
        {"glider at the edge of the 64-bit plane",
         {2, 3, 3},
         {1, 100},
         [](LifeEngine& e) {
             // The glider is placed 40 cells from the int64 maximum in both axes, so neighbour
             // arithmetic runs close to overflow.
             place(e, "Glider", std::numeric_limits<int64_t>::max() - 40,
                   std::numeric_limits<int64_t>::max() - 40);
         }},
    };
    return all;
}
}  // namespace

TEST(HashLife, AdvancesExactlyAsTheStepperDoes) {
    for (const Case& c : cases()) {
        for (const int64_t n : c.generations) {
            // The trace names the case and the count, so a failure shows which of the many runs
            // broke.
            SCOPED_TRACE(std::string(c.name) + ", generations " + std::to_string(n));
            LifeEngine start = board(c.rule);
            c.setUp(start);
            // A nonzero start generation checks that each advance adds n to the generation rather
            // than setting it to n.
            start.generation = 12;
            const LifeEngine expected = stepped(start, n);
            // Every algorithm is checked against the one stepped result. For each, the advance
            // must report done and give the same generation, grid and outside cells.
            for (auto algorithm : {AdvanceAlgorithm::hashLife, AdvanceAlgorithm::automatic,
                                   AdvanceAlgorithm::step}) {
                // Each algorithm gets its own copy of start, so the runs cannot affect one
                // another.
                LifeEngine far = start;
                ASSERT_EQ(advanceWith(far, n, algorithm), AdvanceEnd::done);
                expectSameCells(far, expected);
                // The stepper says, as the board's step does, whether the last generation
                // changed anything.
                if (algorithm == AdvanceAlgorithm::step) {
                    EXPECT_EQ(far.equilibrium, expected.equilibrium);
                }
            }
            AdvanceControl control;
            control.algorithm = AdvanceAlgorithm::hashLife;
            // advancedPopulation counts the population n generations ahead without changing start.
            // Its generation and population must match the stepped board.
            const FarPopulation counted = advancedPopulation(start, n, control);
            EXPECT_EQ(counted.end, AdvanceEnd::done);
            EXPECT_EQ(counted.generation, expected.generation);
            EXPECT_EQ(counted.population, expected.population());
        }
    }
}

// Once the board's step has seen the board still, or alternating between two boards, an
// advance of any length takes it straight to where it will be.
TEST(HashLife, BoardsKnownToRepeatJumpToTheTarget) {
    // Each run holds one block or blinker plus a beehive, so the board is either still or
    // alternates with period 2.
    for (const char* name : {"Block", "Blinker"}) {
        LifeEngine start = board();
        place(start, name, 300, -40);
        place(start, "Beehive", 10, 10);
        // Three steps give the board's step enough generations to have seen the board still or
        // back where it was two generations earlier.
        start = stepped(start, 3);
        // An even and an odd count, so the blinker board must land on each of its two phases.
        for (const int64_t n : {100'000, 100'001}) {
            for (auto algorithm : {AdvanceAlgorithm::automatic, AdvanceAlgorithm::step}) {
                SCOPED_TRACE(std::string(name) + ", generations " + std::to_string(n));
                LifeEngine far = start;
                ASSERT_EQ(advanceWith(far, n, algorithm), AdvanceEnd::done);
                // The reference still steps all n generations one by one. Only the advance is
                // expected to jump.
                const LifeEngine expected = stepped(start, n);
                expectSameCells(far, expected);
                EXPECT_EQ(far.equilibrium, expected.equilibrium);
            }
        }
    }
}

// A budget far below what the soup needs: collections keep the advance going, in
// smaller steps when needed, and the result stays exact.
TEST(HashLife, CollectsGarbageToStayWithinItsBudget) {
    LifeEngine start = board();
    // The 64 × 64 soup needs far more than the 600,000 budget allows over 1500 generations. The
    // advance must still finish with exactly the stepper's cells.
    soup(start, 0, 0, 64, 64, 6);
    const LifeEngine expected = stepped(start, 1500);
    LifeEngine far = start;
    ASSERT_EQ(advanceWith(far, 1500, AdvanceAlgorithm::hashLife, 600'000), AdvanceEnd::done);
    expectSameCells(far, expected);
}

TEST(HashLife, OutOfMemoryLeavesTheBoardAsItWas) {
    // Zero, 4096 and 400,000 are all too small for a 700 × 700 soup advanced 5000 generations
    // under HashLife.
    for (const size_t budget : {size_t{0}, size_t{4096}, size_t{400'000}}) {
        LifeEngine start = board();
        soup(start, 0, 0, 700, 700, 7);
        LifeEngine far = start;
        EXPECT_EQ(advanceWith(far, 5000, AdvanceAlgorithm::hashLife, budget),
                  AdvanceEnd::outOfMemory)
            << budget;
        // The whole engine is compared, history included, so a failed advance must leave nothing
        // behind.
        EXPECT_EQ(far, start);
        // Left to choose, the advance steps instead.
        ASSERT_EQ(advanceWith(far, 70, AdvanceAlgorithm::automatic, budget), AdvanceEnd::done);
        expectSameCells(far, stepped(start, 70));
    }
}

// The gun's stream far ahead fits the tree easily, but not as the board's cells.
TEST(HashLife, CellsBeyondTheBudgetAreNotBuilt) {
    LifeEngine start = board();
    place(start, "Gosper gun", 0, 0);
    // The gun runs for 65,536 generations with a budget of 1,048,576. The advance must report
    // outOfMemory when the budget cannot hold the result as board cells.
    const int64_t generations = 1 << 16;
    const size_t budget = 1 << 20;
    LifeEngine far = start;
    EXPECT_EQ(advanceWith(far, generations, AdvanceAlgorithm::hashLife, budget),
              AdvanceEnd::outOfMemory);
    EXPECT_EQ(far, start);

    AdvanceControl control;
    control.algorithm = AdvanceAlgorithm::hashLife;
    // The first count runs without a memoryBudget set, and the second with the tight budget. Both
    // must report the same population, showing that counting needs no cells to be built.
    const FarPopulation unlimited = advancedPopulation(start, generations, control);
    control.memoryBudget = budget;
    const FarPopulation counted = advancedPopulation(start, generations, control);
    EXPECT_EQ(counted.end, AdvanceEnd::done);
    EXPECT_EQ(counted.population, unlimited.population);
    EXPECT_GT(counted.population, 10'000);
}

TEST(HashLife, StopsOnCancelWithTheBoardAsItWas) {
    LifeEngine start = board();
    soup(start, 0, 0, 300, 300, 8);
    // The first pass is cancelled before it starts. The other two are cancelled by the thread 50
    // ms into a 2^40-generation advance.
    for (const auto& [algorithm, early] :
         {std::pair{AdvanceAlgorithm::hashLife, true}, std::pair{AdvanceAlgorithm::hashLife, false},
          std::pair{AdvanceAlgorithm::automatic, false}}) {
        LifeEngine far = start;
        AdvanceControl control;
        control.algorithm = algorithm;
        control.cancelled = early;
        // Without the cancel this would run for hours.
        std::thread canceller([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            control.cancelled = true;
        });
        EXPECT_EQ(advanceGenerations(far, int64_t{1} << 40, control), AdvanceEnd::cancelled);
        // The thread holds control by reference, and control is destroyed at the end of each
        // iteration, so the join must come before that.
        canceller.join();
        EXPECT_EQ(far, start);
    }
}

// A soup keeps HashLife's first try busy past its allowance, so the stepper and HashLife
// take turns; the result is exact whichever of them gets to the end.
TEST(HashLife, AutomaticChoiceIsExactWhicheverSideWins) {
    LifeEngine start = board();
    // A 260 × 260 soup centred near the origin. The counts include 16,384 (2^14), long enough for
    // both sides to take turns.
    soup(start, -100, -100, 260, 260, 4);
    for (const int64_t n : {700, 2500, 16384}) {
        SCOPED_TRACE(n);
        LifeEngine far = start;
        ASSERT_EQ(advanceWith(far, n, AdvanceAlgorithm::automatic), AdvanceEnd::done);
        expectSameCells(far, stepped(start, n));
    }
}

// A HashLife that ran out of time holds the cells of the generations it reached, and a
// HashLife loaded again keeps giving exact results from the squares it remembers.
TEST(HashLife, StoppedAtItsDeadlineHoldsTheGenerationReached) {
    LifeEngine start = board();
    soup(start, -20, -20, 100, 100, 9);
    AdvanceControl control;
    HashLife life(2, 3, 3, size_t{1} << 30);
    ASSERT_EQ(life.load(start.cells, start.outside), HashLife::End::done);
    // The deadline is now, so the advance stops with outOfTime after some generations. The third
    // argument, 5, is added into control.reached, as the next check shows.
    EXPECT_EQ(life.advance(1 << 20, control, 5, HashLife::Clock::now()), HashLife::End::outOfTime);
    EXPECT_EQ(control.reached, 5 + life.advanced());
    LifeEngine far = start;
    // store writes the cells HashLife reached back into far but leaves the generation alone, so it
    // is added by hand.
    life.store(far.cols, far.rows, far.cells, far.outside);
    far.generation += life.advanced();
    expectSameCells(far, stepped(start, life.advanced()));

    // far is reloaded into the same HashLife, so the second advance can reuse squares kept from
    // the first. Its result must equal stepping start the total number of generations.
    ASSERT_EQ(life.load(far.cells, far.outside), HashLife::End::done);
    ASSERT_EQ(life.advance(300, control), HashLife::End::done);
    life.store(far.cols, far.rows, far.cells, far.outside);
    far.generation += 300;
    expectSameCells(far, stepped(start, far.generation - start.generation));
}
