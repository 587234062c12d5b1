// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "storage/LifeDocument.h"

using namespace diveved::engine;
using namespace diveved::storage;

namespace {

// The cases show that matching parses both sides: key order and whitespace are ignored and 2
// equals 2.0. Integers past a double's 53-bit precision still differ, as 9007199254740993 against
// 9007199254740992.0 shows. With duplicate keys the last value wins.
TEST(DocumentMatchTest, ComparesJsonValuesNotText) {
    const std::string base =
        "{\"generation\":3,\"name\":\"A\",\"rules\":{\"a\":1,\"b\":2},\"cells\":[[1,2]]}";
    // Each case carries a name so SCOPED_TRACE can tell which one failed. Only a JSON object at
    // the top level, with nothing after it, can match, so empty, array and trailing-text inputs
    // fail even when both sides are byte-identical.
    const struct {
        const char* name;
        std::string current;
        std::string saved;
        bool match;
    } cases[] = {
        {"same bytes", base, base, true},
        {"other key order and spacing",
         "{ \"cells\" : [ [1, 2] ], \"rules\":{\"b\":2,\"a\":1}, \"name\":\"A\", \"generation\":3 "
         "}",
         base, true},
        {"numbers by value", "{\"speed\":2,\"big\":18446744073709551615,\"z\":-0}",
         "{\"speed\":2.0,\"big\":18446744073709551615,\"z\":0.0}", true},
        {"different generation", base,
         "{\"generation\":4,\"name\":\"A\",\"rules\":{\"a\":1,\"b\":2},\"cells\":[[1,2]]}", false},
        {"fraction against integer", "{\"speed\":2}", "{\"speed\":2.5}", false},
        {"integers beyond a double's precision", "{\"g\":9223372036854775807}",
         "{\"g\":9223372036854775806}", false},
        {"integer against a rounded double", "{\"g\":9007199254740993}",
         "{\"g\":9007199254740992.0}", false},
        {"array order", "{\"cells\":[[2,1]]}", "{\"cells\":[[1,2]]}", false},
        {"array length", "{\"cells\":[1,2]}", "{\"cells\":[1,2,3]}", false},
        {"extra key", "{\"a\":1,\"b\":null}", "{\"a\":1}", false},
        {"nested key differs", "{\"rules\":{\"a\":1}}", "{\"rules\":{\"b\":1}}", false},
        {"types differ", "{\"a\":true}", "{\"a\":1}", false},
        {"strings differ", "{\"a\":\"x\"}", "{\"a\":\"y\"}", false},
        {"nulls", "{\"a\":null}", "{\"a\":null}", true},
        {"last duplicate counts", "{\"a\":1,\"a\":2}", "{\"a\":2}", true},
        {"saved is empty", base, "", false},
        {"both empty", "", "", false},
        {"same array, not an object", "[1]", "[1]", false},
        {"saved not an object", base, "[" + base + "]", false},
        {"trailing content", base + "x", base + "x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lifeDocumentsMatch(c.current, c.saved), c.match);
    }
}

// A current document with population_history still matches a saved one that lacks it or holds
// null, but a saved record must equal the current one.
TEST(DocumentMatchTest, PopulationRecordCountsOnlyWhenTheSavedDocumentHasOne) {
    const std::string withRecord = "{\"generation\":3,\"population_history\":[1,2]}";
    const struct {
        const char* name;
        std::string saved;
        bool match;
    } cases[] = {
        {"saved has none", "{\"generation\":3}", true},
        {"saved has null", "{\"generation\":3,\"population_history\":null}", true},
        {"saved has the same", "{\"population_history\":[1,2],\"generation\":3}", true},
        {"saved has another", "{\"generation\":3,\"population_history\":[1]}", false},
        {"saved has none but differs elsewhere", "{\"generation\":4}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lifeDocumentsMatch(withRecord, c.saved), c.match);
    }
    // The rule is one-sided: a record present only in the saved document breaks the match.
    EXPECT_FALSE(lifeDocumentsMatch("{\"generation\":3}", withRecord));
}

// Both key orders written from one engine, after cells at distant coordinates and a step, must
// count as the same board.
TEST(DocumentMatchTest, WriterAndFingerprintFormsOfOneBoardMatch) {
    LifeEngine engine;
    engine.set(-7, 300, true);
    engine.set(2, 2, true);
    engine.step(false);
    EXPECT_TRUE(lifeDocumentsMatch(document(engine, KeyOrder::sorted), document(engine)));

    // A copy that differs only in its name must not match, so the name takes part in the
    // comparison.
    LifeEngine renamed = engine;
    renamed.name = "Other";
    EXPECT_FALSE(lifeDocumentsMatch(document(renamed, KeyOrder::sorted), document(engine)));
}

}  // namespace
