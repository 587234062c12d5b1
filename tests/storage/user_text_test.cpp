// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "storage/PatternFile.h"
#include "storage/UserText.h"

using namespace diveved::storage;

TEST(UserTextTest, PlaceholdersAreFilledInOnePass) {
    struct Case {
        const char* text;
        std::vector<std::string> arguments;
        const char* filled;
    };
    const Case cases[] = {
        {"%2 before %1", {"a", "b"}, "b before a"},
        // An argument that holds a placeholder is shown as it is, not filled again.
        {"%1 and %2", {"%2", "x"}, "%2 and x"},
        {"line %1 of %3", {"4"}, "line 4 of %3"},
        {"100% of %1, %0 and %", {"it"}, "100% of it, %0 and %"},
        {"%1%1", {"ab"}, "abab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillPlaceholders(c.text, c.arguments), c.filled) << c.text;
}

// Everything but verbatim texts goes through the translation, nested parts included,
// and the translated template decides the order of the parts.
TEST(UserTextTest, TranslatesTemplatesAndNestedPartsButNotVerbatimValues) {
    const UserText text("Expected %1 for %2, found %3.",
                        {"an integer",
                         {"an entry of %1", {UserText::verbatim("\"rows\"")}},
                         UserText::verbatim("an integer")});
    EXPECT_EQ(text.english(), "Expected an integer for an entry of \"rows\", found an integer.");
    const auto shouting = [](const std::string& source) {
        if (source == "Expected %1 for %2, found %3.")
            return std::string("%3 FOUND; %1 WANTED (%2)");
        std::string upper = source;
        for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
        return upper;
    };
    EXPECT_EQ(text.shown(shouting), "an integer FOUND; AN INTEGER WANTED (AN ENTRY OF \"rows\")");
}

// A reader's error keeps the template and its values apart, and its English stays the
// description that files, the command line and tests have always seen.
TEST(UserTextTest, ReaderErrorsKeepTheirTemplate) {
    const auto read = readRle("x = 3, y = 1\nob$\nBo!");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().description(),
              "The RLE pattern has an unexpected character “B” on line 3.");
    EXPECT_EQ(read.error().text().shown([](const std::string& source) {
        return source == "The RLE pattern has an unexpected character “%1” on line %2."
                   ? std::string("Zeile %2: unerwartetes Zeichen „%1“.")
                   : source;
    }),
              "Zeile 3: unerwartetes Zeichen „B“.");
}
