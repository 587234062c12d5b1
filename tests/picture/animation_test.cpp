// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/Animation.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <thread>

#include "picture/CellPicture.h"

using namespace diveved::engine;
using namespace diveved::picture;

namespace {

// A glider in its usual five-cell shape, heading down and right as y grows, on a board with false
// as the first argument to configureBorders, the form the picture tests use for the infinite
// canvas.
LifeEngine glider() {
    LifeEngine board;
    board.configureBorders(false, 40, 40);
    for (auto [x, y] : {std::pair{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}) board.set(x, y, true);
    return board;
}

// Deleter for unique_ptr, so every exit path, a failed assertion included, closes the decoder; the
// null error pointer discards the close status.
struct GifCloser {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

// Opens the GIF and reads every frame into SavedImages; a failure to open or to read leaves an
// empty pointer, so one ASSERT_TRUE covers both.
std::unique_ptr<GifFileType, GifCloser> decoded(const QString& path) {
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpenFileName(QFile::encodeName(path), &error));
    if (gif && DGifSlurp(gif.get()) != GIF_OK) gif.reset();
    return gif;
}

// Hidden entries are listed too, so a leftover temporary file whose name starts with a dot would
// still show.
QStringList entries(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
}

}  // namespace

// Six by six cells at three pixels each give 18 × 18 pixel frames, and a speed of 4 gives a delay
// of 25 hundredths of a second per frame.
TEST(Animation, FrameKShowsGenerationKOfAGlider) {
    const LifeEngine start = glider();
    Animation animation;
    animation.frames = 9;
    animation.region = {0, 0, 6, 6};
    animation.style.cellSize = 3;
    animation.delay = frameDelay(4.0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("glider.gif"));
    AnimationControl control;
    const AnimationResult result = writeAnimation(path, start, animation, control);
    // The message after << is evaluated only when the assertion fails, which is when an error is
    // expected to be present.
    ASSERT_EQ(result.end, AnimationEnd::written) << result.error->description();
    EXPECT_EQ(control.frames.load(), 9);

    const auto gif = decoded(path);
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->ImageCount, 9);
    EXPECT_EQ(gif->SWidth, 18);
    EXPECT_EQ(gif->SHeight, 18);
    LifeEngine expected = start;
    for (int k = 0; k < gif->ImageCount; ++k) {
        const SavedImage& frame = gif->SavedImages[k];
        ASSERT_EQ(frame.ImageDesc.Width, 18);
        ASSERT_EQ(frame.ImageDesc.Height, 18);
        // Declared in this scope, it hides the AnimationControl of the same name.
        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), k, &control), GIF_OK);
        EXPECT_EQ(control.DelayTime, 25);
        for (int y = 0; y < 18; ++y) {
            for (int x = 0; x < 18; ++x) {
                // RasterBits holds one palette index per pixel, row by row, 18 to a row; pixel (x,
                // y) belongs to cell (x / 3, y / 3).
                const int index = frame.RasterBits[y * 18 + x];
                ASSERT_EQ(index == aliveIndex, expected.alive(x / 3, y / 3))
                    << "frame " << k << " pixel " << x << "," << y;
            }
        }
        // Advanced after the check, so frame k is compared with generation k and frame 0 with the
        // start.
        expected.stepCells();
    }
}

// Nine frames are generations 0 to 8: the glider starts in the box 0..2 and after eight
// generations sits two cells on, at 2..4, so the union is 0..4 both ways, width and height 5.
TEST(Animation, ReachHoldsEveryFrameOfAMovingPattern) {
    AnimationControl control;
    // A glider moves one cell down and right every four generations.
    EXPECT_EQ(reachBounds(glider(), 9, control), (CellRegion{0, 0, 5, 5}));
    EXPECT_EQ(control.frames.load(), 9);
    // An empty board has no live cell to bound, hence nullopt.
    EXPECT_EQ(reachBounds(LifeEngine{}, 3, control), std::nullopt);
}

TEST(Animation, FrameDelayFollowsTheRunSpeed) {
    // The delay is 100 / speed hundredths of a second: 100 / 60 ≈ 1.67 comes out as 2, and speed 0
    // gives 65535, the largest value the 16-bit GIF delay field holds.
    for (auto [speed, delay] : {std::pair{2.0, 50}, {4.0, 25}, {60.0, 2}, {0.5, 200}, {0.0, 65535}})
        EXPECT_EQ(frameDelay(speed), delay) << speed;
}

// The largest frame count over a 400 × 400 region keeps the writer busy long enough for the cancel
// to land mid-run.
TEST(Animation, CancelledOrFailedWritesLeaveNoFile) {
    Animation animation;
    animation.frames = Animation::mostFrames;
    animation.region = {-200, -200, 400, 400};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.gif"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    AnimationControl control;
    // Cancelled in the middle of the frames, from another thread as the window does.
    std::thread canceller([&control] {
        while (control.frames < 3) std::this_thread::yield();
        // Set only after three frames are counted, so cancellation arrives once writing has begun.
        control.cancelled = true;
    });
    const AnimationResult cancelled = writeAnimation(path, glider(), animation, control);
    canceller.join();
    EXPECT_EQ(cancelled.end, AnimationEnd::cancelled);
    EXPECT_LT(control.frames.load(), Animation::mostFrames);
    // Only the old file is left, with no partial or hidden temporary file beside it.
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("run.gif")});
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // The old content survives the cancelled write.
    EXPECT_EQ(old.readAll(), "old");

    AnimationControl fresh;
    // run.gif is a regular file, so a path beneath it cannot be created and the write fails.
    const AnimationResult failed = writeAnimation(
        dir.filePath(QStringLiteral("run.gif/inside.gif")), glider(), animation, fresh);
    EXPECT_EQ(failed.end, AnimationEnd::failed);
    ASSERT_TRUE(failed.error);
    EXPECT_FALSE(failed.error->description().empty());
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("run.gif")});
}
