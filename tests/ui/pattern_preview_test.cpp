// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/LifePattern.h"
#include "ui/PatternPreview.h"

using namespace diveved::engine;
using namespace diveved::ui;

namespace {

// A 42 × 38 thumbnail; every expected rectangle below is worked out from these two numbers.
const QSizeF thumbnail{42, 38};

// Returns a built-in pattern's rows by name. An unknown name records a failure and yields no rows.
std::vector<std::string> catalogueRows(const std::string& name) {
    for (const auto& pattern : patterns())
        if (pattern.name == name) return pattern.rows;
    ADD_FAILURE() << "no built-in pattern " << name;
    return {};
}

struct CellsCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<QRectF> cells;
};

TEST(PatternPreviewLayoutTest, LiveCellsBecomeCentredSquares) {
    // Pitch = min(42 / columns, 38 / rows), and the grid is centred. Each cell sits at its slot's
    // top-left with side pitch − 0.8. For example, "xO." has pitch min(14, 38) = 14, origin y (38
    // − 14) / 2 = 12, so its live cell is at (14, 12) with side 13.2. A single cell gives pitch
    // 38, x (42 − 38) / 2 = 2 and side 37.2.
    const CellsCase cases[] = {
        {"single cell fills the height", catalogueRows("Single Cell"), {{2, 0, 37.2, 37.2}}},
        // Pitch 38 / 3 (three rows); the longest row, three wide, sets the horizontal centring.
        {"ragged rows are scaled by the longest",
         {"O", "", "..O"},
         {{2, 0, 38.0 / 3 - 0.8, 38.0 / 3 - 0.8},
          {2 + 2 * 38.0 / 3, 2 * 38.0 / 3, 38.0 / 3 - 0.8, 38.0 / 3 - 0.8}}},
        {"dead characters of any kind stay empty", {"xO."}, {{14, 12, 13.2, 13.2}}},
        {"no rows draw nothing", {}, {}},
        {"empty rows draw nothing", {"", ""}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = PatternPreviewLayout::of(c.rows, thumbnail);
        ASSERT_EQ(layout.cells.size(), c.cells.size());
        for (size_t i = 0; i < c.cells.size(); ++i) {
            EXPECT_DOUBLE_EQ(layout.cells[i].x(), c.cells[i].x()) << "cell " << i;
            EXPECT_DOUBLE_EQ(layout.cells[i].y(), c.cells[i].y()) << "cell " << i;
            EXPECT_NEAR(layout.cells[i].width(), c.cells[i].width(), 1e-12) << "cell " << i;
            EXPECT_NEAR(layout.cells[i].height(), c.cells[i].height(), 1e-12) << "cell " << i;
        }
    }
}

// The Gosper gun is 36 cells wide and 9 tall, so width limits the pitch: 42 / 36 ≈ 1.167. The grid
// is 9 × pitch = 10.5 high, centred at y = (38 − 10.5) / 2 = 13.75. The expected side is 1.0, not
// pitch − 0.8.
TEST(PatternPreviewLayoutTest, WidePatternKeepsTheSmallestCellAndCentresVertically) {
    const auto rows = catalogueRows("Gosper gun");
    const auto layout = PatternPreviewLayout::of(rows, thumbnail);
    EXPECT_DOUBLE_EQ(layout.pitch, 42.0 / 36);
    EXPECT_DOUBLE_EQ(layout.side, 1.0);
    EXPECT_DOUBLE_EQ(layout.origin.x(), 0);
    EXPECT_DOUBLE_EQ(layout.origin.y(), 13.75);
    EXPECT_DOUBLE_EQ(36 * layout.pitch, 42);
    EXPECT_DOUBLE_EQ(9 * layout.pitch, 10.5);
    EXPECT_EQ(layout.cells.size(), 36u);
    // Every live cell must lie inside the centred 42 × 10.5 band.
    for (const auto& cell : layout.cells) EXPECT_TRUE(QRectF(0, 13.75, 42, 10.5).contains(cell));
}

}  // namespace
