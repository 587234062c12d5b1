// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "PatternPicture.h"
#include "storage/PatternFile.h"

using namespace diveved::engine;
using namespace diveved::storage;

namespace {

TEST(PlaintextFormat, ReadsNamesCommentsAndRows) {
    // CRLF line endings, "*" read as live like "O", and a bare "!" line kept as an empty comment;
    // the "!Name:" line becomes the name, not a comment.
    const auto read = readPattern(
        "!Name: Glider\r\n!The smallest spaceship.\r\n!\r\n.O\r\n..*\r\nOOO.....\r\n\r\n");
    ASSERT_TRUE(read.ok()) << read.error().description();
    EXPECT_EQ(read->name, "Glider");
    EXPECT_EQ(read->comments, (std::vector<std::string>{"The smallest spaceship.", ""}));
    // Rows of different lengths make one rectangle, and the dots past the last live cell of
    // "OOO....." do not widen it.
    EXPECT_EQ(picture(*read), ".O.\n..O\nOOO\n");
    EXPECT_EQ(ruleText(read->rule), "B3/S23");
}

TEST(PlaintextFormat, RefusesOtherCharacters) {
    const auto read = readPlaintext("!Name: x\n.O.\n.o.\n");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().description(),
              "The plaintext pattern has an unexpected character “o” on line 3.");
}

TEST(PlaintextFormat, WritesRowsUpToTheirLastLiveCell) {
    PatternFile pattern;
    pattern.name = "Two";
    pattern.comments = {"made here"};
    pattern.width = 4;
    pattern.height = 3;
    pattern.cells = {{1, 0}, {3, 2}};
    const std::string text = writePlaintext(pattern);
    // Each row stops at its last live cell and an empty row is a single "."; reading back gives
    // width 4 again from the widest row, "...O".
    EXPECT_EQ(text, "!Name: Two\n!made here\n.O\n.\n...O\n");
    EXPECT_EQ(picture(*readPattern(text)), ".O..\n....\n...O\n");
}

TEST(PlaintextFormat, RefusesToWriteCellsFarApart) {
    PatternFile pattern;
    pattern.width = 2000000;
    pattern.height = 2000000;
    // Plaintext would need 2,000,000 rows of up to 2,000,000 characters, while RLE writes the gaps
    // as run counts.
    pattern.cells = {{0, 0}, {1999999, 1999999}};
    EXPECT_FALSE(writePattern(pattern, FileFormat::plaintext).ok());
    EXPECT_TRUE(writePattern(pattern, FileFormat::rle).ok());
}

}  // namespace
