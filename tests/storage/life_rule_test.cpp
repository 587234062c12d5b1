// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "storage/LifeRule.h"

using namespace diveved::storage;

namespace {

struct Accepted {
    const char* text;
    LifeRule rule;
    const char* written;
};

TEST(LifeRule, ReadsTheNotationsOfTheFamily) {
    const Accepted cases[] = {
        {"B3/S23", {}, "B3/S23"},
        {"b3/s23", {}, "B3/S23"},
        {"B3S23", {}, "B3/S23"},
        {"S23/B3", {}, "B3/S23"},
        {"23/3", {}, "B3/S23"},
        {" B3/S32 ", {}, "B3/S23"},
        {"B2/S1234", {1, 4, 2}, "B2/S1234"},
        {"1234/2", {1, 4, 2}, "B2/S1234"},
        {"B3/S012345678", {0, 8, 3}, "B3/S012345678"},
        {"B3/S23:T512,512", {2, 3, 3, true, true, 512, 512}, "B3/S23:T512,512"},
        {"B3/S23:P20,30", {2, 3, 3, true, false, 20, 30}, "B3/S23:P20,30"},
        {"B3/S23:T40", {2, 3, 3, true, true, 40, 40}, "B3/S23:T40,40"},
        {"B3/S23:T0,0", {}, "B3/S23"},
        {"B0/S8:T10,10", {8, 8, 0, true, true, 10, 10}, "B0/S8:T10,10"},
    };
    for (const Accepted& c : cases) {
        const auto read = parseRule(c.text);
        ASSERT_TRUE(read.ok()) << c.text << ": " << read.error().description();
        EXPECT_EQ(*read, c.rule) << c.text;
        EXPECT_EQ(ruleText(*read), c.written) << c.text;
    }
}

TEST(LifeRule, RefusesRulesOutsideTheFamilyByName) {
    const char* refused[] = {
        "B36/S23",   // HighLife: two birth counts
        "B3/S235",   // survival not one range
        "B3/S",      // no survival at all
        "/3",        // the same in S/B order
        "B/S23",     // no birth
        "B3/S23/3",  // Generations
        "B3/S23V",   // von Neumann neighbourhood
        "B2a/S12",   // non-totalistic
        "B33/S23",   // a repeated count
        "B9/S23",    // beyond 8
        "MAPARYXfhZofugWaH7oaIDogBZofuhogOiAaIDgIAAgAAWaH7oaIDogGiA6ICAAIAAaIDgIAAgAAQAAAAAAAAAAA",
        "",
        "B0/S8",          // birth at zero on the unbounded plane
        "B3/S23:T4,4",    // smaller than any board
        "B3/S23:T513,5",  // larger than any board
        "B3/S23:T10,0",   // bounded one way only
        "B3/S23:K10,10",  // Klein bottle
        "B3/S23:T10+1,10",
    };
    for (const char* text : refused) {
        const auto read = parseRule(text);
        ASSERT_FALSE(read.ok()) << text;
        EXPECT_TRUE(read.error().description().starts_with("Rule " + std::string(text) + " is not"))
            << read.error().description();
    }
    EXPECT_EQ(parseRule("B36/S23").error().description(),
              "Rule B36/S23 is not supported: Diveved runs rules that give birth at exactly one "
              "neighbour count and keep cells alive over one range of counts.");
}

}  // namespace
