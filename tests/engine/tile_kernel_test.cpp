// SPDX-License-Identifier: GPL-3.0-or-later
// The vector build of the tile kernel against the portable one, on random
// neighbourhoods under rules across the family. The engine's own tests check whichever
// build the processor runs against the reference step; this covers the other.
#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "engine/TileKernel.h"

using namespace diveved::engine;

namespace {
using step_kernel::CompiledRule;

// A tile with about one cell in 2^sparseness alive.
Tile randomTile(std::mt19937_64& random, int sparseness) {
    Tile tile;
    for (uint64_t& row : tile) {
        row = ~uint64_t{0};
        for (int i = 0; i < sparseness; ++i) row &= random();
    }
    return tile;
}

void expectSameStep(const TileKernel& vector, const TilesAround& around, unsigned groups,
                    const CompiledRule& rule) {
    Tile expected, actual;
    const TileStepResult portableResult = portableTileKernel.step(around, groups, rule, expected);
    const TileStepResult vectorResult = vector.step(around, groups, rule, actual);
    EXPECT_EQ(actual, expected) << "groups " << groups;
    EXPECT_EQ(vectorResult.population, portableResult.population);
    EXPECT_EQ(vectorResult.unchanged, portableResult.unchanged);
}

TEST(TileKernelTest, VectorBuildMatchesPortableBuild) {
    const TileKernel* vector = vectorTileKernel();
    if (!vector) GTEST_SKIP() << "the processor has no AVX-512 population count";
    std::mt19937_64 random(7);
    const struct {
        int survivalMin, survivalMax, birth;
    } rules[] = {{2, 3, 3}, {2, 3, 1}, {0, 8, 2}, {1, 5, 4}, {4, 4, 8}, {3, 2, 6}};
    for (const auto& r : rules) {
        const CompiledRule rule(r.survivalMin, r.survivalMax, r.birth, false);
        for (int trial = 0; trial < 200; ++trial) {
            std::array<Tile, 9> tiles;
            for (Tile& tile : tiles) tile = randomTile(random, 1 + trial % 5);
            TilesAround around;
            for (int i = 0; i < 9; ++i) around[i] = &tiles[i];
            const unsigned groups = trial % 4 == 0 ? 0xFF : static_cast<unsigned>(random() % 256);
            expectSameStep(*vector, around, groups, rule);
            const Tile* middle = &tiles[4];
            TileOutline a, b;
            portableTileKernel.outline(&middle, 1, &a);
            vector->outline(&middle, 1, &b);
            EXPECT_EQ(b.rows, a.rows);
            EXPECT_EQ(b.westEdge, a.westEdge);
            EXPECT_EQ(b.eastEdge, a.eastEdge);
        }
    }
}

TEST(TileKernelTest, ReportsWhetherTheTileChanged) {
    // Blocks on the tile's corners, completed by the tiles around it: a still life.
    std::array<Tile, 9> tiles{};
    const uint64_t westPair = 1, eastPair = uint64_t{1} << 63;
    tiles[4][0] = westPair | eastPair;
    tiles[3][0] = eastPair;
    tiles[5][0] = westPair;
    tiles[1][63] = westPair | eastPair;
    tiles[0][63] = eastPair;
    tiles[2][63] = westPair;
    TilesAround around;
    for (int i = 0; i < 9; ++i) around[i] = &tiles[i];
    const CompiledRule life(2, 3, 3, false);
    for (const TileKernel* kernel : {&portableTileKernel, vectorTileKernel()}) {
        if (!kernel) continue;
        Tile out;
        TileStepResult result = kernel->step(around, 0xFF, life, out);
        EXPECT_EQ(out, tiles[4]);
        EXPECT_TRUE(result.unchanged);
        EXPECT_EQ(result.population, 2);
        // A lone cell that only dies: a change with no cell born.
        const Tile dead{};
        Tile lone{};
        lone[30] = uint64_t{1} << 30;
        TilesAround alone;
        alone.fill(&dead);
        alone[4] = &lone;
        result = kernel->step(alone, 0xFF, life, out);
        EXPECT_FALSE(result.unchanged);
        EXPECT_EQ(result.population, 0);
    }
}

// The copy of a tile whose next state is known: every row, its population, and whether
// it differs from the current state by as little as one cell in any row.
TEST(TileKernelTest, CopiesATileWithItsPopulationAndChange) {
    std::mt19937_64 random(11);
    const Tile state = randomTile(random, 2);
    int64_t population = 0;
    for (const uint64_t row : state) population += std::popcount(row);
    const auto differingIn = [&](int row, uint64_t bit) {
        Tile other = state;
        other[row] ^= bit;
        return other;
    };
    const struct {
        Tile now;
        bool unchanged;
    } cases[] = {{state, true},
                 {differingIn(0, 1), false},
                 {differingIn(37, uint64_t{1} << 20), false},
                 {differingIn(63, uint64_t{1} << 63), false},
                 {Tile{}, false}};
    for (const TileKernel* kernel : {&portableTileKernel, vectorTileKernel()}) {
        if (!kernel) continue;
        for (const auto& c : cases) {
            Tile out{};
            const TileStepResult result = kernel->copy(state, c.now, out);
            EXPECT_EQ(out, state);
            EXPECT_EQ(result.population, population);
            EXPECT_EQ(result.unchanged, c.unchanged);
        }
        Tile out = state;
        const Tile dead{};
        const TileStepResult result = kernel->copy(dead, dead, out);
        EXPECT_EQ(out, dead);
        EXPECT_EQ(result.population, 0);
        EXPECT_TRUE(result.unchanged);
    }
}
}  // namespace
