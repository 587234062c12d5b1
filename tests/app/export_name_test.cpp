// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "app/ExportName.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;

namespace {

// When the chosen name ends in .life.json, .rle or .cells, that extension is kept whatever the
// filter is. Otherwise the filter's extension is added, and a trailing ".JSON" is replaced rather
// than kept: "/d/Gun.JSON" with the plaintext filter gives "/d/Gun.cells".
TEST(ExportName, TheFilterDecidesWhereTheNameDoesNot) {
    const struct {
        const char* chosen;
        FileFormat filter;
        const char* name;
    } cases[] = {
        {"/d/Gun.life.json", FileFormat::json, "/d/Gun.life.json"},
        {"/d/Gun.life.json", FileFormat::rle, "/d/Gun.rle"},
        {"/d/Gun.JSON", FileFormat::plaintext, "/d/Gun.cells"},
        {"/d/Gun", FileFormat::rle, "/d/Gun.rle"},
        {"/d/Gun.cells", FileFormat::rle, "/d/Gun.cells"},  // an explicit extension wins
        {"/d/Gun.rle", FileFormat::json, "/d/Gun.rle"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nameForFormat(c.chosen, c.filter), c.name) << c.chosen;
    }
}

}  // namespace
