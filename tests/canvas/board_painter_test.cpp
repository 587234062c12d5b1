// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <functional>

#include "canvas/BoardPainter.h"

using namespace diveved::engine;
using namespace diveved::canvas;

namespace {

// Every layer has its own distinct colour, so a probed pixel shows which layer painted it last.
const BoardColors colors{
    .background = QColor(10, 20, 30),
    .alive = QColor(200, 0, 0),
    .muted = QColor(0, 200, 0),
    .grid = QColor(0, 0, 200),
    .cursor = QColor(255, 255, 0),
    .selection = QColor(255, 0, 255),
    .preview = QColor(0, 255, 255),
};

// Mixes each channel linearly and rounds. For example, grid (0,0,200) over background (10,20,30)
// at 0.5 gives (5,10,115).
QColor blend(QColor over, QColor under, double opacity) {
    const auto mix = [opacity](int a, int b) {
        return static_cast<int>(std::lround(a * opacity + b * (1 - opacity)));
    };
    return QColor(mix(over.red(), under.red()), mix(over.green(), under.green()),
                  mix(over.blue(), under.blue()));
}

// Grid lines are half a point wide: one device pixel at half strength on a plain screen.
const QColor gridLine = blend(colors.grid, colors.background, 0.5);

// Renders a 200 × 150 view of `engine` at 10 points per cell with cell (0, 0) in the corner.
struct Render {
    LifeEngine engine;
    Viewport viewport;
    bool grid = true;
    // When set, the rows are passed to the painter as a pending pattern preview. When empty, the
    // painter gets nullptr.
    std::optional<std::vector<std::string>> pending;
    Cell pointer{0, 0};
    bool keyboardCursor = false;
    // The device pixels per point. At 2, the image below is 400 × 300 pixels, while painting still
    // works in the 200 × 150 point space.
    qreal pixelRatio = 1.0;

    Render() {
        viewport.scale = 10;
        viewport.size = {200, 150};
    }

    QImage image() const {
        QImage image((viewport.size * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(pixelRatio);
        // The image is filled white, so any pixel the painter leaves untouched would fail a
        // background probe.
        image.fill(Qt::white);
        QPainter painter(&image);
        paintBoard(painter, {engine, viewport, colors, grid, pending ? &*pending : nullptr, pointer,
                             keyboardCursor});
        return image;
    }
};

struct Probe {
    const char* name;
    QPoint pixel;
    QColor color;
};

// Each channel may be off by 3, to allow for rounding in antialiasing and blending.
void expectPixels(const QImage& image, std::initializer_list<Probe> probes) {
    for (const auto& p : probes) {
        SCOPED_TRACE(p.name);
        const QColor actual = image.pixelColor(p.pixel);
        EXPECT_NEAR(actual.red(), p.color.red(), 3);
        EXPECT_NEAR(actual.green(), p.color.green(), 3);
        EXPECT_NEAR(actual.blue(), p.color.blue(), 3);
    }
}

// At 10 points per cell, cell (x, y) covers pixels 10x to 10x+10. Live cell (2,3) is 20–30 by
// 30–40, inset to 21–29, with pixel 29 already background. Selected cells (4,3) and (5,5) get
// selection at 0.3 opacity. The cursor at (15,2) is outlined at x=151 and stays background inside.
TEST(BoardPainterTest, EachLayerPaintsItsColourOverTheOnesBelow) {
    Render r;
    r.engine.set(2, 3, true);
    r.engine.set(4, 3, true);
    r.engine.select(4, 3);
    r.engine.select(5, 5);
    r.pending = std::vector<std::string>{"O.O", "", "OO"};
    // The 3 × 3 pattern then covers pixels 100–130 by 80–110. Row 0 "O.O" fills (10,8) and leaves
    // (11,8) dead, and the outline runs along x=100 even beside the empty middle row.
    r.pointer = {11, 9};  // the 3 × 3 pattern's corner is (10, 8)
    r.keyboardCursor = true;
    r.engine.cursorX = 15;
    r.engine.cursorY = 2;
    expectPixels(
        r.image(),
        {
            {"background", {75, 15}, colors.background},
            {"grid line between dead cells", {70, 15}, gridLine},
            {"live cell", {25, 35}, colors.alive},
            {"live cell inset by one point", {21, 31}, colors.alive},
            {"gap between the inset and the next line", {29, 35}, colors.background},
            {"selection over a live cell", {45, 35}, blend(colors.selection, colors.alive, 0.3)},
            {"selection over a dead cell",
             {55, 55},
             blend(colors.selection, colors.background, 0.3)},
            {"preview cell", {105, 85}, blend(colors.preview, colors.background, 0.65)},
            {"dead character of the preview", {115, 85}, colors.background},
            {"preview outline", {100, 95}, colors.preview},
            {"cursor outline", {151, 25}, colors.cursor},
            {"inside the cursor", {155, 25}, colors.background},
        });
}

// The grid is drawn only when the switch is on and the scale is at least 5 points per cell.
TEST(BoardPainterTest, GridFollowsTheSwitchAndTheScale) {
    struct Case {
        const char* name;
        double scale;
        bool grid;
        QColor line;
    };
    const Case cases[] = {
        {"on", 10, true, gridLine},
        {"off", 10, false, colors.background},
        {"at 5 points per cell", 5, true, gridLine},
        {"below 5 points per cell", 4.9, true, colors.background},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Render r;
        r.viewport.scale = c.scale;
        r.grid = c.grid;
        // For example, at scale 4.9 the probe is at x=49.
        const int lineX = static_cast<int>(c.scale * 10);  // the line left of column 10
        expectPixels(r.image(), {{"line", {lineX, 3}, c.line}});
    }
}

// Below 6 points per cell, live neighbours are drawn touching. From 6 on, each is inset, leaving
// background between them.
TEST(BoardPainterTest, CellsAreInsetFromSixPointsPerCell) {
    struct Case {
        const char* name;
        double scale;
        QColor between;  // on the shared edge of two live neighbours
    };
    const Case cases[] = {{"touching at 5.9", 5.9, colors.alive},
                          {"separated at 6", 6, colors.background}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Render r;
        r.viewport.scale = c.scale;
        r.grid = false;
        r.engine.set(3, 1, true);
        r.engine.set(4, 1, true);
        // At 6 this gives x=24 and y=9. At 5.9, lround(23.6) also gives x=24, and y=int(8.85)=8.
        const int edge = static_cast<int>(std::lround(c.scale * 4));
        expectPixels(r.image(),
                     {{"shared edge", {edge, static_cast<int>(c.scale * 1.5)}, c.between}});
    }
}

// With origin (0.6,0.2), the 80 × 60 filled cells cover at least pixels 1–179 by 1–134, the area
// checked below. At 2.3 points there are neither grid lines nor insets, so every pixel there must
// be alive.
TEST(BoardPainterTest, SmallScalesLeaveNoGapsAtFractionalPositions) {
    Render r;
    r.viewport.scale = 2.3;
    r.viewport.origin = {0.6, 0.2};
    for (int64_t x = 0; x < 80; ++x)
        for (int64_t y = 0; y < 60; ++y) r.engine.set(x, y, true);
    const QImage image = r.image();
    int background = 0;
    for (int x = 1; x < 180; ++x)
        for (int y = 1; y < 135; ++y) background += image.pixelColor(x, y) != colors.alive;
    EXPECT_EQ(background, 0);
}

// A 15 × 10 bordered board spans 150 × 100 points, so its right edge is at x=150 and its bottom
// edge at y=100. Pixel (165,25) lies in the ignored cell (16,2), and x=160 is where column 16's
// line would be.
TEST(BoardPainterTest, BorderedBoardClipsTheGridAndOutlinesItsEdge) {
    for (const bool grid : {true, false}) {
        SCOPED_TRACE(grid ? "grid on" : "grid off");
        Render r;
        r.grid = grid;
        r.engine.configureBorders(true, 15, 10);
        r.engine.set(16, 2, true);  // beyond the board: ignored
        expectPixels(r.image(),
                     {
                         {"edge", {150, 50}, colors.muted},
                         {"bottom edge", {50, 100}, colors.muted},
                         {"no grid beyond the board", {160, 50}, colors.background},
                         {"no cells beyond the board", {165, 25}, colors.background},
                         {"grid inside the board", {50, 55}, grid ? gridLine : colors.background},
                     });
    }
}

// At ratio 2, cell (2,3) covers device pixels 40–60 by 60–80. Its line fills pixel 40 at full grid
// colour, 41 is a gap, the one-point inset starts the cell at 42, and it ends at 57.
TEST(BoardPainterTest, HighDensityScreensGetCrispDevicePixelLines) {
    Render r;
    r.pixelRatio = 2;
    r.engine.set(2, 3, true);
    expectPixels(r.image(), {
                                {"grid line is one full device pixel", {40, 70}, colors.grid},
                                {"next device pixel", {41, 70}, colors.background},
                                {"inset of one point is two device pixels", {42, 70}, colors.alive},
                                {"last pixel of the cell", {57, 77}, colors.alive},
                                {"gap before the next line", {58, 70}, colors.background},
                            });
}

}  // namespace
