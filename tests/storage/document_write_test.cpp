// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <simdjson.h>

#include <future>
#include <string>
#include <vector>

#include "storage/LifeDocument.h"

using namespace diveved::engine;
using namespace diveved::storage;

namespace {

using simdjson::dom::element;

// Parses a written document so that tests can look at single fields.
class Written {
public:
    // root_ refers into parser_'s parsed document, so both live as long as the Written object. A
    // failed parse fails the test and prints the text.
    explicit Written(const LifeEngine& engine, KeyOrder order = KeyOrder::writer)
        : text_(document(engine, order)) {
        EXPECT_EQ(parser_.parse(text_).get(root_), simdjson::SUCCESS) << text_;
    }

    // Lookups and conversions go through simdjson's value(), which throws on a missing key or a
    // wrong type, so a malformed document fails the test instead of yielding a default.
    element operator[](const char* key) const { return root_[key].value(); }
    int64_t integer(const char* key) const { return int64_t((*this)[key]); }
    bool boolean(const char* key) const { return bool((*this)[key]); }
    // The grid is an array of rows, so row is the y offset and col the x offset within the written
    // window.
    int64_t gridEntry(const char* key, size_t row, size_t col) const {
        return int64_t((*this)[key].at(row).at(col).value());
    }
    // Each entry of a cell list is an [x, y] pair.
    std::vector<Cell> cells(const char* key) const {
        std::vector<Cell> cells;
        for (element pair : simdjson::dom::array((*this)[key])) {
            cells.push_back({int64_t(pair.at(0).value()), int64_t(pair.at(1).value())});
        }
        return cells;
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    simdjson::dom::parser parser_;
    element root_;
};

LifeEngine finiteBoard(int64_t cols, int64_t rows) {
    LifeEngine engine;
    engine.configureBorders(true, cols, rows);
    return engine;
}

// One cell at x 1, y 2 shows the layout: it sits in row 2, column 1 of both grids. The whole
// writer-order and sorted-order texts, with the default rules, name and speed, are fixed byte for
// byte.
TEST(DocumentWriteTest, WritesTheReferenceFiveByFiveDocumentByteForByte) {
    LifeEngine engine = finiteBoard(5, 5);
    engine.set(1, 2, true);

    const std::string grid = "[[0,0,0,0,0],[0,0,0,0,0],[0,1,0,0,0],[0,0,0,0,0],[0,0,0,0,0]]";
    EXPECT_EQ(document(engine),
              "{\"population_history\":[1],\"native_cols\":5,\"native_rows\":5,"
              "\"rules\":{\"survival_min\":2,\"survival_max\":3,\"birth_count\":3},"
              "\"v2_compatible\":true,\"version\":3,\"app\":\"Diveved\",\"rows\":5,\"cols\":5,"
              "\"grid\":" +
                  grid +
                  ",\"generation\":0,\"wrap\":true,\"speed\":2,\"name\":\"Default\","
                  "\"generation_zero_grid\":" +
                  grid +
                  ",\"borders\":true,"
                  "\"live_cells\":[[1,2]],\"generation_zero_cells\":[[1,2]]}");
    EXPECT_EQ(document(engine, KeyOrder::sorted),
              "{\"app\":\"Diveved\",\"borders\":true,\"cols\":5,\"generation\":0,"
              "\"generation_zero_cells\":[[1,2]],\"generation_zero_grid\":" +
                  grid +
                  ","
                  "\"grid\":" +
                  grid +
                  ",\"live_cells\":[[1,2]],\"name\":\"Default\","
                  "\"native_cols\":5,\"native_rows\":5,\"population_history\":[1],\"rows\":5,"
                  "\"rules\":{\"birth_count\":3,\"survival_max\":3,\"survival_min\":2},"
                  "\"speed\":2,\"v2_compatible\":true,\"version\":3,\"wrap\":true}");
}

// With no cells, an infinite canvas still writes a 5 by 5 window of zeros and reports a native
// size of 160 by 100.
TEST(DocumentWriteTest, EmptyInfiniteCanvasWritesTheSmallestWindow) {
    const Written doc{LifeEngine()};
    EXPECT_EQ(doc.integer("rows"), 5);
    EXPECT_EQ(doc.integer("cols"), 5);
    EXPECT_EQ(simdjson::minify(doc["grid"]),
              "[[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]]");
    EXPECT_TRUE(doc.cells("live_cells").empty());
    EXPECT_TRUE(doc.boolean("v2_compatible"));
    EXPECT_FALSE(doc.boolean("borders"));
    EXPECT_EQ(doc.integer("native_cols"), 160);
    EXPECT_EQ(doc.integer("native_rows"), 100);
}

// The written size is the configured size even past 100. 101 columns alone clear v2_compatible,
// while 100 by 100 keeps it.
TEST(DocumentWriteTest, PortableFlagFollowsTheUnclampedExtent) {
    const struct {
        const char* name;
        LifeEngine engine;
        int64_t cols, rows;
        bool portable;
    } cases[] = {
        {"finite 100 x 100", finiteBoard(100, 100), 100, 100, true},
        {"finite 200 x 150", finiteBoard(200, 150), 200, 150, false},
        {"finite 101 x 5", finiteBoard(101, 5), 101, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Written doc(c.engine);
        EXPECT_EQ(doc.integer("cols"), c.cols);
        EXPECT_EQ(doc.integer("rows"), c.rows);
        EXPECT_EQ(doc.boolean("v2_compatible"), c.portable);
    }
}

// Cells at x -3 and 120 span 124 columns, while y 7 to 9 spans three rows that are padded to five.
// Row 0, column 0 is (-3, 7) and row 2, column 123 is (120, 9).
TEST(DocumentWriteTest, InfiniteWindowStartsAtTheBoundingBox) {
    LifeEngine engine;
    engine.set(-3, 7, true);
    engine.set(120, 9, true);
    const Written doc(engine);
    EXPECT_EQ(doc.integer("cols"), 124);
    EXPECT_EQ(doc.integer("rows"), 5);
    EXPECT_FALSE(doc.boolean("v2_compatible"));
    EXPECT_EQ(doc.gridEntry("grid", 0, 0), 1);
    EXPECT_EQ(doc.gridEntry("grid", 2, 123), 1);
    EXPECT_EQ(doc.gridEntry("grid", 1, 0), 0);
}

// 600 cells over 600 columns write a grid clamped to 512 columns and 8 rows, yet live_cells keeps
// all 600.
TEST(DocumentWriteTest, WideCanvasClampsTheGridButListsEveryCell) {
    LifeEngine engine;
    for (int64_t x = -100; x < 500; ++x) engine.set(x, x & 7, true);
    const Written doc(engine);
    EXPECT_EQ(doc.integer("cols"), 512);
    EXPECT_EQ(doc.integer("rows"), 8);
    EXPECT_EQ(doc.cells("live_cells").size(), 600u);
}

TEST(DocumentWriteTest, ListsCellsByRowThenColumnAcrossGridAndOutside) {
    LifeEngine engine;
    const std::vector<Cell> sorted = {{-5, -70}, {200, -70}, {-1, 0}, {3, 0},   {159, 0},
                                      {160, 0},  {-64, 99},  {2, 99}, {7, 100}, {-9, 4000}};
    // Setting the cells in reverse shows that the listing is sorted by y then x, not by insertion,
    // for cells both inside and far outside the grid.
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) engine.set(it->x, it->y, true);
    EXPECT_EQ(Written(engine).cells("live_cells"), sorted);
}

// A horizontal blinker at y 3 turns vertical at x 3 after one step. The generation-zero fields
// still show the seed, and the population history holds one count per generation.
TEST(DocumentWriteTest, GenerationZeroFieldsComeFromTheSeed) {
    LifeEngine engine = finiteBoard(8, 8);
    for (int64_t x = 2; x < 5; ++x) engine.set(x, 3, true);  // a blinker
    engine.step(false);

    const Written doc(engine);
    EXPECT_EQ(doc.integer("generation"), 1);
    EXPECT_EQ(doc.cells("live_cells"), (std::vector<Cell>{{3, 2}, {3, 3}, {3, 4}}));
    EXPECT_EQ(doc.cells("generation_zero_cells"), (std::vector<Cell>{{2, 3}, {3, 3}, {4, 3}}));
    EXPECT_EQ(doc.gridEntry("generation_zero_grid", 3, 2), 1);
    EXPECT_EQ(doc.gridEntry("grid", 3, 2), 0);
    EXPECT_EQ(simdjson::minify(doc["population_history"]), "[3,3]");
}

TEST(DocumentWriteTest, EachDocumentShowsTheBoardAsItIsNowAfterEditsAndSteps) {
    LifeEngine engine;
    engine.place({"OO", "OO"}, -400, 7);
    EXPECT_EQ(Written(engine).cells("live_cells"),
              (std::vector<Cell>{{-401, 6}, {-400, 6}, {-401, 7}, {-400, 7}}));
    engine.set(3, 3, true);      // in the grid
    engine.set(-400, 7, false);  // beyond it
    const std::vector<Cell> edited = {{3, 3}, {-401, 6}, {-400, 6}, {-401, 7}};
    EXPECT_EQ(Written(engine).cells("live_cells"), edited);
    // No step has been taken, so the edits also appear as the generation-zero cells.
    EXPECT_EQ(Written(engine).cells("generation_zero_cells"), edited);
    engine.rememberSeed();
    engine.step();
    const Written stepped(engine);
    // The three cells left of the block make it whole again; the lone cell dies.
    EXPECT_EQ(stepped.cells("live_cells"),
              (std::vector<Cell>{{-401, 6}, {-400, 6}, {-401, 7}, {-400, 7}}));
    EXPECT_EQ(stepped.cells("generation_zero_cells"), edited);
    // Undo reverses the single step and brings back the edited cells.
    engine.undo();
    EXPECT_EQ(Written(engine).cells("live_cells"), edited);
}

// The cells of a running board are listed from those written the generation before
// where little changed; every document must still be the one written from scratch, as
// by a thread that has written nothing before.
TEST(DocumentWriteTest, RunningBoardsAmongScatteredCellsWriteWhatAFreshWriterWrites) {
    LifeEngine engine;
    // 600 blocks spread hundreds of millions of cells apart, plus moving patterns on and off the
    // grid, give a board where most cells stay still from one generation to the next.
    for (int64_t i = 0; i < 600; ++i)
        engine.place({"OO", "OO"}, i * 1'000'003 - 300'000'000, 4'999 * i - 1'500'000);
    engine.place({"OOO"}, 20, 30);                   // a blinker on the grid
    engine.place({"OOO"}, -10'000'001, 10'000'000);  // one among the blocks, across tiles
    engine.place({".O.", "..O", "OOO"}, 150, 90);    // a glider leaving the grid
    engine.place({"OO", "OO"}, 2'000'000, 95);       // a block in the grid's rows
    engine.rememberSeed();
    for (int i = 0; i < 40; ++i) {
        engine.step();
        // At i 20 the cell at the first block's placement point is removed, so a still region
        // changes mid-run.
        if (i == 20) engine.set(-300'000'000, -1'500'000, false);  // an edit in a block
        const std::string written = document(engine);
        // std::launch::async forces a new thread, whose document serves as the from-scratch
        // reference.
        const std::string fresh =
            std::async(std::launch::async, [&] { return document(engine); }).get();
        ASSERT_EQ(written, fresh) << "generation " << engine.generation;
    }
}

// Quotes, backslashes and control characters are escaped, including an embedded NUL kept by the
// explicit length 16. Valid multibyte UTF-8 passes unchanged, while each invalid byte becomes a
// U+FFFD replacement character: one for the stray byte, two for the cut sequence and three for the
// encoded surrogate.
TEST(DocumentWriteTest, NamesAreEscapedAndAlwaysValidUtf8) {
    const struct {
        std::string name;
        std::string written;
    } cases[] = {
        {"Quote \" and \\ back", "\"Quote \\\" and \\\\ back\""},
        {std::string("Line\nbreak\t\x01\0end", 16), "\"Line\\nbreak\\t\\u0001\\u0000end\""},
        {"Gr\xC3\xBC\xC3\x9F"
         "e \xF0\x9F\x8C\x8D",
         "\"Gr\xC3\xBC\xC3\x9F"
         "e \xF0\x9F\x8C\x8D\""},
        {"bad \xFF, cut \xE2\x82, surrogate \xED\xA0\x80",
         "\"bad \xEF\xBF\xBD, cut \xEF\xBF\xBD\xEF\xBF\xBD, "
         "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        LifeEngine engine;
        engine.name = c.name;
        const Written doc(engine);
        EXPECT_EQ(simdjson::minify(doc["name"]), c.written);
    }
}

TEST(DocumentWriteTest, SpeedsReadBackExactly) {
    // Each speed, including 1/3 which has no short decimal form, must parse back to the identical
    // double.
    for (double speed : {0.1, 2.0, 7.25, 1.0 / 3.0, 60.0}) {
        LifeEngine engine;
        engine.speed = speed;
        EXPECT_EQ(double(Written(engine)["speed"]), speed);
    }
}

}  // namespace
