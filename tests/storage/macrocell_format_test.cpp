// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "PatternPicture.h"
#include "storage/PatternFile.h"

using namespace diveved::engine;
using namespace diveved::storage;

namespace {

// Node lines give a level and then four children in the order nw, ne, sw, se, where 0 is an empty
// square and other numbers name earlier nodes counted from 1, so "4 1 0 2 0" puts the first leaf
// top-left and the second bottom-left.
TEST(MacrocellFormat, ReadsLeavesAndNodes) {
    const auto read = readPattern(
        "[M2] (golly 4.2)\n#R B3/S23\n#N Glider\n#C far\n$$$$$$$..*$\n.*$..*$***$\n"
        "4 1 0 2 0\n");
    ASSERT_TRUE(read.ok()) << read.error().description();
    EXPECT_EQ(read->name, "Glider");
    // Only the "#C" line becomes a comment; the text after "[M2]" is not kept.
    EXPECT_EQ(read->comments, std::vector<std::string>{"far"});
    // The first leaf's cell at (2, 7) and the glider in the leaf below it.
    EXPECT_EQ(picture(*read), "..O\n.O.\n..O\nOOO\n");
}

TEST(MacrocellFormat, RefusesBrokenTrees) {
    // The first two cases name node 2 while only the leaf exists and node 3 while only two nodes
    // exist; the third puts leaves under a level-5 node, whose children must be level 4.
    const std::pair<const char*, const char*> refusals[] = {
        {"[M2]\n*$\n4 2 0 0 0\n",
         "The Macrocell pattern refers to a node that is not defined before it on line 3."},
        {"[M2]\n*$\n4 1 0 0 0\n5 3 0 0 0\n",
         "The Macrocell pattern refers to a node that is not defined before it on line 4."},
        {"[M2]\n*$\n5 1 0 0 0\n",
         "The Macrocell pattern joins nodes of the wrong level on line 3."},
        {"[M2]\n*$\n63 0 0 0 0\n",
         "The Macrocell pattern has a node level outside 4–62 on line 3."},
        {"[M2]\n1 0 1 1 0\n", "The Macrocell pattern has a node level outside 4–62 on line 2."},
        {"[M2]\n*********$\n", "The Macrocell pattern has a leaf larger than 8 × 8 on line 2."},
        {"[M2]\n*$\n4 1 0 x\n", "The Macrocell pattern has a line that is not a node on line 3."},
        {"[M2]\n#R B36/S23\n",
         "Rule B36/S23 is not supported: Diveved runs rules that give birth at exactly one "
         "neighbour count and keep cells alive over one range of counts."},
    };
    for (const auto& [text, message] : refusals) {
        const auto read = readMacrocell(text);
        ASSERT_FALSE(read.ok()) << text;
        EXPECT_EQ(read.error().description(), message);
    }
}

TEST(MacrocellFormat, CountsCellsBeforeExpandingThem) {
    // A full leaf doubled 60 times: a few lines describing 2^126 cells.
    std::string text = "[M2]\n";
    for (int row = 0; row < 8; ++row) text += "********$";
    text += "\n";
    // The line for level L is node L − 2, so child L − 3 is the node just before it, and level 4
    // points at node 1, the leaf.
    for (int level = 4; level <= 62; ++level) {
        const int child = level - 3;
        text += std::to_string(level) + " " + std::to_string(child) + " " + std::to_string(child) +
                " " + std::to_string(child) + " " + std::to_string(child) + "\n";
    }
    const auto read = readMacrocell(text);
    ASSERT_FALSE(read.ok());
    // The refusal comes from counting live cells through the shared nodes, since expanding the
    // tree first could never fit in memory.
    EXPECT_EQ(read.error().description(),
              "The pattern has more than 4,194,304 live cells, more than Diveved reads.");
}

TEST(MacrocellFormat, RoundTripsSparseAndSharedSquares) {
    PatternFile pattern;
    pattern.name = "Blocks";
    pattern.rule.birthCount = 2;
    // Birth at 2 and survival at 0 only, so the rule, too, must survive the round trip.
    pattern.rule.survivalMin = pattern.rule.survivalMax = 0;
    // Six identical 2 × 2 blocks at x = 1000i, y = 37i: identical squares the writer can share,
    // spread far enough apart to leave empty space between them.
    for (int64_t i = 0; i < 6; ++i) {
        for (const Cell offset : {Cell{0, 0}, Cell{1, 0}, Cell{0, 1}, Cell{1, 1}}) {
            pattern.cells.push_back({i * 1000 + offset.x, i * 37 + offset.y});
        }
    }
    pattern.cells.push_back({100000, 0});
    // Row-major order is the order the reader is expected to give back for the whole-struct
    // comparison.
    std::sort(pattern.cells.begin(), pattern.cells.end(), rowMajorLess);
    // Width 100001 reaches the lone cell at x = 100000; height 5 × 37 + 2 = 187 covers the last
    // block's rows 185 and 186.
    pattern.width = 100001;
    pattern.height = 5 * 37 + 2;
    const std::string text = writeMacrocell(pattern);
    const auto back = readPattern(text);
    ASSERT_TRUE(back.ok()) << back.error().description() << "\n" << text;
    EXPECT_EQ(*back, pattern);
}

}  // namespace
