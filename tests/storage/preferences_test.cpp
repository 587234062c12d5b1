#include "storage/Preferences.h"

#include <gtest/gtest.h>

using namespace diveved::storage;

TEST(PreferencesTest, ReadsMembersWithDefaults) {
    struct Case {
        const char* json;
        std::optional<Preferences> expected;
    };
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
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto read = parsePreferences(QByteArray(c.json));
        EXPECT_EQ(read.ok() ? std::optional(*read) : std::nullopt, c.expected);
        if (!read.ok()) {
            EXPECT_FALSE(read.error().description().empty());
        }
    }
}

TEST(PreferencesTest, WritesThemeThenTourSeen) {
    EXPECT_EQ(preferencesJson({"Sepia", true}),
              QByteArray(R"({"theme":"Sepia","tour_seen":true})"));
    EXPECT_EQ(parsePreferences(preferencesJson({"Blue \"x\"", false})),
              (Preferences{"Blue \"x\"", false}));
}
