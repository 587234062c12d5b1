// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "PatternPicture.h"
#include "storage/PatternBoard.h"

using namespace diveved::engine;
using namespace diveved::storage;

namespace {

// Turns every character other than 'O' into '.', cuts each row after its last live cell and drops
// empty rows at top and bottom, so {"..", ".O.."} becomes {".O"}; dead columns on the left are
// kept.
std::vector<std::string> trimmedRows(std::vector<std::string> rows) {
    for (std::string& row : rows) {
        for (char& c : row) c = c == 'O' ? 'O' : '.';
        row.erase(row.find_last_not_of('.') + 1);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    while (!rows.empty() && rows.front().empty()) rows.erase(rows.begin());
    return rows;
}

// Every built-in pattern survives each format on the way out and back in.
TEST(PatternBoard, CataloguePatternsRoundTripThroughEveryFormat) {
    for (const LifePattern& builtIn : patterns()) {
        LifeEngine engine;
        engine.name = builtIn.name;
        // patternOfRows takes the name from the engine, which is why the engine gets the catalogue
        // name first.
        const PatternFile pattern = patternOfRows(builtIn.rows, engine);
        for (const FileFormat format :
             {FileFormat::rle, FileFormat::plaintext, FileFormat::macrocell}) {
            const auto text = writePattern(pattern, format);
            ASSERT_TRUE(text.ok());
            const auto back = readPattern(*text);
            ASSERT_TRUE(back.ok()) << builtIn.name << ": " << back.error().description();
            EXPECT_EQ(back->name, builtIn.name);
            // Read back into rows of at most 512 × 512; getting no rows would mean the pattern
            // outgrew that.
            const auto rows = rowsOfPattern(*back, 512, 512);
            ASSERT_TRUE(rows);
            // Both sides are trimmed because a format may pad or drop dead rows and trailing dead
            // cells.
            EXPECT_EQ(trimmedRows(*rows), trimmedRows(builtIn.rows))
                << builtIn.name << " as " << int(format) << "\n"
                << *text;
        }
    }
}

TEST(PatternBoard, AFiniteBoardKeepsItsSizeAndCellPlaces) {
    LifeEngine engine;
    // A bounded 20 × 10 board; configureRules(1, 4, 2) comes out as B2/S1234 below, and wrap set
    // to false gives the ":P" suffix instead of ":T".
    engine.configureBorders(true, 20, 10);
    engine.configureRules(1, 4, 2);
    engine.wrap = false;
    engine.name = "Corner";
    engine.set(19, 9, true);
    engine.set(3, 2, true);
    const auto text = writePattern(patternOfBoard(engine), FileFormat::rle);
    ASSERT_TRUE(text.ok());
    // "2$3bo" places the cell at (3, 2), and "7$19bo" moves down seven rows to row 9 and places
    // the cell at x = 19.
    EXPECT_EQ(*text, "#N Corner\nx = 20, y = 10, rule = B2/S1234:P20,10\n2$3bo7$19bo!\n");

    // The pattern's own "#N Corner" wins over the name passed in, as the name check below shows.
    const auto board = boardOfPattern(*readPattern(*text), "file");
    ASSERT_TRUE(board.ok());
    const LifeEngine& opened = *board;
    EXPECT_TRUE(opened.borders);
    EXPECT_FALSE(opened.wrap);
    EXPECT_EQ(opened.cols, 20);
    EXPECT_EQ(opened.rows, 10);
    EXPECT_EQ(opened.live(), engine.live());
    EXPECT_EQ(opened.name, "Corner");
    // A freshly opened board starts at generation 0 with no history and a single population entry
    // for its two live cells.
    EXPECT_EQ(opened.generation, 0);
    EXPECT_TRUE(opened.history.empty());
    EXPECT_EQ(opened.populationHistory, std::vector<int64_t>{2});
}

TEST(PatternBoard, AnInfinitePatternOpensAtTheOriginUnderTheFileName) {
    const auto read = readPattern("x = 3, y = 2, rule = B3/S23\n2bo$o!");
    // Without ":T" or ":P" in the rule the board gets no borders, and without "#N" it takes the
    // name passed in.
    const auto board = boardOfPattern(*read, "from-file");
    ASSERT_TRUE(board.ok());
    EXPECT_FALSE(board->borders);
    EXPECT_EQ(board->name, "from-file");
    CellSet expected;
    expected.insert({2, 0});
    expected.insert({0, 1});
    EXPECT_EQ(board->live(), expected);
}

TEST(PatternBoard, RefusesAPatternLargerThanItsOwnBoard) {
    // The reader accepts the header's 12 columns, but the rule's ":T10,10" board is only 10 wide,
    // so the board is refused.
    const auto read = readPattern("x = 12, y = 1, rule = B3/S23:T10,10\n12o!");
    ASSERT_TRUE(read.ok());
    const auto board = boardOfPattern(*read, "big");
    ASSERT_FALSE(board.ok());
    EXPECT_EQ(board.error().description(), "The pattern is larger than the board its rule gives.");
}

TEST(PatternBoard, RowsOnlyForPatternsWithinTheLimits) {
    const auto read = readPattern("x = 3, y = 2\n2bo$o!");
    // The limits are inclusive: 3 × 2 fits exactly, and one column or row fewer gives no rows.
    EXPECT_EQ(rowsOfPattern(*read, 3, 2), (std::vector<std::string>{"..O", "O.."}));
    EXPECT_FALSE(rowsOfPattern(*read, 2, 2));
    EXPECT_FALSE(rowsOfPattern(*read, 3, 1));
}

}  // namespace
