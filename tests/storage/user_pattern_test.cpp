// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "storage/UserPattern.h"

using namespace diveved::storage;

using Rows = std::vector<std::string>;

// Only an array of objects, each with a string "name" and an array of strings "rows", is accepted.
// A missing or wrongly typed member, a top-level object, broken text and empty text are each
// refused with a description.
TEST(UserPatternTest, ListRoundTripsAndRefusesAnythingElse) {
    // The second pattern, a non-ASCII name with one empty row, must also survive the round trip.
    const std::vector<UserPattern> patterns{{"Boat", {"OO.", "O.O", ".O."}}, {"Ünïcode", {""}}};
    EXPECT_EQ(parseUserPatterns(userPatternsJson(patterns)), patterns);
    EXPECT_EQ(parseUserPatterns("[]"), std::vector<UserPattern>{});
    for (const char* json :
         {R"([{"name":"A"}])", R"([{"name":"A","rows":"O"}])", R"([{"name":1,"rows":[]}])",
          R"([{"name":"A","rows":[1]}])", R"({"name":"A","rows":[]})", "[", ""}) {
        SCOPED_TRACE(json);
        const auto read = parseUserPatterns(QByteArray(json));
        ASSERT_FALSE(read.ok());
        EXPECT_FALSE(read.error().description().empty());
    }
}

TEST(UserPatternTest, PatternFileHoldsCountsAndGrid) {
    // The objects are compared after parsing, so the order of members in the written text does not
    // matter. "O" is stored as 1 and "." as 0, alongside fixed "type" and "version" members and
    // the row and column counts.
    const QJsonObject file =
        QJsonDocument::fromJson(patternFileJson({"Glider", {".O.", "..O", "OOO"}})).object();
    const QJsonObject expected =
        QJsonDocument::fromJson(
            R"({"name":"Glider","type":"pattern","version":1,"rows":3,"cols":3,"grid":[[0,1,0],[0,0,1],[1,1,1]]})")
            .object();
    EXPECT_EQ(file, expected);
    // Rows of different lengths: "cols" is the longest, each grid row keeps its own length.
    EXPECT_EQ(parsePatternFile(patternFileJson({"Ragged", {"O", "", "..O"}})),
              (UserPattern{"Ragged", {"O", "", "..O"}}));
}

TEST(UserPatternTest, PatternFileGridRules) {
    struct Case {
        std::string name;
        std::string json;
        std::optional<Rows> rows;
    };
    // Builds a JSON row of `entries` live cells; for example, row(3) is "[1,1,1]".
    auto row = [](int entries) {
        std::string text = "[";
        for (int i = 0; i < entries; ++i) text += i ? ",1" : "1";
        return text + "]";
    };
    // Builds a grid of `rows` rows, each holding one dead cell; for example, grid(2) is
    // "[[0],[0]]".
    auto grid = [](int rows) {
        std::string text = "[";
        for (int i = 0; i < rows; ++i) text += i ? ",[0]" : "[0]";
        return text + "]";
    };
    // A row may hold at most 512 entries and a grid at most 512 rows. At least one row is needed,
    // but a row may be empty. Entries must be the integers 0 or 1, so 2, -1, 1.0 and true are
    // refused. The name must be a string, and other members are ignored, including a "rows" member
    // that is not a count.
    const Case cases[] = {
        {"ring", R"({"name":"Ring","grid":[[1,1],[1,1]]})", Rows{"OO", "OO"}},
        {"empty rows allowed", R"({"name":"E","grid":[[],[1]]})", Rows{"", "O"}},
        {"other members ignored", R"({"name":"R","grid":[[0]],"rows":"x"})", Rows{"."}},
        {"512 entries", R"({"name":"W","grid":[)" + row(512) + "]}", Rows{std::string(512, 'O')}},
        {"513 entries", R"({"name":"W","grid":[)" + row(513) + "]}", std::nullopt},
        {"512 rows", R"({"name":"T","grid":)" + grid(512) + "}", Rows(512, ".")},
        {"513 rows", R"({"name":"T","grid":)" + grid(513) + "}", std::nullopt},
        {"no rows", R"({"name":"N","grid":[]})", std::nullopt},
        {"entry 2", R"({"name":"B","grid":[[1,2]]})", std::nullopt},
        {"entry -1", R"({"name":"B","grid":[[-1]]})", std::nullopt},
        {"entry 1.0", R"({"name":"B","grid":[[1.0]]})", std::nullopt},
        {"entry true", R"({"name":"B","grid":[[true]]})", std::nullopt},
        {"row not an array", R"({"name":"B","grid":[1]})", std::nullopt},
        {"no name", R"({"grid":[[1]]})", std::nullopt},
        {"name not a string", R"({"name":5,"grid":[[1]]})", std::nullopt},
        {"not an object", R"([[1]])", std::nullopt},
        {"not json", "{", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pattern = parsePatternFile(QByteArray::fromStdString(c.json));
        // Only the rows are compared, so the name is not checked by these cases.
        EXPECT_EQ(pattern.ok() ? std::optional<Rows>(pattern->rows) : std::nullopt, c.rows);
    }
}
