// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of large boards: the whole live region of a million cells as a PNG at one
// pixel per cell, and an animation of 100 generations of a 512 × 512 board.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "picture/Animation.h"
#include "picture/CellPicture.h"
#include "picture/PngFile.h"

using namespace diveved::engine;
using namespace diveved::picture;

namespace {

// Random cells at 25 % over `width` × `height`, from cell (0, 0).
LifeEngine soup(bool borders, int64_t width, int64_t height) {
    LifeEngine board;
    board.configureBorders(borders, borders ? width : 160, borders ? height : 100);
    std::mt19937_64 random(3);
    std::bernoulli_distribution alive(0.25);
    for (int64_t y = 0; y < height; ++y) {
        for (int64_t x = 0; x < width; ++x) {
            if (alive(random)) board.set(x, y, true);
        }
    }
    return board;
}

// About 1,000,000 live cells on the infinite canvas, most of them beyond its grid.
const LifeEngine& million() {
    static const LifeEngine board = soup(false, 2000, 2000);
    return board;
}

const PictureStyle style{1, false, qRgb(9, 17, 17), qRgb(115, 232, 176), qRgb(115, 232, 176)};

void drawLiveRegion(benchmark::State& state) {
    for (auto _ : state) {
        QImage image = drawCells(million(), *liveBounds(million()), style);
        benchmark::DoNotOptimize(image);
    }
    state.counters["cells"] = double(million().population());
}
BENCHMARK(drawLiveRegion)->Unit(benchmark::kMillisecond);

void exportLiveRegionAsPng(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("million.png"));
    for (auto _ : state) {
        const auto failure = writePng(path, drawCells(million(), *liveBounds(million()), style));
        if (failure) state.SkipWithError(failure->description().c_str());
    }
    state.counters["bytes"] = double(QFile(path).size());
}
BENCHMARK(exportLiveRegionAsPng)->Unit(benchmark::kMillisecond);

void exportAnimation(benchmark::State& state) {
    const LifeEngine board = soup(true, 512, 512);
    Animation animation;
    animation.frames = 100;
    animation.region = {0, 0, 512, 512};
    animation.style = style;
    animation.style.cellSize = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("soup.gif"));
    for (auto _ : state) {
        AnimationControl control;
        const AnimationResult result = writeAnimation(path, board, animation, control);
        if (result.error) state.SkipWithError(result.error->description().c_str());
    }
    state.counters["bytes"] = double(QFile(path).size());
}
BENCHMARK(exportAnimation)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
