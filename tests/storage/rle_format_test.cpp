// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "PatternPicture.h"
#include "storage/PatternFile.h"

using namespace diveved::engine;
using namespace diveved::storage;

namespace {

// The glider picture most snippets expect.
constexpr char glider[] = ".O.\n..O\nOOO\n";

struct Snippet {
    // The defaults, B3/S23 and an empty name, are what the reader gives a text that sets no rule
    // and no "#N".
    Snippet(const char* label, std::string text, std::string picture, std::string rule = "B3/S23",
            std::string name = {})
        : label(label),
          text(std::move(text)),
          picture(std::move(picture)),
          rule(std::move(rule)),
          name(std::move(name)) {}

    const char* label;
    std::string text;
    std::string picture;
    std::string rule;
    std::string name;
};

TEST(RleFormat, ReadsPatternsAsTheCommunityWritesThem) {
    // Everything after "!" is ignored, even an "x = 9!", and a header larger than the cells keeps
    // its own size.
    const Snippet snippets[] = {
        {"plain", "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n", glider},
        {"no spaces, no rule", "x=3,y=3\nbo$2bo$3o!", glider},
        {"wide spacing", "x   =  3 ,  y=3 ,rule=  b3/s23  \nbo$2bo$3o!", glider},
        {"no header", "bo$2bo$3o!", glider},
        {"dots and A", "x = 3, y = 3\n.A$2.A$3A!", glider},
        {"CRLF", "#N Glider\r\n#C A comment\r\nx = 3, y = 3, rule = 23/3\r\nbo$2bo$\r\n3o!\r\n",
         glider, "B3/S23", "Glider"},
        {"S/B rule", "x = 3, y = 3, rule = 1234/3\nbo$2bo$3o!", glider, "B3/S1234"},
        {"torus", "x = 3, y = 3, rule = B3/S23:T10,12\nbo$2bo$3o!", glider, "B3/S23:T10,12"},
        {"text after the end", "x = 3, y = 3\nbo$2bo$3o!\nThis glider moves south-east. x = 9!",
         glider},
        {"whitespace between runs", "x = 3, y = 3\n b o $ 2b o $\n\t3o !", glider},
        {"blank rows by count", "x = 2, y = 4\no2$o$bo!", "O.\n..\nO.\n.O\n"},
        {"header larger than the cells", "x = 4, y = 2\nbo!", ".O..\n....\n"},
        {"old rule line", "#r 23/3\nbo$2bo$3o!", glider},
        {"comment lines in the body", "x = 3, y = 3\nbo$2bo$\n#C half way\n3o!", glider},
        {"empty", "x = 0, y = 0\n!", ""},
        {"prose before the header", "The glider, as posted:\n#N Glider\nx = 3, y = 3\nbo$2bo$3o!",
         glider, "B3/S23", "Glider"},
    };
    for (const Snippet& s : snippets) {
        const auto read = readPattern(s.text);
        ASSERT_TRUE(read.ok()) << s.label << ": " << read.error().description();
        EXPECT_EQ(picture(*read), s.picture) << s.label;
        EXPECT_EQ(ruleText(read->rule), s.rule) << s.label;
        EXPECT_EQ(read->name, s.name) << s.label;
    }
}

TEST(RleFormat, KeepsNameAndCommentsAndSkipsPositions) {
    // "#O" lines are kept as comments along with their letter, and "#c" counts as "#C"; the "#R"
    // line with two numbers, "#P" and "#CXRLE" are left out of the comments.
    const auto read = readRle(
        "#N Gosper glider gun\n#O Bill Gosper\n#C The first known gun.\n#c www\n#R -18 -4\n"
        "#P 3 4\n#CXRLE Pos=-18,-4 Gen=0\nx = 1, y = 1\no!");
    ASSERT_TRUE(read.ok()) << read.error().description();
    EXPECT_EQ(read->name, "Gosper glider gun");
    EXPECT_EQ(read->comments,
              (std::vector<std::string>{"O Bill Gosper", "The first known gun.", "www"}));
}

struct Refusal {
    const char* label;
    std::string text;
    std::string error;
};

TEST(RleFormat, RefusesBadInputWithAClearError) {
    const Refusal refusals[] = {
        {"truncated run", "x = 3, y = 1\n3", "The RLE pattern ends inside a run."},
        {"run before the end", "x = 3, y = 1\n2o3!", "The RLE pattern ends inside a run."},
        {"unterminated", "x = 3, y = 1\n3o", "The RLE pattern ends before its closing “!”."},
        {"count of 2^31", "x = 3, y = 1\n2147483648o!",
         "The RLE pattern has a run of 2^31 or more cells."},
        {"huge count", "x = 3, y = 1\n99999999999999999999999b!",
         "The RLE pattern has a run of 2^31 or more cells."},
        {"negative width", "x = -3, y = 1\n3o!", "The RLE header gives a negative size."},
        {"negative height", "x = 3, y = -1\n3o!", "The RLE header gives a negative size."},
        {"width beyond the header", "x = 2, y = 1\n3o!",
         "The RLE pattern's cells reach beyond the size its header gives (x = 2, y = 1)."},
        {"height beyond the header", "x = 3, y = 1\no$o!",
         "The RLE pattern's cells reach beyond the size its header gives (x = 3, y = 1)."},
        {"broken header", "x = 3 y = 1\n3o!",
         "The RLE header is not of the form “x = width, y = height, rule = rule”."},
        {"multi-state", "x = 3, y = 1, rule = B3/S23\noBo!",
         "The RLE pattern has an unexpected character “B” on line 2."},
        {"rule outside the family", "x = 1, y = 1, rule = B36/S23\no!",
         "Rule B36/S23 is not supported: Diveved runs rules that give birth at exactly one "
         "neighbour count and keep cells alive over one range of counts."},
        {"zero run", "x = 1, y = 1\n0o!", "The RLE pattern has a run of zero cells."},
        {"split count", "x = 30, y = 1\n1\n2o!",
         "The RLE pattern has a count split by a space or line break on line 3."},
    };
    for (const Refusal& r : refusals) {
        const auto read = readPattern(r.text);
        ASSERT_FALSE(read.ok()) << r.label;
        EXPECT_EQ(read.error().description(), r.error) << r.label;
    }
}

TEST(RleFormat, BoundsMemoryByTheCellBudgetNotByTheText) {
    // The two rows of 2,100,000 live cells make 4,200,000, just over the 4,194,304 budget,
    // although the text itself is short.
    const auto over = readRle("x = 3000000, y = 2\n2147483647b$2100000o$2100000o!");
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error().description(),
              "The pattern has more than 4,194,304 live cells, more than Diveved reads.");

    // Two live cells at the far corners of a square 2^31 − 1 wide read fine, so memory follows the
    // live cells, not the area.
    const auto sparse = readRle("x = 2147483647, y = 2147483647\n2147483646bo2147483645$o!");
    ASSERT_TRUE(sparse.ok()) << sparse.error().description();
    EXPECT_EQ(sparse->cells, (std::vector<Cell>{{2147483646, 0}, {0, 2147483645}}));

    // 100 << 20 is 104,857,600 bytes, beyond the 64 MB named in the message.
    const std::string hundredMegabytes = "x = 1, y = 1\n" + std::string(100 << 20, 'b') + "o!";
    const auto huge = readPattern(hundredMegabytes);
    ASSERT_FALSE(huge.ok());
    EXPECT_EQ(huge.error().description(),
              "The pattern is larger than 64 MB, more than Diveved reads.");
}

TEST(RleFormat, WritesShortLinesThatReadBackTheSame) {
    PatternFile pattern;
    // A line break in the name comes out as a space, so the expected name is changed to "Line
    // break" before the comparison.
    pattern.name = "Line\nbreak";
    pattern.comments = {"first", "second"};
    pattern.rule.survivalMin = 1;
    pattern.rule.survivalMax = 4;
    pattern.width = 300;
    pattern.height = 40;
    // Every third row from 0 to 39, starting at x = y with gaps of x % 7 dead cells, gives runs of
    // many lengths for the writer to wrap.
    for (int64_t y = 0; y < 40; y += 3) {
        for (int64_t x = y; x < 300; x += 1 + (x % 7)) pattern.cells.push_back({x, y});
    }
    const std::string text = writeRle(pattern);
    EXPECT_TRUE(
        text.starts_with("#N Line break\n#C first\n#C second\nx = 300, y = 40, rule = B3/S1234\n"));
    size_t start = 0;
    // Each line, measured without its newline, must be at most 70 characters long.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        EXPECT_LE(end - start, 70u) << text.substr(start, end - start);
    }
    const auto back = readRle(text);
    ASSERT_TRUE(back.ok()) << back.error().description();
    pattern.name = "Line break";
    EXPECT_EQ(*back, pattern);
}

TEST(RleFormat, WritesRunsWithCounts) {
    PatternFile pattern;
    pattern.width = 5;
    pattern.height = 4;
    pattern.cells = {{1, 0}, {2, 0}, {3, 0}, {0, 3}, {4, 3}};
    // Row 0 is "b3o" for x = 1 to 3; "3$" ends row 0 and skips rows 1 and 2; "o3bo" places x = 0
    // and x = 4; dead cells after a row's last live cell are not written.
    EXPECT_EQ(writeRle(pattern), "x = 5, y = 4, rule = B3/S23\nb3o3$o3bo!\n");
}

}  // namespace
