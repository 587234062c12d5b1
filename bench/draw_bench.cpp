// SPDX-License-Identifier: GPL-3.0-or-later
// A full repaint of the board view in a 1220 × 800 window must fit in one 60 Hz frame
// (16.7 ms), also at the smallest zoom with 100,000 live cells in view; and the live-cell
// chart, repainted on every generation of a run, must take a small part of that frame.
// The overview's map of a million cells, rebuilt at most five times a second while they
// change, must take a small part of a frame too.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <random>

#include "canvas/BoardPainter.h"
#include "canvas/OverviewMap.h"
#include "engine/RegionCells.h"
#include "ui/PopulationGraph.h"

using namespace diveved::engine;
using namespace diveved::app;
using namespace diveved::canvas;
using namespace diveved::ui;

namespace {

const BoardColors colors{QColor("#091111"), QColor("#73E8B0"), QColor("#8C9F98"), QColor("#73E8B0"),
                         QColor("#8AB4FF"), QColor("#F5A623"), QColor("#A2F2CF")};

// An infinite canvas with `count` live cells spread at random over what the view shows,
// most of them beyond the grid, and a selected block.
LifeEngine scatteredBoard(const Viewport& viewport, int64_t count) {
    const CellRegion region = viewport.visibleRegion();
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int64_t> column(region.x, region.x + region.width - 1);
    std::uniform_int_distribution<int64_t> row(region.y, region.y + region.height - 1);
    LifeEngine engine;
    while (engine.population() < count) engine.set(column(random), row(random), true);
    for (int64_t x = 10; x < 60; ++x)
        for (int64_t y = 10; y < 60; ++y) engine.select(x, y);
    return engine;
}

void BM_FullRepaint(benchmark::State& state) {
    Viewport viewport;
    viewport.scale = static_cast<double>(state.range(0));
    viewport.size = {1220, 800};
    const LifeEngine engine = scatteredBoard(viewport, state.range(1));
    QImage frame(1220, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&frame);
        paintBoard(painter, {engine, viewport, colors, true, nullptr, {0, 0}, true});
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["live"] = static_cast<double>(engine.population());
}
// Smallest zoom with 100,000 live cells in view; and 6 points per cell (grid and inset
// cells) with 40 % of the view alive.
BENCHMARK(BM_FullRepaint)->Args({2, 100000})->Args({6, 10800})->Unit(benchmark::kMillisecond);

// The reference: the same live cells filled one QPainter rectangle at a time.
void BM_RectanglePerCell(benchmark::State& state) {
    Viewport viewport;
    viewport.scale = static_cast<double>(state.range(0));
    viewport.size = {1220, 800};
    const LifeEngine engine = scatteredBoard(viewport, state.range(1));
    const CellRegion region = viewport.visibleRegion();
    QImage frame(1220, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&frame);
        painter.fillRect(frame.rect(), colors.background);
        forEachCellIn(engine.cells, engine.outside, region, [&](int64_t x, int64_t y) {
            painter.fillRect(viewport.cellRect({x, y}), colors.alive);
        });
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_RectanglePerCell)->Args({2, 100000})->Unit(benchmark::kMillisecond);

// The chart as a 1220 × 800 window shows it, with a full record of 2,048 generations of
// a busy soup: the repaint that every generation of a long run asks for.
void BM_FullChartRepaint(benchmark::State& state) {
    // Text needs the fonts of a GUI application; no display is needed.
    static int argc = 3;
    static char name[] = "draw_bench";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    static QGuiApplication application(argc, argv);
    std::mt19937_64 random(11);
    std::uniform_int_distribution<int64_t> swing(-400, 400);
    std::vector<int64_t> series(2048);
    int64_t population = 60000;
    for (int64_t& value : series)
        value = population = std::max<int64_t>(population + swing(random), 0);
    const Palette palette = Palette::of(Theme::dark);
    const QSize size(936, 89);
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&frame);
        paintPopulationGraph(painter, size, series, palette);
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_FullChartRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

// A million live cells, a quarter of an area `range(0)` cells wide and as high, or spread
// thinly over a square a million times wider.
void BM_OverviewMap(benchmark::State& state) {
    const int64_t side = state.range(0);
    std::mt19937_64 random(11);
    std::uniform_int_distribution<int64_t> coordinate(-side / 2, side / 2);
    LifeEngine engine;
    while (engine.population() < 1000000) engine.set(coordinate(random), coordinate(random), true);
    for (auto _ : state) benchmark::DoNotOptimize(OverviewMap::of(engine));
    state.counters["live"] = static_cast<double>(engine.population());
}
BENCHMARK(BM_OverviewMap)->Arg(2000)->Arg(2000000000)->Unit(benchmark::kMillisecond);
