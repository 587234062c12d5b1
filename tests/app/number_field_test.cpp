// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QString>

#include "app/NumberField.h"

using namespace diveved::app;

// An optional single sign and ASCII digits, leading zeros allowed, are accepted across the full
// int64 range. One past INT64_MAX, a lone or doubled sign, surrounding spaces, a decimal point, an
// exponent and non-ASCII digits all give std::nullopt.
TEST(NumberFieldTest, ReadsSignedDecimalIntegersOnly) {
    struct Case {
        const char* text;
        std::optional<int64_t> value;
    };
    const Case cases[] = {
        {"2", 2},
        {"+2", 2},
        {"-1", -1},
        {"007", 7},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-2", std::nullopt},
        {" 2", std::nullopt},
        {"2 ", std::nullopt},
        {"100.0", std::nullopt},
        {"1e3", std::nullopt},
        {"٣", std::nullopt},  // a digit, but not an ASCII one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numberField(QString(c.text)), c.value);
    }
}
