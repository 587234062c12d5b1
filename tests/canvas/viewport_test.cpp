// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/Viewport.h"

#include <gtest/gtest.h>

#include <cmath>

#include "canvas/FitBox.h"
#include "canvas/StrokeLine.h"

using namespace diveved::engine;
using namespace diveved::canvas;

namespace {

// Builds a view where scale is points per cell and origin is the screen position of cell (0, 0)'s
// top-left corner. With the default 100 × 100 size, callers set only what a case needs.
Viewport viewport(double scale, QPointF origin, QSizeF size = {100, 100}) {
    Viewport v;
    v.scale = scale;
    v.origin = origin;
    v.size = size;
    return v;
}

TEST(ViewportTest, PointsMapToCellsRoundingDown) {
    struct Case {
        const char* name;
        Viewport view;
        QPointF point;
        Cell cell;
    };
    const Case cases[] = {
        {"origin corner", viewport(12, {0, 0}), {0, 0}, {0, 0}},
        {"just inside the first cell", viewport(12, {0, 0}), {11.99, 11.99}, {0, 0}},
        {"next cell starts on the edge", viewport(12, {0, 0}), {12, 24}, {1, 2}},
        {"left of and above the origin", viewport(12, {0, 0}), {-0.01, -12}, {-1, -1}},
        {"shifted origin", viewport(10, {5, -7}), {4.9, 3}, {-1, 1}},
        {"fractional scale", viewport(2.5, {0, 0}), {7.4, 7.6}, {2, 3}},
        {"far beyond any board stays defined",
         viewport(2, {0, 0}),
         {1e300, -1e300},
         {int64_t{1} << 62, -(int64_t{1} << 62)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.view.cellAt(c.point), c.cell);
    }
}

// The rectangle starts at origin + cell × scale and is scale wide and high. Both its top-left
// corner and its centre map back to the same cell, even with a fractional scale and origin.
TEST(ViewportTest, CellRectIsTheInverseOfTheMapping) {
    const Viewport v = viewport(7.5, {3.25, -40});
    for (const Cell cell : {Cell{0, 0}, Cell{-3, 9}, Cell{1000, -1000}}) {
        const QRectF rect = v.cellRect(cell);
        EXPECT_DOUBLE_EQ(rect.width(), 7.5);
        EXPECT_DOUBLE_EQ(rect.height(), 7.5);
        EXPECT_EQ(v.cellAt(rect.topLeft()), cell);
        EXPECT_EQ(v.cellAt(rect.center()), cell);
    }
}

// The region is the top-left cell plus a column and row count taken from the size alone: max(1,
// ceil(size / scale)). For example, 100 / 12 = 8.33 gives 9 and 60 / 12 gives 5. With origin (-35,
// -20) at scale 10, the top-left cell is (3, 2) but the count is still 10, because the partly
// shown trailing cell is not added.
TEST(ViewportTest, VisibleRegionNamesTheTopLeftCellAndTheCellsThatFit) {
    struct Case {
        const char* name;
        Viewport view;
        CellRegion region;
    };
    const Case cases[] = {
        {"origin right of the view edge", viewport(12, {5, 0}, {100, 60}), {-1, 0, 9, 5}},
        {"scrolled into the board", viewport(10, {-35, -20}, {100, 100}), {3, 2, 10, 10}},
        {"fractional cells round up", viewport(3, {0, 0}, {10, 10}), {0, 0, 4, 4}},
        {"an empty view still counts one cell", viewport(12, {0, 0}, {0, 0}), {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.view.visibleRegion(), c.region);
    }
}

// The factors are applied one after another to the same viewport. Each call must shift origin so
// that (pointer - origin) / scale is unchanged, and the end scale of 4.32 stays inside the zoom
// limits.
TEST(ViewportTest, ZoomKeepsTheBoardPointUnderThePointer) {
    Viewport v = viewport(12, {13, -7}, {300, 200});
    const QPointF pointer(71.3, 150.9);
    const QPointF boardPoint = (pointer - v.origin) / v.scale;
    for (const double factor : {1.04, 1.0 / 1.04, 1.2, 3.0, 0.1}) {
        v.zoom(factor, pointer);
        const QPointF after = (pointer - v.origin) / v.scale;
        EXPECT_NEAR(after.x(), boardPoint.x(), 1e-9);
        EXPECT_NEAR(after.y(), boardPoint.y(), 1e-9);
    }
}

// Without a pointer the view centre is held fixed. On 240 × 120 at scale 12 that is board point
// (10, 5), and zoomInFactor turns 12 into 14.4.
TEST(ViewportTest, ZoomWithoutAPointKeepsTheCentre) {
    Viewport v = viewport(12, {0, 0}, {240, 120});
    v.zoom(Viewport::zoomInFactor);
    EXPECT_NEAR(v.scale, 14.4, 1e-12);
    EXPECT_NEAR((v.center().x() - v.origin.x()) / v.scale, 10.0, 1e-12);
    EXPECT_NEAR((v.center().y() - v.origin.y()) / v.scale, 5.0, 1e-12);
}

// Scale is multiplied each time, 12 → 14.4 → 17.28 inward and 12 → 10 → 8.33 outward. Forty more
// steps must land exactly on 48 or 2, so the result is set to the limit rather than left as an
// accumulated product.
TEST(ViewportTest, RepeatedZoomStopsExactlyAtTheLimits) {
    struct Case {
        const char* name;
        double factor;
        std::vector<double> firstScales;
        double limit;
        const char* label;
    };
    const Case cases[] = {
        {"zoom in", Viewport::zoomInFactor, {14.4, 17.28, 20.736}, 48.0, "400%"},
        {"zoom out", Viewport::zoomOutFactor, {10.0, 8.333333333333334}, 2.0, "16%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Viewport v = viewport(12, {0, 0});
        for (const double expected : c.firstScales) {
            v.zoom(c.factor);
            EXPECT_NEAR(v.scale, expected, 1e-12);
        }
        for (int i = 0; i < 40; ++i) v.zoom(c.factor);
        EXPECT_EQ(v.scale, c.limit);
        EXPECT_EQ(v.zoomLabel(), c.label);
    }
}

// 12 points per cell is 100%, and the fraction is cut, not rounded. For example, 2 / 12 × 100 =
// 16.67 shows as 16%, and 28 gives 233%.
TEST(ViewportTest, ZoomLabelTruncatesThePercentage) {
    const std::pair<double, const char*> cases[] = {
        {12, "100%"}, {2, "16%"},   {28, "233%"},   {48, "400%"},
        {30, "250%"}, {13, "108%"}, {14.4, "120%"},
    };
    for (const auto& [scale, label] : cases) {
        SCOPED_TRACE(scale);
        EXPECT_EQ(viewport(scale, {0, 0}).zoomLabel(), label);
    }
}

// The scale is the smaller of width / box width and height / box height, held between 2 and 28.
// For example, a 17-cell box in 340 × 200 gives 200 / 17, and a 60 × 10 box in 300 × 300 gives 5.
// With defaultZoom it is always 12. Afterwards, the box's middle, (min + max + 1) / 2, sits at the
// view centre.
TEST(ViewportTest, FitCentresTheBoxAtTheFittingScale) {
    struct Case {
        const char* name;
        QSizeF size;
        CellBox box;
        bool defaultZoom;
        double scale;
    };
    const Case cases[] = {
        {"single cell with its margin", {340, 200}, {-8, -8, 8, 8}, false, 200.0 / 17},
        {"never closer than 28", {1000, 800}, {-8, -8, 8, 8}, false, 28.0},
        {"never farther than 2", {400, 300}, {0, 0, 999, 999}, false, 2.0},
        {"wide box limited by the width", {300, 300}, {0, 0, 59, 9}, false, 5.0},
        {"default zoom ignores the box size", {300, 300}, {0, 0, 999, 999}, true, 12.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Viewport v = viewport(40, {123, 456}, c.size);
        v.fit(c.box, c.defaultZoom);
        EXPECT_DOUBLE_EQ(v.scale, c.scale);
        const double middleX = (c.box.minX + c.box.maxX + 1) * 0.5;
        const double middleY = (c.box.minY + c.box.maxY + 1) * 0.5;
        EXPECT_NEAR(v.origin.x() + middleX * v.scale, c.size.width() / 2, 1e-9);
        EXPECT_NEAR(v.origin.y() + middleY * v.scale, c.size.height() / 2, 1e-9);
    }
}

// Origin moves by half the size change on each axis. For example, (600 - 400) / 2 adds 100 to x
// and (250 - 300) / 2 takes 25 from y.
TEST(ViewportTest, ResizeKeepsTheBoardCentred) {
    Viewport v = viewport(12, {10, 20}, {400, 300});
    v.resize({600, 250});
    EXPECT_EQ(v.origin, QPointF(110, -5));
    EXPECT_EQ(v.size, QSizeF(600, 250));
}

// An axis is recentred only when the cell would touch the margin, and then the cell's middle goes
// to the view centre. For example, cell 19 spans 190–200 and gets x origin 100 - 19.5 × 10 = -95,
// while cell 18 still leaves one clear cell and keeps origin 0.
TEST(ViewportTest, KeepInViewRecentresOnlyTheAxisThatNearsAnEdge) {
    struct Case {
        const char* name;
        Cell cell;
        QPointF origin;
    };
    // 10 points per cell in a 200 × 100 view: the margin is one cell.
    const Case cases[] = {
        {"well inside", {5, 5}, {0, 0}},
        {"last column before the margin", {18, 4}, {0, 0}},
        {"into the right margin", {19, 4}, {-95, 0}},
        {"into the left margin", {0, 4}, {95, 0}},
        {"into the bottom margin", {5, 9}, {0, -45}},
        {"both axes", {-1, -1}, {105, 55}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Viewport v = viewport(10, {0, 0}, {200, 100});
        v.keepInView(c.cell);
        EXPECT_EQ(v.origin, c.origin);
    }
}

// An empty board, or a false second argument, frames the 160 × 100 grid. Otherwise the live cells'
// box grows by 8 on each side. For example, x from 0 to 200 and y from -3 to 40 become {-8, -11,
// 208, 48}.
TEST(FitBoxTest, FramesLiveCellsWithAMarginOrElseTheGrid) {
    LifeEngine engine;
    EXPECT_EQ(fitBox(engine, true), (CellBox{0, 0, 159, 99})) << "an empty board frames the grid";
    engine.set(0, 0, true);
    EXPECT_EQ(fitBox(engine, true), (CellBox{-8, -8, 8, 8}));
    engine.set(200, -3, true);  // beyond the grid
    engine.set(12, 40, true);
    EXPECT_EQ(fitBox(engine, true), (CellBox{-8, -11, 208, 48}));
    EXPECT_EQ(fitBox(engine, false), (CellBox{0, 0, 159, 99}));
}

// One cell per step along the longer axis, with the other coordinate rounded half away from zero.
// For example, for a rise of 3 over 10, step 5 gives 1.5 → 2. When start and end are the same, the
// list holds that cell twice.
TEST(StrokeLineTest, AFastDragLeavesAContinuousLine) {
    const std::vector<Cell> expected{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2},
                                     {6, 2}, {7, 2}, {8, 2}, {9, 3}, {10, 3}};
    EXPECT_EQ(paintLine({0, 0}, {10, 3}), expected);
    EXPECT_EQ(selectLine({0, 0}, {10, 3}), expected);
    EXPECT_EQ(paintLine({4, -2}, {4, -2}), (std::vector<Cell>{{4, -2}, {4, -2}}));
    EXPECT_EQ(paintLine({0, 0}, {-2, -5}).back(), (Cell{-2, -5}));
    EXPECT_EQ(paintLine({0, 0}, {-3, 1})[1], (Cell{-1, 0})) << "-1/3 rounds to 0";
    EXPECT_EQ(paintLine({0, 0}, {-4, -2})[1], (Cell{-1, -1})) << "-0.5 rounds away from zero";
}

TEST(StrokeLineTest, PaintAndSelectRoundDifferentlyBesideAHalf) {
    // Step 15 of 22 with a rise of 11: 15 / 22 × 11 is just below 7.5, 11 × 15 / 22 is 7.5.
    EXPECT_EQ(paintLine({0, 0}, {22, 11})[15], (Cell{15, 7}));
    // selectLine multiplies before dividing, so it reaches exactly 7.5 and rounds away from zero
    // to 8.
    EXPECT_EQ(selectLine({0, 0}, {22, 11})[15], (Cell{15, 8}));
}

}  // namespace
