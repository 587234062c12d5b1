// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "storage/LifeDocument.h"

using namespace diveved::engine;
using namespace diveved::storage;

namespace {

// Builds a JSON grid of row arrays, with 1 wherever a cell of ones has x equal to the column and y
// equal to the row; gridText(2, 3, {{1, 0}}) gives [[0,1,0],[0,0,0]]. Each position scans the
// whole list, which is fine at test sizes.
std::string gridText(int64_t rows, int64_t cols, const std::vector<Cell>& ones = {}) {
    std::vector<std::string> lines(static_cast<size_t>(rows));
    for (int64_t r = 0; r < rows; ++r) {
        for (int64_t c = 0; c < cols; ++c) {
            bool one = false;
            for (const Cell& cell : ones) one = one || (cell.x == c && cell.y == r);
            // A comma goes before every entry but the first of its row.
            if (c) lines[r] += ',';
            lines[r] += one ? '1' : '0';
        }
    }
    std::string text = "[";
    for (size_t r = 0; r < lines.size(); ++r)
        text.append(r ? ",[" : "[").append(lines[r]).append("]");
    return text.append("]");
}

// A JSON array of count copies of entry: repeated("[0,0]", 2) gives [[0,0],[0,0]].
std::string repeated(const std::string& entry, int64_t count) {
    std::string text = "[";
    for (int64_t i = 0; i < count; ++i) text.append(i ? "," : "").append(entry);
    return text.append("]");
}

// A document built from raw JSON members: a 5 × 5 board of zeros unless changed.
class Doc {
public:
    // Replaces the value of an existing key in place, keeping member order, and appends a new key
    // at the end, so a Doc never writes a key twice; duplicate keys have to be written by hand.
    Doc& set(const std::string& key, const std::string& json) {
        for (auto& member : members_) {
            if (member.first == key) {
                member.second = json;
                return *this;
            }
        }
        members_.emplace_back(key, json);
        return *this;
    }
    // Drops the key, so the loader sees it as absent.
    Doc& remove(const std::string& key) {
        std::erase_if(members_, [&](const auto& member) { return member.first == key; });
        return *this;
    }
    // Sets rows, cols and an all-zero grid of that shape together, so only the dimensions under
    // test differ.
    Doc& shape(int64_t rows, int64_t cols) {
        return set("rows", std::to_string(rows))
            .set("cols", std::to_string(cols))
            .set("grid", gridText(rows, cols));
    }
    // Values are spliced in raw, unquoted and unescaped, so callers pass JSON text, valid or
    // deliberately broken; text.size() > 1 tells whether a member already follows the opening
    // brace.
    std::string text() const {
        std::string text = "{";
        for (const auto& [key, json] : members_) {
            text.append(text.size() > 1 ? ",\"" : "\"").append(key).append("\":").append(json);
        }
        return text.append("}");
    }

private:
    // The default is a 5 × 5 all-zero board made of the three members every document needs.
    std::vector<std::pair<std::string, std::string>> members_{
        {"rows", "5"}, {"cols", "5"}, {"grid", gridText(5, 5)}};
};

// An engine with history, a seed and a selection, so that any change shows.
LifeEngine busyEngine() {
    // Three cells in a row and then one step give the engine history; a selected cell and a name
    // make any overwrite visible.
    LifeEngine engine;
    engine.configureBorders(true, 30, 20);
    engine.set(3, 4, true);
    engine.set(4, 4, true);
    engine.set(5, 4, true);
    engine.step();
    engine.select(1, 1);
    engine.name = "Busy";
    return engine;
}

// name labels the test, and domain and code are those of the expected error. mentions is a piece
// the description must contain; left empty, the find check passes for any description.
struct Refusal {
    const char* name;
    std::string text;
    std::string domain;
    int code;
    std::string mentions = "";  // a piece of the description
};

// gtest finds this overload and prints a parameter as its name rather than its whole text, which
// runs to megabytes for the million-cell case.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class DocumentRefusalTest : public ::testing::TestWithParam<Refusal> {};

// The engine is compared whole with a copy taken before the load, so a refused load must leave
// every field untouched.
TEST_P(DocumentRefusalTest, RefusesAndLeavesTheEngineAsItWas) {
    const Refusal& c = GetParam();
    LifeEngine engine = busyEngine();
    const LifeEngine before = engine;
    const auto error = load(engine, c.text);
    // Only the first 200 characters of the document go into the failure message.
    ASSERT_NE(error, std::nullopt) << c.text.substr(0, 200);
    EXPECT_EQ(error->domain(), c.domain);
    EXPECT_EQ(error->code(), c.code);
    EXPECT_FALSE(error->description().empty());
    EXPECT_NE(error->description().find(c.mentions), std::string::npos) << error->description();
    EXPECT_TRUE(engine == before);
}

// The descriptions that the board and rules refusals must contain.
const char boardError[] = "This file has invalid board dimensions or cell data.";
const char rulesError[] = "Invalid rules or infinite cell coordinates.";

// Well-formed JSON with values out of range, in the Life domain: code 1 for board shape, grid
// entries, generation-zero grid shape, generation and speed; code 3 for rules, cell coordinates
// and cell count; code 4 for the native size. Rows 3 and 513 are refused while 4 loads; speed
// 60.01 and 0.09 are refused while 60 and 0.1 load; coordinate 1000000001 is refused; birth count
// 0 is refused with borders off. The last two cases fix the order of checks: board before rules,
// and rules before size.
INSTANTIATE_TEST_SUITE_P(
    Validation, DocumentRefusalTest,
    ::testing::Values(
        Refusal{"rows3", Doc().shape(3, 5).text(), "Life", 1, boardError},
        Refusal{"rows513", Doc().shape(513, 5).text(), "Life", 1, boardError},
        Refusal{"entry2",
                Doc()
                    .set("grid", "[[0,0,0,0,0],[0,2,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]]")
                    .text(),
                "Life", 1},
        Refusal{"entryMinus1",
                Doc()
                    .set("grid", "[[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,-1]]")
                    .text(),
                "Life", 1},
        Refusal{
            "raggedGrid",
            Doc().set("grid", "[[0,0,0,0,0],[0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]]").text(),
            "Life", 1},
        Refusal{"gridRowsDiffer", Doc().set("grid", gridText(6, 5)).text(), "Life", 1},
        Refusal{"zeroGridShape", Doc().set("generation_zero_grid", gridText(5, 4)).text(), "Life",
                1},
        Refusal{"generationMinus1", Doc().set("generation", "-1").text(), "Life", 1},
        Refusal{"generationMax", Doc().set("generation", "9223372036854775807").text(), "Life", 1},
        Refusal{"speedHigh", Doc().set("speed", "60.01").text(), "Life", 1},
        Refusal{"speedLow", Doc().set("speed", "0.09").text(), "Life", 1},
        Refusal{"infiniteBirth0",
                Doc().set("borders", "false").set("rules", "{\"birth_count\":0}").text(), "Life", 3,
                rulesError},
        Refusal{"survivalMinAboveMax", Doc().set("survival_min", "4").text(), "Life", 3},
        Refusal{"survivalMaxNine", Doc().set("rules", "{\"survival_max\":9}").text(), "Life", 3},
        Refusal{"survivalMinNegative", Doc().set("rules", "{\"survival_min\":-1}").text(), "Life",
                3},
        Refusal{"birthNine", Doc().set("birth_count", "9").text(), "Life", 3},
        Refusal{"cellBeyondLimit", Doc().set("live_cells", "[[1000000001,0]]").text(), "Life", 3},
        Refusal{"zeroCellBeyondLimit",
                Doc().set("generation_zero_cells", "[[0,-1000000001]]").text(), "Life", 3},
        Refusal{"cellOfThree", Doc().set("live_cells", "[[1,2,3]]").text(), "Life", 3},
        Refusal{"cellOfOne", Doc().set("live_cells", "[[1]]").text(), "Life", 3},
        Refusal{"millionAndOneCells", Doc().set("live_cells", repeated("[0,0]", 1'000'001)).text(),
                "Life", 3},
        Refusal{"nativeCols600", Doc().set("native_cols", "600").text(), "Life", 4},
        Refusal{"nativeRows3", Doc().set("native_rows", "3").text(), "Life", 4},
        Refusal{"boardCheckComesFirst",
                Doc().shape(3, 5).set("birth_count", "9").set("native_cols", "0").text(), "Life",
                1},
        Refusal{"rulesCheckComesBeforeSize",
                Doc().set("birth_count", "9").set("native_cols", "0").text(), "Life", 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Text that fails to decode or has the wrong JSON type, all JSON domain code 1. Whole numbers may
// carry a zero fraction or exponent, but 1.5 and 5.5e0 are refused, as are integers of 2^63 and
// above. 1e400 is refused in keys that are read; in an unknown key it is kept, but a malformed
// number such as 01 is refused. One byte order mark is allowed, and only at the very start.
// Nesting 5000 deep and a byte that is not UTF-8 are refused. decodingComesFirst shows that a type
// error wins over a board refusal.
INSTANTIATE_TEST_SUITE_P(
    Decoding, DocumentRefusalTest,
    ::testing::Values(
        Refusal{"empty", "", "JSON", 1}, Refusal{"notJson", "rows: 5", "JSON", 1},
        Refusal{"truncated", Doc().text().substr(0, 30), "JSON", 1},
        Refusal{"trailingContent", Doc().text() + " {}", "JSON", 1},
        Refusal{"notAnObject", "[" + Doc().text() + "]", "JSON", 1, "object"},
        Refusal{"missingRows", Doc().remove("rows").text(), "JSON", 1, "\"rows\""},
        Refusal{"missingCols", Doc().remove("cols").text(), "JSON", 1, "\"cols\""},
        Refusal{"missingGrid", Doc().remove("grid").text(), "JSON", 1, "\"grid\""},
        Refusal{"nullRows", Doc().set("rows", "null").text(), "JSON", 1, "\"rows\""},
        Refusal{"rowsAsText", Doc().set("rows", "\"5\"").text(), "JSON", 1, "string"},
        Refusal{"rowsWithFraction", Doc().set("rows", "1.5").text(), "JSON", 1, "fraction"},
        Refusal{"rowsWithFractionInExponent", Doc().set("rows", "5.5e0").text(), "JSON", 1,
                "\"rows\""},
        Refusal{"rowsAsLargeDouble", Doc().set("rows", "9.3e18").text(), "JSON", 1, "range"},
        Refusal{"generationAsTwoToThe63", Doc().set("generation", "9223372036854775808.0").text(),
                "JSON", 1, "\"generation\""},
        Refusal{"cellCoordinateOverflows", Doc().set("live_cells", "[[1e400,0]]").text(), "JSON",
                1},
        Refusal{"overflowInReadRule", Doc().set("rules", "{\"birth_count\":1e400}").text(), "JSON",
                1},
        Refusal{"malformedNumberInUnknownKey", Doc().set("extra", "[1e400,01]").text(), "JSON", 1},
        Refusal{"secondByteOrderMark", "\xEF\xBB\xBF\xEF\xBB\xBF" + Doc().text(), "JSON", 1},
        Refusal{"byteOrderMarkNotAtTheStart", " \xEF\xBB\xBF" + Doc().text(), "JSON", 1},
        Refusal{"rowsTwoToThe63", Doc().set("rows", "9223372036854775808").text(), "JSON", 1,
                "range"},
        Refusal{"rowsTwoToThe64", Doc().set("rows", "18446744073709551616").text(), "JSON", 1},
        Refusal{"speedOverflows", Doc().set("speed", "1e400").text(), "JSON", 1},
        Refusal{"wrapAsText", Doc().set("wrap", "\"yes\"").text(), "JSON", 1, "\"wrap\""},
        Refusal{"nameAsNumber", Doc().set("name", "5").text(), "JSON", 1, "\"name\""},
        Refusal{"portableAsNumber", Doc().set("v2_compatible", "1").text(), "JSON", 1,
                "\"v2_compatible\""},
        Refusal{"gridEntryBoolean", Doc().set("grid", "[[true]]").text(), "JSON", 1, "\"grid\""},
        Refusal{"gridRowNotArray", Doc().set("grid", "[0]").text(), "JSON", 1, "\"grid\""},
        Refusal{"cellCoordinateText", Doc().set("live_cells", "[[1,\"2\"]]").text(), "JSON", 1,
                "\"live_cells\""},
        Refusal{"cellNotArray", Doc().set("live_cells", "[5]").text(), "JSON", 1, "\"live_cells\""},
        Refusal{"ruleValueText", Doc().set("rules", "{\"birth_count\":\"3\"}").text(), "JSON", 1,
                "\"birth_count\""},
        Refusal{"historyFraction", Doc().set("population_history", "[1,1.5]").text(), "JSON", 1,
                "\"population_history\""},
        Refusal{"notUtf8", Doc().set("name", "\"caf\xE9\"").text(), "JSON", 1},
        Refusal{"tooDeep",
                Doc().set("extra", std::string(5000, '[') + std::string(5000, ']')).text(), "JSON",
                1},
        Refusal{"decodingComesFirst", Doc().shape(3, 5).set("wrap", "0").text(), "JSON", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// check runs on the loaded engine for the expectations particular to each case.
struct Acceptance {
    const char* name;
    std::string text;
    std::function<void(const LifeEngine&)> check;
};

void PrintTo(const Acceptance& acceptance, std::ostream* out) {
    *out << acceptance.name;
}

class DocumentAcceptanceTest : public ::testing::TestWithParam<Acceptance> {};

// Every load starts from busyEngine; the shared checks show that loading clears the history,
// redos, selection and equilibrium flag, and that the record's last entry is the current
// population.
TEST_P(DocumentAcceptanceTest, Loads) {
    LifeEngine engine = busyEngine();
    const auto error = load(engine, GetParam().text);
    // The description is read only on failure, when error is set.
    ASSERT_EQ(error, std::nullopt) << error->description();
    EXPECT_TRUE(engine.history.empty());
    EXPECT_TRUE(engine.redos.empty());
    EXPECT_TRUE(engine.selection().empty());
    EXPECT_FALSE(engine.equilibrium);
    EXPECT_EQ(engine.populationHistory.back(), engine.population());
    GetParam().check(engine);
}

// Builds a CellSet from a list, for comparison with the engine's sets.
CellSet cellsOf(const std::vector<Cell>& cells) {
    CellSet set;
    for (const Cell& cell : cells) set.insert(cell);
    return set;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentAcceptanceTest,
    ::testing::Values(
        Acceptance{"onlyRequiredKeys", Doc().set("grid", gridText(5, 5, {{1, 2}, {4, 0}})).text(),
                   [](const LifeEngine& e) {
                       // The defaults when only rows, cols and grid are given: borders and wrap
                       // on, speed 2, the name Imported canvas, generation 0 and rules 2, 3, 3.
                       EXPECT_TRUE(e.borders);
                       EXPECT_TRUE(e.wrap);
                       EXPECT_EQ(e.speed, 2.0);
                       EXPECT_EQ(e.name, "Imported canvas");
                       EXPECT_EQ(e.generation, 0);
                       EXPECT_EQ(std::tuple(e.survivalMin, e.survivalMax, e.birthCount),
                                 std::tuple(2, 3, 3));
                       // The cursor starts on the middle cell, 5 / 2 = 2 each way.
                       EXPECT_EQ(std::tuple(e.cols, e.rows, e.cursorX, e.cursorY),
                                 std::tuple(5, 5, 2, 2));
                       // The grid marks {1, 2} and {4, 0} become live cells at x = column and y =
                       // row.
                       EXPECT_EQ(e.live(), cellsOf({{1, 2}, {4, 0}}));
                       ASSERT_TRUE(e.seed.has_value());
                       // With no generation-zero data, the seed is the loaded board itself.
                       EXPECT_EQ(e.seed->cells, e.cells);
                       EXPECT_EQ(e.seed->name, "Imported canvas");
                       // The record is just the current population, two cells.
                       EXPECT_EQ(e.populationHistory, std::vector<int64_t>{2});
                   }},
        Acceptance{"fourRows", Doc().shape(4, 5).text(),
                   [](const LifeEngine& e) { EXPECT_EQ(e.rows, 4); }},
        Acceptance{"edgesOfTheRanges",
                   Doc()
                       .set("speed", "60")
                       .set("generation", "9223372036854775806")
                       .set("live_cells", "[[1000000000,-1000000000]]")
                       .set("borders", "false")
                       .text(),
                   [](const LifeEngine& e) {
                       EXPECT_EQ(e.speed, 60.0);
                       // One below the int64 maximum is accepted, while the maximum itself is
                       // refused in the validation cases.
                       EXPECT_EQ(e.generation, 9223372036854775806);
                       EXPECT_EQ(e.live(), cellsOf({{1000000000, -1000000000}}));
                   }},
        Acceptance{"lowestSpeedAndNegativeZero",
                   Doc().set("speed", "0.1").set("generation", "-0").text(),
                   [](const LifeEngine& e) {
                       EXPECT_EQ(e.speed, 0.1);
                       // -0 reads as generation 0.
                       EXPECT_EQ(e.generation, 0);
                   }},
        Acceptance{"finiteBirthZero", Doc().set("rules", "{\"birth_count\":0}").text(),
                   [](const LifeEngine& e) {
                       EXPECT_TRUE(e.borders);
                       // Birth count 0 is accepted on a bordered board; it is refused only with
                       // borders off.
                       EXPECT_EQ(e.birthCount, 0);
                   }},
        Acceptance{"ruleFallbacks",
                   Doc()
                       .set("rules", "{\"survival_min\":1,\"other\":7}")
                       .set("survival_max", "4")
                       .set("survival_min", "5")
                       .text(),
                   [](const LifeEngine& e) {
                       // Keys in the rules object win over top-level ones, so survival_min 1 from
                       // rules beats the top-level 5. survival_max is absent from rules, so the
                       // top-level 4 is used, and birth_count is absent from both, so it stays 3.
                       // The unknown member other is ignored.
                       EXPECT_EQ(std::tuple(e.survivalMin, e.survivalMax, e.birthCount),
                                 std::tuple(1, 4, 3));
                   }},
        Acceptance{"lastDuplicateWins",
                   "{\"rows\":3,\"cols\":5,\"grid\":[],\"rows\":5,\"grid\":" + gridText(5, 5) + "}",
                   [](const LifeEngine& e) { EXPECT_EQ(e.rows, 5); }},
        Acceptance{"nullMeansAbsent",
                   Doc()
                       .set("name", "null")
                       .set("speed", "null")
                       .set("live_cells", "null")
                       .set("population_history", "null")
                       .set("borders", "null")
                       .text(),
                   [](const LifeEngine& e) {
                       // A null value counts as the key being absent, so the defaults apply.
                       EXPECT_EQ(e.name, "Imported canvas");
                       EXPECT_EQ(e.speed, 2.0);
                       EXPECT_TRUE(e.borders);
                   }},
        Acceptance{"unknownKeysAndAnyVersion",
                   Doc()
                       .set("version", "\"three\"")
                       .set("app", "[]")
                       .set("comment", "{\"a\":[1,2.5]}")
                       .text(),
                   [](const LifeEngine& e) { EXPECT_EQ(e.cols, 5); }},
        Acceptance{
            "integersWrittenAsWholeDoubles",
            Doc()
                .set("rows", "5.0")
                .set("cols", "5e0")
                .set("grid", "[[0,0,0,0,0],[0,1.0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]]")
                .set("generation", "1e2")
                .set("native_cols", "0.2e3")
                .set("rules", "{\"birth_count\":2.0}")
                .set("borders", "false")
                .set("live_cells", "[[-1E9,3.0],[1.0e1,-0.0]]")
                .set("population_history", "[4e0,2]")
                .text(),
            [](const LifeEngine& e) {
                // native_cols 0.2e3 gives 200 columns while rows stays 5, and 1e2 gives generation
                // 100.
                EXPECT_EQ(std::tuple(e.rows, e.cols, e.generation, e.birthCount),
                          std::tuple(5, 200, 100, 2));
                // -1E9 and 1.0e1 become whole coordinates, and -0.0 becomes 0.
                EXPECT_EQ(e.live(), cellsOf({{-1'000'000'000, 3}, {10, 0}}));
                // The seed comes from the grid's single 1.0 entry, not from live_cells, because
                // generation is past zero and no generation-zero data is given.
                EXPECT_EQ(e.seed->cells.count(), 1);
                // 4e0 reads as 4, and the last entry already equals the population of two cells.
                EXPECT_EQ(e.populationHistory, (std::vector<int64_t>{4, 2}));
            }},
        Acceptance{"unknownKeysHoldNumbersBeyondADouble",
                   Doc()
                       .set("comment", "[123456789012345678901234567890,-1e400]")
                       .set("version", "1E+400")
                       .set("extra", "{\"deep\":[[1e999]],\"rows\":1e400,\"s\":\"1e400, \\\"\"}")
                       .set("rules", "{\"survival_min\":1,\"note\":\"fast\",\"x\":[true]}")
                       .set("speed", "4")
                       .text(),
                   [](const LifeEngine& e) {
                       // Numbers beyond a double inside unknown keys, and a rows key nested under
                       // extra, leave loading unaffected; unknown members of the rules object are
                       // ignored too.
                       EXPECT_EQ(e.speed, 4.0);
                       EXPECT_EQ(e.survivalMin, 1);
                   }},
        Acceptance{"byteOrderMarkAtTheStart", "\xEF\xBB\xBF" + Doc().set("speed", "3").text(),
                   [](const LifeEngine& e) { EXPECT_EQ(e.speed, 3.0); }},
        Acceptance{"nativeSizeAndCellsBeyondIt",
                   Doc()
                       .set("native_cols", "20")
                       .set("native_rows", "10")
                       .set("borders", "false")
                       .set("live_cells", "[[19,9],[20,9],[-1,0],[2,2]]")
                       .text(),
                   [](const LifeEngine& e) {
                       // native_cols 20 and native_rows 10 set the board size and place the cursor
                       // at the middle, 10 and 5.
                       EXPECT_EQ(std::tuple(e.cols, e.rows, e.cursorX, e.cursorY),
                                 std::tuple(20, 10, 10, 5));
                       // (19, 9) and (2, 2) fall inside the board. With borders off, (20, 9) and
                       // (-1, 0) lie beyond it and go to outside rather than being dropped.
                       EXPECT_EQ(e.cells.count(), 2);
                       EXPECT_EQ(e.outside, cellsOf({{20, 9}, {-1, 0}}));
                       // The selection is sized to the new 20 columns.
                       EXPECT_EQ(e.selected.cols(), 20);
                   }},
        Acceptance{"finiteBoardDropsCellsBeyondIt",
                   Doc()
                       .set("live_cells", "[[4,4],[5,4],[-1,0]]")
                       .set("generation_zero_cells", "[[9,9],[0,0]]")
                       .text(),
                   [](const LifeEngine& e) {
                       // With borders on, the cells beyond the 5 × 5 board, (5, 4) and (-1, 0),
                       // are dropped.
                       EXPECT_EQ(e.live(), cellsOf({{4, 4}}));
                       EXPECT_TRUE(e.outside.empty());
                       EXPECT_TRUE(e.seed->outside.empty());
                       // Of the generation-zero cells, (9, 9) is dropped and (0, 0) stays.
                       EXPECT_EQ(e.seed->cells.count(), 1);
                   }},
        Acceptance{
            "liveCellsOverrideTheGrid",
            Doc().set("grid", gridText(5, 5, {{0, 0}})).set("live_cells", "[[3,3],[3,3]]").text(),
            [](const LifeEngine& e) {
                // live_cells replaces the grid's (0, 0), and the repeated (3, 3) gives one cell.
                EXPECT_EQ(e.live(), cellsOf({{3, 3}}));
            }},
        Acceptance{"generationZeroFromCellsFirst",
                   Doc()
                       .set("generation", "4")
                       .set("generation_zero_grid", gridText(5, 5, {{1, 1}}))
                       .set("generation_zero_cells", "[[2,2]]")
                       .text(),
                   [](const LifeEngine& e) {
                       // generation_zero_cells takes precedence over generation_zero_grid for the
                       // seed.
                       EXPECT_EQ(e.initialLive(), cellsOf({{2, 2}}));
                   }},
        Acceptance{"generationZeroFromGridNext",
                   Doc()
                       .set("generation", "4")
                       .set("generation_zero_grid", gridText(5, 5, {{1, 1}}))
                       .text(),
                   [](const LifeEngine& e) {
                       // Without generation_zero_cells, generation_zero_grid supplies the seed.
                       EXPECT_EQ(e.initialLive(), cellsOf({{1, 1}}));
                   }},
        Acceptance{"generationZeroFromGridLast",
                   Doc().set("generation", "4").set("grid", gridText(5, 5, {{3, 1}})).text(),
                   [](const LifeEngine& e) {
                       // Without either, the seed falls back to grid, here even at generation 4.
                       EXPECT_EQ(e.initialLive(), cellsOf({{3, 1}}));
                   }},
        Acceptance{"longPopulationRecordKeepsItsTail",
                   Doc()
                       .set("grid", gridText(5, 5, {{0, 0}}))
                       .set("population_history",
                            [] {
                                // Entries 0 to 2999.
                                std::string text = "[";
                                for (int i = 0; i < 3000; ++i)
                                    text.append(i ? "," : "").append(std::to_string(i));
                                return text.append("]");
                            }())
                       .text(),
                   [](const LifeEngine& e) {
                       // The record keeps 2048 entries: the tail of the input, ending in the
                       // current population. That gives 952 to 2998 and then 1, since 2998 − 2046
                       // = 952.
                       ASSERT_EQ(e.populationHistory.size(), 2048u);
                       EXPECT_EQ(e.populationHistory.front(), 952);
                       EXPECT_EQ(e.populationHistory[2046], 2998);
                       EXPECT_EQ(e.populationHistory.back(), 1);
                   }},
        Acceptance{
            "negativeRecordIsDropped", Doc().set("population_history", "[4,-5,6]").text(),
            [](const LifeEngine& e) { EXPECT_EQ(e.populationHistory, std::vector<int64_t>{0}); }},
        Acceptance{
            "hugeRecordIsDropped", Doc().set("population_history", "[3000000000,1]").text(),
            [](const LifeEngine& e) { EXPECT_EQ(e.populationHistory, std::vector<int64_t>{0}); }},
        Acceptance{"recordEntriesBelowTheLimitStay",
                   Doc().set("population_history", "[2147483647,9]").text(),
                   [](const LifeEngine& e) {
                       // Entries up to 2147483647, the int32 maximum, stay, while 3000000000 or
                       // any negative entry drops the whole record, leaving only the population.
                       // The last entry, 9, becomes the current population, 0.
                       EXPECT_EQ(e.populationHistory, (std::vector<int64_t>{2147483647, 0}));
                   }},
        Acceptance{"droppedEntriesAreNotChecked",
                   Doc()
                       .set("population_history",
                            [] {
                                // 2049 entries: the leading -1 falls outside the 2048 kept, so it
                                // is never checked and the record loads.
                                std::string text = "[-1";
                                for (int i = 0; i < 2048; ++i) text += ",7";
                                return text + "]";
                            }())
                       .text(),
                   [](const LifeEngine& e) { EXPECT_EQ(e.populationHistory.front(), 7); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
