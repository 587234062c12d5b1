// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>

#include "TestApplication.h"
#include "ui/PopulationGraph.h"

using namespace diveved::app;
using namespace diveved::ui;

namespace {

// A series of values, the plot size, and the points expected from populationPlot.
struct PlotCase {
    const char* name;
    std::vector<int64_t> values;
    QSizeF area;
    std::vector<QPointF> points;
};

// The plot keeps a 3-pixel inset, so a 200 × 44 area spans x 3–197 and y 41 down to 3 (38 px
// tall). The top of the scale is 1.12 × the largest value. For example, for {10, 20} the top is
// 22.4, so 10 plots at y = 3 + 38 × (1 − 10 / 22.4). An area smaller than the two insets collapses
// onto (3, 3).
const PlotCase plotCases[] = {
    {"two values leave headroom above the larger",
     {10, 20},
     {200, 44},
     {{3, 3 + 38 * (1 - 10 / 22.4)}, {197, 3 + 38 * (1 - 20 / 22.4)}}},
    {"empty series is one point at the bottom left", {}, {200, 44}, {{3, 41}}},
    {"all zeros lie flat on the bottom inset",
     {0, 0, 0},
     {200, 44},
     {{3, 41}, {100, 41}, {197, 41}}},
    {"one value stands at the left edge", {7}, {200, 44}, {{3, 3 + 38 * (1 - 1 / 1.12)}}},
    {"an area under six points collapses onto the inset", {5, 0}, {4, 5}, {{3, 3}, {3, 3}}},
    {"a value far above one keeps its ratio",
     {1000000, 0},
     {106, 106},
     {{3, 3 + 100 * (1 - 1 / 1.12)}, {103, 103}}},
};

TEST(PopulationPlotTest, PointsFollowTheSeries) {
    for (const auto& c : plotCases) {
        SCOPED_TRACE(c.name);
        const QPolygonF plot = populationPlot(c.values, c.area);
        ASSERT_EQ(plot.size(), static_cast<qsizetype>(c.points.size()));
        for (qsizetype i = 0; i < plot.size(); ++i) {
            EXPECT_NEAR(plot[i].x(), c.points[i].x(), 1e-9) << "point " << i;
            EXPECT_NEAR(plot[i].y(), c.points[i].y(), 1e-9) << "point " << i;
        }
    }
}

// A full record has far more entries than the chart has pixels: the curve keeps about
// one point to two pixels, its ends, and every column's lowest and highest entry.
TEST(PopulationPlotTest, AFullRecordKeepsItsEndsAndPeaksInFewPoints) {
    // 2048 values between 1000 and 1499 are spread by multiplying by 7919 mod 500. One-generation
    // extremes are placed at entries 1001 (5000) and 1500 (0).
    std::vector<int64_t> values(2048);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<int64_t>(1000 + (i * 7919) % 500);
    values[1001] = 5000;  // a one-generation peak
    values[1500] = 0;     // and a one-generation trough
    // A width of 406 leaves 400 drawable pixels, so about one point per two pixels is 200. The
    // limit of 202 leaves room for the two ends.
    const QSizeF area(406, 44);
    const QPolygonF plot = populationPlot(values, area);
    const QPolygonF full =
        populationPlot(std::vector<int64_t>(values.begin(), values.begin() + 2), area);
    EXPECT_LE(plot.size(), 202);
    // The first point is scaled against the peak of 5000, with the same 1.12 headroom.
    EXPECT_NEAR(plot.front().y(), 3 + 38 * (1 - 1000 / (1.12 * 5000)), 1e-9);
    EXPECT_EQ(plot.front().x(), 3);
    EXPECT_NEAR(plot.back().x(), 403, 1e-9);
    // Smaller y is higher on screen, so highest starts at the bottom (44) and lowest at the top
    // (0).
    double highest = 44, lowest = 0;
    for (qsizetype i = 0; i < plot.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(plot[i - 1].x(), plot[i].x()) << "point " << i;
        }
        highest = std::min(highest, plot[i].y());
        lowest = std::max(lowest, plot[i].y());
    }
    // The one-generation peak of 5000 must survive thinning at the top of the scale, and the zero
    // trough must survive at the bottom inset.
    EXPECT_NEAR(highest, 3 + 38 * (1 - 1 / 1.12), 1e-9) << "the peak is drawn";
    EXPECT_NEAR(lowest, 41, 1e-9) << "the trough is drawn";
    EXPECT_EQ(full.size(), 2) << "short series keep every entry";
}

}  // namespace

namespace {

// The chart's accessible name stays fixed and it has no accessible children. Its value reports the
// last entry and the number of recorded entries: 48 and 2 after setSeries({1500, 48}).
TEST(PopulationGraphTest, DescribesItselfToAccessibility) {
    testApplication();
    PopulationGraph graph;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&graph);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Live cells over time");
    EXPECT_EQ(accessible->childCount(), 0);
    EXPECT_EQ(accessible->text(QAccessible::Value), "0 live cells; 0 recorded generations");
    graph.setSeries({1500, 48}, Palette::of(Theme::light));
    EXPECT_EQ(accessible->text(QAccessible::Value), "48 live cells; 2 recorded generations");
    EXPECT_EQ(graph.toolTip(),
              "Live-cell trend over the latest 2,048 generations. Edits update the current point; "
              "Back and Undo "
              "restore earlier history.");
}

}  // namespace
