#include "PopulationGraph.h"

#include <QAccessible>

#include <gtest/gtest.h>

#include "TestApplication.h"

namespace {

struct PlotCase {
    const char* name;
    std::vector<int64_t> values;
    QSizeF area;
    std::vector<QPointF> points;
};

const PlotCase plotCases[] = {
    {"two values leave headroom above the larger",
     {10, 20},
     {200, 44},
     {{3, 3 + 38 * (1 - 10 / 22.4)}, {197, 3 + 38 * (1 - 20 / 22.4)}}},
    {"empty series is one point at the bottom left", {}, {200, 44}, {{3, 41}}},
    {"all zeros lie flat on the bottom inset", {0, 0, 0}, {200, 44}, {{3, 41}, {100, 41}, {197, 41}}},
    {"one value stands at the left edge", {7}, {200, 44}, {{3, 3 + 38 * (1 - 1 / 1.12)}}},
    {"an area under six points collapses onto the inset", {5, 0}, {4, 5}, {{3, 3}, {3, 3}}},
    {"a value far above one keeps its ratio", {1000000, 0}, {106, 106}, {{3, 3 + 100 * (1 - 1 / 1.12)}, {103, 103}}},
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

}  // namespace

namespace {

TEST(PopulationGraphTest, DescribesItselfToAccessibility) {
    testApplication();
    PopulationGraph graph;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&graph);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Live cells over time");
    EXPECT_EQ(accessible->childCount(), 0);
    EXPECT_EQ(accessible->text(QAccessible::Value), "0 live cells; 0 recorded generations");
    graph.setSeries({1500, 48}, Palette::forName(u"Light"));
    EXPECT_EQ(accessible->text(QAccessible::Value), "48 live cells; 2 recorded generations");
    EXPECT_EQ(graph.toolTip(),
              "Live-cell trend over the latest 2,048 generations. Edits update the current point; Back and Undo "
              "restore earlier history.");
}

}  // namespace
