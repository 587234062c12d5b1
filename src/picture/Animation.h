// SPDX-License-Identifier: GPL-3.0-or-later
// An animation of the board's next generations, written as an animated GIF with giflib.
// It is made on a copy of the board, so the board itself never advances, and it runs on
// a worker thread: the caller keeps an AnimationControl to follow and cancel it. The
// file is replaced in one step when the last frame is written; a cancelled or failed
// animation leaves the old file, or none, and no partial file behind.
#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <optional>

#include "engine/Cell.h"
#include "engine/LifeEngine.h"
#include "picture/PictureStyle.h"
#include "storage/LifeError.h"

namespace diveved::picture {

struct Animation {
    static constexpr int64_t fewestFrames = 1;
    static constexpr int64_t mostFrames = 10000;

    int64_t frames = 100;       // the board as it is, then each next generation
    engine::CellRegion region;  // the same in every frame, so the frame stays put
    PictureStyle style;
    int delay = 50;  // hundredths of a second from one frame to the next
};

// Shared by the caller and the worker that makes the animation.
struct AnimationControl {
    std::atomic<bool> cancelled{false};  // set by the caller; the work stops soon after
    std::atomic<int64_t> frames{0};      // frames made so far, for a progress bar
};

enum class AnimationEnd { written, cancelled, failed };

struct AnimationResult {
    AnimationEnd end = AnimationEnd::written;
    std::optional<storage::LifeError> error;  // why it failed
};

// The delay between frames that shows generations at the run speed `generationsPerSecond`.
// GIF counts in hundredths of a second, and viewers slow down anything under two.
int frameDelay(double generationsPerSecond);

// The region that holds the live cells of every frame of an animation of `frames`
// frames, so that a moving pattern stays in the picture; none when no frame has a live
// cell, or when cancelled. Counts its frames in `control`.
std::optional<engine::CellRegion> reachBounds(engine::LifeEngine board, int64_t frames,
                                              AnimationControl& control);

// Writes the animation of `board` to `path`. The region must be one that
// pictureRefusal() accepts.
AnimationResult writeAnimation(const QString& path, engine::LifeEngine board,
                               const Animation& animation, AnimationControl& control);

}  // namespace diveved::picture
