// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringList>

#include "QtPrinters.h"
#include "app/ClipboardText.h"

using namespace diveved::app;

using Rows = std::vector<std::string>;

// The text is the prefix "life-pattern:" followed by the rows as a JSON array of strings with no
// spaces.
TEST(ClipboardTextTest, WritesThePrefixAndACompactArray) {
    EXPECT_EQ(clipboardText({"O.", ".O"}), QString(R"(life-pattern:["O.",".O"])"));
}

TEST(ClipboardTextTest, ReadsWhatItWrites) {
    // The rows include an empty row and rows of different lengths, and these must come back
    // exactly as they went in.
    const Rows rows{"O..", "", ".O", "OOO"};
    EXPECT_EQ(clipboardRows(clipboardText(rows)), rows);
}

// The table marks the limits of what is accepted. Up to 512 characters per row and up to 512 rows
// pass, and 513 of either is refused. At least one row is needed, and the prefix is
// case-sensitive. Whitespace is allowed after the prefix and between values, but nothing may
// follow the array. Only 'O' and '.' appear in accepted rows.
TEST(ClipboardTextTest, AcceptsOnlyValidPatterns) {
    struct Case {
        std::string name;
        QString text;
        bool accepted;
    };
    const QString prefix = "life-pattern:";
    const QString longRow = QString(512, 'O');
    // The helper builds a JSON array of `count` quoted copies of `row`. For example, (2, "O")
    // gives ["O","O"].
    auto array = [](int count, const QString& row) {
        QStringList quoted;
        for (int i = 0; i < count; ++i) quoted << '"' + row + '"';
        return "[" + quoted.join(',') + "]";
    };
    const Case cases[] = {
        {"one empty row", prefix + R"([""])", true},
        {"spaces between values", prefix + R"([ "O" , "." ])", true},
        {"512 characters", prefix + array(1, longRow), true},
        {"513 characters", prefix + array(1, longRow + "O"), false},
        {"512 rows", prefix + array(512, "O"), true},
        {"513 rows", prefix + array(513, "O"), false},
        {"no rows", prefix + "[]", false},
        {"capital prefix", "Life-pattern:[\"O\"]", false},
        {"space after the prefix", prefix + " [\"O\"]", true},
        {"no prefix", "[\"O\"]", false},
        {"other characters", prefix + R"(["Ox"])", false},
        {"a number", prefix + R"([1])", false},
        {"an object", prefix + R"({"rows":["O"]})", false},
        {"text after the array", prefix + R"(["O"]x)", false},
        {"malformed", prefix + R"(["O")", false},
        {"foreign text", "hello", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clipboardRows(c.text).has_value(), c.accepted);
    }
}
