// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "storage/FilePath.h"
#include "storage/SessionRecord.h"

using namespace diveved::storage;

// Each case pairs input JSON with the record expected, or nullopt where reading must fail. Both
// keys are optional and a missing one reads as empty. A member with an unknown name is ignored
// when its value is a string. Any member whose value is not a string is refused, and so is a top
// level that is not an object, or broken or empty text.
TEST(SessionRecordTest, ReadsObjectsOfStringsOnly) {
    struct Case {
        const char* json;
        std::optional<SessionRecord> expected;
    };
    const Case cases[] = {
        {R"({"saved":"{\"a\":1}","file":"/x/A.life.json"})",
         SessionRecord{R"({"a":1})", "/x/A.life.json"}},
        {R"({"file":"/nowhere/B.life.json"})", SessionRecord{"", "/nowhere/B.life.json"}},
        {R"({"saved":"","file":""})", SessionRecord{}},
        {R"({"saved":"s","other":"x"})", SessionRecord{"s", ""}},
        {R"({"saved":"s","file":3})", std::nullopt},
        {R"({"saved":"s","other":true})", std::nullopt},
        {R"(["saved"])", std::nullopt},
        {"{", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto read = parseSessionRecord(QByteArray(c.json));
        // Folding the result into an optional lets one comparison cover both the accepted and the
        // refused cases.
        EXPECT_EQ(read.ok() ? std::optional(*read) : std::nullopt, c.expected);
        if (!read.ok()) {
            // A refusal must carry a description that is not empty.
            EXPECT_FALSE(read.error().description().empty());
        }
    }
}

TEST(SessionRecordTest, RoundTripsADocumentHeldAsText) {
    // The saved document holds escaped quotes, a newline and non-ASCII letters, so the round trip
    // tests text that is nested inside a JSON string.
    const SessionRecord record{R"({"grid":[[0,1]],"name":"Ünïcode \"quoted\"\n"})",
                               "/tmp/Spirals.life.json"};
    EXPECT_EQ(parseSessionRecord(sessionRecordJson(record)), record);
}

TEST(SessionRecordTest, KeepsTheBytesOfAPathThatIsNotUtf8) {
    // The written text is expected to show the two raw bytes as two U+FFFD replacement characters,
    // while parsing still gives back a record equal to the original.
    const SessionRecord record{"{}", decodePath("/tmp/odd \xff\xe9 name.life.json")};
    const QByteArray json = sessionRecordJson(record);
    EXPECT_TRUE(json.contains("\"file\":\"/tmp/odd \uFFFD\uFFFD name.life.json\""))
        << json.toStdString();
    EXPECT_EQ(parseSessionRecord(json), record);
}
