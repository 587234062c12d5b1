// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

#include "storage/LifeDocument.h"

using namespace diveved::engine;
using namespace diveved::storage;

namespace {

// Everything a document carries, compared field by field so a failure names the field.
void expectSameBoard(const LifeEngine& loaded, const LifeEngine& original) {
    EXPECT_EQ(loaded.live(), original.live());
    EXPECT_EQ(loaded.initialLive(), original.initialLive());
    EXPECT_EQ(loaded.borders, original.borders);
    EXPECT_EQ(loaded.cols, original.cols);
    EXPECT_EQ(loaded.rows, original.rows);
    EXPECT_EQ(loaded.survivalMin, original.survivalMin);
    EXPECT_EQ(loaded.survivalMax, original.survivalMax);
    EXPECT_EQ(loaded.birthCount, original.birthCount);
    EXPECT_EQ(loaded.generation, original.generation);
    EXPECT_EQ(loaded.wrap, original.wrap);
    EXPECT_EQ(loaded.speed, original.speed);
    EXPECT_EQ(loaded.name, original.name);
    EXPECT_EQ(loaded.populationSeries(), original.populationSeries());
}

// For both key orders the text must load without error into a fresh engine, restore every field
// and write back byte for byte, so load followed by write leaves the text unchanged.
void expectRoundTrip(const LifeEngine& original) {
    for (KeyOrder order : {KeyOrder::writer, KeyOrder::sorted}) {
        const std::string written = document(original, order);
        LifeEngine loaded;
        const auto error = load(loaded, written);
        // The streamed description is only evaluated when the assertion fails, which is the only
        // time error holds a value.
        ASSERT_EQ(error, std::nullopt) << error->description();
        expectSameBoard(loaded, original);
        EXPECT_EQ(document(loaded, order), written);
    }
}

// Draws survivalMax no lower than survivalMin and keeps birthCount at least 1 on infinite boards.
// The name gets a two-byte UTF-8 letter, a quote and a newline so that escaping is exercised.
LifeEngine randomEngine(std::mt19937_64& random, bool finite) {
    const auto between = [&](int64_t low, int64_t high) {
        return std::uniform_int_distribution<int64_t>(low, high)(random);
    };
    LifeEngine engine;
    const int64_t cols = between(5, 300), rows = between(5, 300);
    engine.configureBorders(finite, cols, rows);
    engine.survivalMin = between(0, 8);
    engine.survivalMax = between(engine.survivalMin, 8);
    engine.birthCount = between(finite ? 0 : 1, 8);
    engine.wrap = between(0, 1) == 1;
    engine.speed = std::uniform_real_distribution<double>(0.1, 60.0)(random);
    engine.name = "Board " + std::to_string(between(0, 1'000'000)) + " \xC3\xA9\"\n";

    // Cells land inside, around and far beyond the grid; a finite board ignores the far ones.
    const int64_t reach = between(0, 1) ? 700 : 5'000;
    for (int64_t n = between(0, 3000); n > 0; --n) {
        engine.set(between(-reach, cols + reach), between(-reach, rows + reach), true);
    }
    // Up to three steps with a random flag, then up to twenty fresh cells near the grid, so the
    // live cells can differ from both the seed and the last stepped state.
    for (int64_t steps = between(0, 3); steps > 0; --steps) engine.step(between(0, 1) == 1);
    for (int64_t n = between(0, 20); n > 0; --n)
        engine.set(between(-10, cols), between(-10, rows), true);
    return engine;
}

TEST(DocumentRoundTripTest, RandomBoardsOfBothModesReadBackUnchanged) {
    // A fixed seed makes every run draw the same sixty boards; even iterations are finite, odd
    // ones infinite.
    std::mt19937_64 random(20240607);
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(i);
        expectRoundTrip(randomEngine(random, i % 2 == 0));
    }
}

// Cells at negative coordinates, spread over hundreds of columns, or two billion apart must all
// survive a round trip in both key orders.
TEST(DocumentRoundTripTest, CanvasesBeyondTheWrittenGridReadBackExactly) {
    LifeEngine partlyBeyond;
    partlyBeyond.set(-20, -7, true);
    partlyBeyond.set(170, 40, true);
    partlyBeyond.set(159, 99, true);
    partlyBeyond.set(0, 120, true);

    LifeEngine wide;
    for (int64_t x = 0; x < 600; x += 3) wide.set(x - 50, (x * 7) % 900, true);

    LifeEngine farApart;
    farApart.set(-1'000'000'000, 1'000'000'000, true);
    farApart.set(1'000'000'000, -1'000'000'000, true);

    for (const LifeEngine* engine : {&partlyBeyond, &wide, &farApart}) expectRoundTrip(*engine);
}

// What the application wrote loads back as its own, beyond the limits that guard files
// from elsewhere: every 64-bit cell of the plane, and any number of cells.
TEST(DocumentRoundTripTest, OwnDocumentsBeyondTheImportLimitsReadBack) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    constexpr int64_t min = std::numeric_limits<int64_t>::min();
    // Cells at the extremes of int64_t, with the seed taken before the fourth cell so that seed
    // and live cells differ.
    LifeEngine planeEdges;
    planeEdges.set(1'000'000'001, 0, true);
    planeEdges.set(min, max, true);
    planeEdges.set(max, min, true);
    planeEdges.rememberSeed();
    planeEdges.set(0, -1'000'000'001, true);

    LifeEngine crowded;
    // Over a million cells, spaced two apart so that no two are neighbours, with x from 0 to 3998
    // and y from 0 to 1000.
    for (int64_t i = 0; i < 1'000'001; ++i) crowded.set(i % 2000 * 2, i / 2000 * 2, true);

    for (const LifeEngine* engine : {&planeEdges, &crowded}) {
        const std::string written = document(*engine);
        LifeEngine imported;
        // Without a source argument the load is treated as an import and refuses these documents
        // with code 3.
        const auto refusal = load(imported, written);
        ASSERT_NE(refusal, std::nullopt);
        EXPECT_EQ(refusal->code(), 3);

        LifeEngine own;
        // Loading the same text as DocumentSource::own accepts it, restores every field and writes
        // the identical text.
        const auto error = load(own, written, DocumentSource::own);
        ASSERT_EQ(error, std::nullopt) << error->description();
        expectSameBoard(own, *engine);
        EXPECT_EQ(document(own), written);
    }
}

}  // namespace
