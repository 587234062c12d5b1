// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>

#include "ReferenceStep.h"
#include "engine/LifeEngine.h"

using namespace diveved::engine;

namespace {
struct Board {
    int64_t cols, rows;
    bool borders, wrap;
};

LifeEngine makeEngine(const Board& board) {
    LifeEngine engine;
    engine.configureBorders(board.borders, board.cols, board.rows);
    engine.wrap = board.wrap;
    engine.history.clear();
    return engine;
}

// Fills the grid and, on the infinite canvas, scatters cells around and beyond it.
void scatter(LifeEngine& engine, std::mt19937_64& random, double density) {
    std::uniform_real_distribution<double> unit(0, 1);
    for (int64_t y = 0; y < engine.rows; ++y) {
        for (int64_t x = 0; x < engine.cols; ++x) engine.set(x, y, unit(random) < density);
    }
    if (engine.borders) return;
    std::uniform_int_distribution<int64_t> near(-80, 80), far(-1'000'000'000, 1'000'000'000);
    for (int i = 0; i < 400; ++i) {
        const int64_t cx = i % 2 ? far(random) : engine.cols + near(random);
        const int64_t cy = i % 2 ? far(random) : engine.rows / 2 + near(random);
        for (int k = 0; k < 6; ++k) engine.set(cx + near(random) % 3, cy + near(random) % 3, true);
    }
}

// Steps the engine and checks everything the step decides against the reference.
void expectStepMatchesReference(LifeEngine& engine) {
    const CellHashSet before = toHashSet(engine.live());
    const CellHashSet expected = referenceNext(engine, before);
    const int64_t generation = engine.generation;
    const auto record = engine.populationSeries();
    engine.step(false);
    ASSERT_EQ(toHashSet(engine.live()), expected);
    EXPECT_EQ(engine.population(), static_cast<int64_t>(expected.size()));
    EXPECT_EQ(engine.equilibrium, expected == before);
    EXPECT_EQ(engine.generation, generation + 1);
    EXPECT_EQ(engine.populationHistory.back(), static_cast<int64_t>(expected.size()));
    EXPECT_EQ(engine.populationHistory.size(), std::min<size_t>(record.size() + 1, 2048));
    engine.outside.forEach([&](const Cell& c) { ASSERT_FALSE(engine.inGrid(c.x, c.y)); });
}
}  // namespace

TEST(StepTest, MatchesReferenceOnRandomBoardsForEveryRule) {
    const Board boards[] = {
        {1, 1, true, true},      {1, 7, true, true},     {7, 1, true, false},
        {2, 2, true, true},      {2, 2, true, false},    {5, 5, true, true},
        {5, 5, true, false},     {65, 3, true, true},    {160, 100, true, true},
        {160, 100, true, false}, {512, 512, true, true}, {160, 100, false, true},
        {5, 5, false, false},    {64, 64, false, true},  {130, 70, false, true},
    };
    std::mt19937_64 random(12345);
    for (const Board& board : boards) {
        const bool large = board.cols * board.rows > 10000;
        for (int64_t smin = 0; smin <= 8; smin += large ? 5 : 2) {
            for (int64_t smax = smin; smax <= 8; smax += large ? 6 : 3) {
                for (int64_t birth = board.borders ? 0 : 1; birth <= 8; birth += large ? 6 : 3) {
                    SCOPED_TRACE(testing::Message()
                                 << board.cols << "x" << board.rows << " borders " << board.borders
                                 << " wrap " << board.wrap << " S" << smin << ".." << smax << " B"
                                 << birth);
                    LifeEngine engine = makeEngine(board);
                    engine.configureRules(smin, smax, birth);
                    scatter(engine, random, large ? 0.3 : 0.45);
                    for (int generation = 0; generation < (board.cols > 200 ? 2 : 4);
                         ++generation) {
                        expectStepMatchesReference(engine);
                        if (testing::Test::HasFatalFailure()) return;
                    }
                }
            }
        }
    }
}

TEST(StepTest, ClassicRuleMatchesReferenceOverManyGenerations) {
    std::mt19937_64 random(7);
    for (const Board& board :
         {Board{160, 100, false, true}, Board{97, 61, true, true}, Board{97, 61, true, false}}) {
        LifeEngine engine = makeEngine(board);
        scatter(engine, random, 0.35);
        for (int generation = 0; generation < 60; ++generation) {
            expectStepMatchesReference(engine);
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

TEST(StepTest, CellsAtTheEdgeOfThePlaneLoseNeighboursBeyondIt) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    constexpr int64_t min = std::numeric_limits<int64_t>::min();
    LifeEngine engine;
    for (const Cell& c :
         {Cell{max, max}, Cell{max - 1, max}, Cell{max, max - 1}, Cell{min, min},
          Cell{min + 1, min}, Cell{min, min + 1}, Cell{max, 0}, Cell{max, 1}, Cell{max, 2}}) {
        engine.set(c.x, c.y, true);
    }
    for (int generation = 0; generation < 3; ++generation) expectStepMatchesReference(engine);
    EXPECT_TRUE(engine.alive(max, max));  // the corner block is a still life
}

TEST(StepTest, GliderCrossesGridEdgeOnInfiniteCanvas) {
    LifeEngine engine;
    engine.place({".O.", "..O", "OOO"}, 158, 50);
    for (int i = 0; i < 40; ++i) engine.step();
    EXPECT_EQ(engine.population(), 5);
    EXPECT_EQ(engine.outside.size(), 5);
    for (const Cell& c :
         {Cell{168, 59}, Cell{169, 60}, Cell{167, 61}, Cell{168, 61}, Cell{169, 61}}) {
        EXPECT_TRUE(engine.alive(c.x, c.y)) << c.x << "," << c.y;
    }
}

// Under birth on one neighbour, a lone cell gives birth all around it, so a cell beside
// a tile's edge or corner must wake exactly the rows of the neighbouring tile it touches.
TEST(StepTest, LoneCellsAtTileEdgesAndCornersReachTheirNeighbours) {
    for (int64_t dy = -2; dy <= 1; ++dy) {
        for (int64_t dx = -2; dx <= 1; ++dx) {
            SCOPED_TRACE(testing::Message() << "cell at corner + (" << dx << ", " << dy << ")");
            LifeEngine engine = makeEngine({160, 100, false, true});
            engine.configureRules(2, 3, 1);
            engine.set(64 * 500 + dx, 64 * 500 + dy, true);
            engine.set(64 * 300 + dx, 64 * 200 + 8 + dy, true);  // beside a group's edge too
            // Cells in the middle of the tiles around, so that those tiles are alive and
            // only the groups near the edges are in question.
            for (const int64_t t : {299, 300, 499, 500}) {
                for (const int64_t u : {199, 200, 499, 500}) {
                    if ((t < 400) == (u < 400)) engine.set(64 * t + 32, 64 * u + 32, true);
                }
            }
            for (int generation = 0; generation < 3 && !HasFatalFailure(); ++generation) {
                expectStepMatchesReference(engine);
            }
        }
    }
}

// The stream leaves the grid through tiles it shares with cells beyond it, and the set
// of live tiles holds still for many generations between changes, which the step exploits.
TEST(StepTest, GliderStreamMatchesReferenceAcrossTheGridEdge) {
    LifeEngine engine = makeEngine({160, 100, false, true});
    engine.place({"........................O...........", "......................O.O...........",
                  "............OO......OO............OO", "...........O...O....OO............OO",
                  "OO........O.....O...OO..............", "OO........O...O.OO....O.O...........",
                  "..........O.....O.......O...........", "...........O...O....................",
                  "............OO......................"},
                 110, 80);
    for (int generation = 0; generation < 600 && !HasFatalFailure(); ++generation) {
        if (generation == 400) engine.set(230, 170, true);  // an edit in a tile of the stream
        expectStepMatchesReference(engine);
    }
    EXPECT_GT(engine.outside.size(), 50);
}

TEST(StepTest, BirthAtZeroFillsThenLeavesCorners) {
    LifeEngine engine = makeEngine({5, 5, true, false});
    engine.configureRules(2, 3, 0);
    engine.step();
    EXPECT_EQ(engine.population(), 25);
    engine.step();
    EXPECT_EQ(engine.population(), 4);
    for (const Cell& c : {Cell{0, 0}, Cell{4, 0}, Cell{0, 4}, Cell{4, 4}})
        EXPECT_TRUE(engine.alive(c.x, c.y));
}

TEST(StepTest, EquilibriumMeansTheLiveSetDidNotChange) {
    struct Case {
        const char* pattern;
        bool equilibrium;
    };
    for (const Case& c : {Case{"Block", true}, Case{"Beehive", true}, Case{"Tub", true},
                          Case{"Blinker", false}, Case{"Glider", false}}) {
        SCOPED_TRACE(c.pattern);
        LifeEngine engine;
        for (const auto& p : patterns()) {
            if (p.name == c.pattern) engine.loadPattern(p);
        }
        engine.step();
        EXPECT_EQ(engine.equilibrium, c.equilibrium);
    }
    LifeEngine empty;
    empty.step();
    empty.step();
    EXPECT_TRUE(empty.equilibrium);
    EXPECT_EQ(empty.populationHistory, (std::vector<int64_t>{0, 0, 0}));
}

TEST(StepTest, OscillatorsReturnAfterTheirPeriod) {
    struct Case {
        size_t index;
        int period;
    };
    for (const Case& c : {Case{7, 2}, Case{6, 15}, Case{1, 3}}) {
        SCOPED_TRACE(patterns()[c.index].name);
        LifeEngine engine;
        engine.loadPattern(patterns()[c.index]);
        const CellSet start = engine.live();
        for (int i = 0; i < c.period; ++i) {
            engine.step();
            EXPECT_EQ(engine.live() == start, i == c.period - 1);
        }
    }
}

TEST(StepTest, WrappedGliderReentersAtTheOppositeEdge) {
    LifeEngine engine = makeEngine({10, 10, true, true});
    engine.place({".O.", "..O", "OOO"}, 8, 5);
    for (int i = 0; i < 40; ++i) engine.step();  // ten cells diagonally: once around the torus
    EXPECT_EQ(engine.population(), 5);
    for (const Cell& c : {Cell{8, 4}, Cell{9, 5}, Cell{7, 6}, Cell{8, 6}, Cell{9, 6}}) {
        EXPECT_TRUE(engine.alive(c.x, c.y)) << c.x << "," << c.y;
    }
}

TEST(StepTest, RememberedRegionsStayExactAcrossEditsUndoCopiesAndRuleChanges) {
    std::mt19937_64 random(99);
    LifeEngine engine = makeEngine({160, 100, false, true});
    scatter(engine, random, 0.3);
    const auto run = [&](LifeEngine& e, int generations) {
        for (int i = 0; i < generations && !testing::Test::HasFatalFailure(); ++i)
            expectStepMatchesReference(e);
    };
    run(engine, 30);
    engine.set(40, 40, !engine.alive(40, 40));  // an edit in the middle of a settled region
    engine.set(-300, 7, true);                  // and one beyond the grid
    run(engine, 5);
    engine.step();
    engine.step();
    engine.undo();  // back to a board the step memory does not describe
    run(engine, 5);
    LifeEngine copy = engine;
    copy.set(80, 50, !copy.alive(80, 50));
    run(copy, 4);
    run(engine, 4);
    engine.configureRules(1, 4, 3);
    run(engine, 6);
    engine.configureBorders(true, 160, 100);
    engine.configureBorders(false, 160, 100);
    run(engine, 4);
}

TEST(StepTest, StillBoardKeepsItsStorageAndStaysExactAfterEditsUndoAndRuleChanges) {
    for (const bool borders : {false, true}) {
        SCOPED_TRACE(borders ? "finite" : "infinite");
        LifeEngine engine = makeEngine({40, 30, borders, false});
        engine.place({"OO", "OO"}, 5, 5);
        engine.place({"OO", "OO"}, 900'000'000, -5);  // dropped on the finite board
        engine.history.clear();
        engine.step();
        engine.step();
        engine.step();
        ASSERT_TRUE(engine.equilibrium);
        // The history entries of a still board are the board itself, shared.
        EXPECT_TRUE(engine.cells.sharesStorageWith(engine.history.back().cells));
        EXPECT_TRUE(engine.outside.sharesStorageWith(engine.history.back().outside));
        EXPECT_TRUE(engine.cells.sharesStorageWith(engine.history.front().cells));

        expectStepMatchesReference(engine);
        engine.set(7, 5, true);  // next to the block: the board moves again
        for (int i = 0; i < 3; ++i) expectStepMatchesReference(engine);
        engine.undo();
        expectStepMatchesReference(engine);
        engine.configureRules(1, 1, 3);  // the block dies under survival on one neighbour only
        expectStepMatchesReference(engine);
        EXPECT_FALSE(engine.equilibrium);
    }
}

// Blinkers on the grid, across its edge, across tile edges and far beyond it: once the
// board is back where it was two generations ago, each step takes the board before,
// storage and all, and stays exact after edits, undo and rule changes.
TEST(StepTest, AlternatingBoardTakesTheBoardBeforeAndStaysExact) {
    LifeEngine engine = makeEngine({160, 100, false, true});
    for (const Cell& at : {Cell{10, 10}, Cell{158, 99}, Cell{62, 63}, Cell{-700'000'001, 127},
                           Cell{900'000'000, -1}})
        engine.place({"OOO"}, at.x, at.y);
    engine.history.clear();
    for (int i = 0; i < 4; ++i) engine.step();
    ASSERT_EQ(engine.history.size(), 4u);
    EXPECT_TRUE(engine.cells.sharesStorageWith(engine.history[2].cells));
    EXPECT_TRUE(engine.outside.sharesStorageWith(engine.history[2].outside));
    EXPECT_TRUE(engine.history[3].outside.sharesStorageWith(engine.history[1].outside));

    for (int i = 0; i < 3; ++i) expectStepMatchesReference(engine);
    engine.set(-700'000'000, 129, true);  // beside a blinker beyond the grid: it moves on
    for (int i = 0; i < 6; ++i) expectStepMatchesReference(engine);
    engine.undo();
    for (int i = 0; i < 4; ++i) expectStepMatchesReference(engine);
    engine.configureRules(2, 3, 2);  // the blinkers' ends give birth under birth on two
    for (int i = 0; i < 4; ++i) expectStepMatchesReference(engine);
}

TEST(StepTest, CellsBeyondTheGridKeepTheirStorageWhileOnlyTheGridChanges) {
    LifeEngine engine = makeEngine({160, 100, false, true});
    engine.place({"OOO"}, 10, 10);                 // a blinker well inside the grid
    engine.place({"OO", "OO"}, -700'000'000, 40);  // a block far beyond it
    const CellSet beyond = engine.outside;
    for (int i = 0; i < 3; ++i) {
        expectStepMatchesReference(engine);
        EXPECT_TRUE(engine.outside.sharesStorageWith(beyond));
    }
    // Blinkers that reach beyond the grid, or lie in a tile that the grid covers only in
    // part: the cells beyond the grid follow them.
    engine.place({"OOO"}, 159, 99);
    engine.place({"OOO"}, 130, 60);
    for (int i = 0; i < 4; ++i) expectStepMatchesReference(engine);
}

TEST(StepTest, ChunksOfCellsBeyondTheGridWhereNothingChangesKeepTheirStorage) {
    LifeEngine engine = makeEngine({160, 100, false, true});
    // Enough blocks far beyond the grid for their tiles to be dealt into many chunks, and
    // a blinker among them, whose chunk alone changes.
    for (int64_t i = 0; i < 600; ++i)
        engine.place({"OO", "OO"}, i * 1'000'000 - 300'000'000, 5'000 * i);
    engine.place({"OOO"}, -10'000'020, 10'000'020);  // inside one tile
    const TileKey blinker = tileOf({-10'000'020, 10'000'020});
    for (int i = 0; i < 3; ++i) {
        const CellSet before = engine.outside;
        expectStepMatchesReference(engine);
        const TileChunks& now = engine.outside.tiles();
        ASSERT_EQ(now.chunkCount(), before.tiles().chunkCount());
        ASSERT_GT(now.chunkCount(), 4u);
        for (size_t c = 0; c < now.chunkCount(); ++c) {
            EXPECT_EQ(now.chunk(c) == before.tiles().chunk(c), c != now.chunkOf(blinker)) << c;
        }
    }
}

// Among many still tiles only the tiles next to last generation's changes are stepped:
// patterns that cross tile edges, leave the grid or share a tile with it must still
// give the literal step's cells, also after an edit among the still cells.
TEST(StepTest, PatternsAmongManyStillTilesMatchTheReference) {
    LifeEngine engine = makeEngine({160, 100, false, true});
    for (int64_t i = 0; i < 700; ++i)
        engine.place({"OO", "OO"}, i * 1'000'003 - 300'000'000, 4'999 * i - 1'500'000);
    engine.place({"OOO"}, -64'001, 6'400);           // a blinker across a tile edge
    engine.place({".O.", "..O", "OOO"}, 150, 90);    // a glider leaving the grid
    engine.place({"OOO", "O..", ".O."}, 500, -300);  // one coming towards it
    engine.place({"OOO"}, 62, 98);                   // a blinker on the grid, across tiles
    for (int generation = 0; generation < 300 && !HasFatalFailure(); ++generation) {
        if (generation == 150) engine.set(-300'000'000, -1'500'000, false);  // a block breaks
        expectStepMatchesReference(engine);
    }
}

// Tiles whose neighbourhood repeats take their state of two generations ago rather than
// being computed: blinkers and blocks across tile edges, then tiles that wake up when a
// glider arrives among them or passes beside them, a pattern that dies out, and rules
// with births on one or two neighbours, also next to the ±1,000,000,000 limits.
TEST(StepTest, RepeatingDebrisMatchesTheReferenceWhenTilesWakeUp) {
    const auto debris = [](LifeEngine& engine, int64_t x, int64_t y) {
        for (int64_t i = 0; i < 6; ++i) {
            engine.place({"OOO"}, x + 64 * i - 1, y);                 // across a tile's west edge
            engine.place({"OO", "OO"}, x + 64 * i + 20, y + 63);      // across a tile's south edge
            engine.place({"O", "O", "O"}, x + 64 * i + 40, y + 126);  // across the next one
        }
        engine.place({"OOO", "O..", ".O."}, x + 150, y + 100);  // flying north-west into them
        engine.place({".O.", "..O", "OOO"}, x + 250, y + 10);   // south-east, past them
    };
    const auto diehard = [](LifeEngine& engine, int64_t x, int64_t y) {
        engine.place({"......O.", "OO......", ".O...OOO"}, x, y);
    };
    constexpr int64_t limit = 1'000'000'000;
    const struct {
        const char* name;
        int64_t survivalMin, survivalMax, birth;
        std::function<void(LifeEngine&, int64_t, int64_t)> place;
        int64_t x, y;
        int generations;
        bool diesOut;
    } cases[] = {
        {"debris across the grid's edge", 2, 3, 3, debris, -70, 40, 260, false},
        {"debris at the far corner", 2, 3, 3, debris, limit - 400, -limit, 260, false},
        {"debris at the near corner", 2, 3, 3, debris, -limit, limit - 200, 120, false},
        {"a pattern that dies out", 2, 3, 3, diehard, 500, 500, 140, true},
        {"birth on one neighbour", 0, 8, 1, debris, 1000, -1000, 12, false},
        {"birth on two neighbours", 1, 2, 2, debris, -3000, 64, 16, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LifeEngine engine = makeEngine({160, 100, false, true});
        engine.configureRules(c.survivalMin, c.survivalMax, c.birth);
        c.place(engine, c.x, c.y);
        for (int generation = 0; generation < c.generations && !HasFatalFailure(); ++generation)
            expectStepMatchesReference(engine);
        EXPECT_EQ(engine.population() == 0, c.diesOut);
    }
}
