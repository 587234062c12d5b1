// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Preferences.h"

#include <gtest/gtest.h>

using namespace diveved::storage;

TEST(PreferencesTest, ReadsMembersWithDefaults) {
    struct Case {
        const char* json;
        // An empty expectation means the read must fail.
        std::optional<Preferences> expected;
    };
    // The defaults, as the cases show, are theme "Dark", tour_seen false and step size 1; a value
    // of the wrong JSON type fails the whole read, while a number out of range resets only its own
    // member (12, 0, −4 and 2^31 for steps, 8 and 2^40 for memory), and a non-object, trailing
    // text or empty input fails.
    const Case cases[] = {
        {R"({})", Preferences{}},
        {R"({"tour_seen":true})", Preferences{"Dark", true}},
        {R"({"theme":"Sepia","tour_seen":false})", Preferences{"Sepia", false}},
        {R"({"theme":"Blue"})", Preferences{"Blue", false}},
        {R"({"theme":"Light","other":[1,2]})", Preferences{"Light", false}},
        {R"({"tour_seen":"yes"})", std::nullopt},
        {R"({"tour_seen":1})", std::nullopt},
        {R"({"theme":null})", std::nullopt},
        {R"({"theme":7,"tour_seen":true})", std::nullopt},
        {R"(["Dark"])", std::nullopt},
        {R"("Dark")", std::nullopt},
        {R"({"theme":"Dark"} {})", std::nullopt},
        {R"({"step_size":1024})", Preferences{"Dark", false, 1024}},
        {R"({"step_size":1073741824,"theme":"Light"})", Preferences{"Light", false, 1 << 30}},
        // A size no step can have is dropped, not the theme beside it.
        {R"({"step_size":2147483648,"theme":"Light"})", Preferences{"Light", false, 1}},
        {R"({"step_size":12,"theme":"Light"})", Preferences{"Light", false, 1}},
        {R"({"step_size":0})", Preferences{}},
        {R"({"step_size":-4})", Preferences{}},
        {R"({"step_size":"8"})", std::nullopt},
        {R"({"step_size":2.5})", std::nullopt},
        {R"({"memory_mb":64})", Preferences{"Dark", false, 1, 64}},
        // A budget outside 16 MiB to 1 TiB is dropped, not the rest.
        {R"({"memory_mb":8,"step_size":2})", Preferences{"Dark", false, 2}},
        {R"({"memory_mb":1099511627776})", Preferences{}},
        {R"({"memory_mb":"64"})", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto read = parsePreferences(QByteArray(c.json));
        // A failed read becomes std::nullopt, so one comparison checks both the value and whether
        // reading failed.
        EXPECT_EQ(read.ok() ? std::optional(*read) : std::nullopt, c.expected);
        if (!read.ok()) {
            EXPECT_FALSE(read.error().description().empty());
        }
    }
}

TEST(PreferencesTest, WritesThemeThenTourSeen) {
    // The quotes inside the theme must be escaped on writing and restored on reading.
    EXPECT_EQ(preferencesJson({"Sepia", true}),
              QByteArray(R"({"theme":"Sepia","tour_seen":true})"));
    EXPECT_EQ(parsePreferences(preferencesJson({"Blue \"x\"", false})),
              (Preferences{"Blue \"x\"", false}));
}

TEST(PreferencesTest, WritesStepSizeOnlyAboveOne) {
    // A step size of 1 is left out; in these examples the keys come out in alphabetical order,
    // which puts step_size first.
    EXPECT_EQ(preferencesJson({"Dark", false, 1}),
              QByteArray(R"({"theme":"Dark","tour_seen":false})"));
    EXPECT_EQ(preferencesJson({"Dark", false, 4096}),
              QByteArray(R"({"step_size":4096,"theme":"Dark","tour_seen":false})"));
    // 1 << 30, the largest step the reader is shown to keep, survives the round trip.
    EXPECT_EQ(*parsePreferences(preferencesJson({"Dark", true, 1 << 30})),
              (Preferences{"Dark", true, 1 << 30}));
}

TEST(PreferencesTest, WritesTheMemoryBudgetOnlyWhenNotTheDefault) {
    // The memory budget 1024 is left out as the default, while 256 is written.
    EXPECT_EQ(preferencesJson({"Dark", false, 1, 1024}),
              QByteArray(R"({"theme":"Dark","tour_seen":false})"));
    EXPECT_EQ(preferencesJson({"Dark", false, 1, 256}),
              QByteArray(R"({"memory_mb":256,"theme":"Dark","tour_seen":false})"));
}
