// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/Animation.h"

#include <gif_lib.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>

#include "picture/CellPicture.h"
#include "storage/FileIO.h"

namespace diveved::picture {

namespace {

// GIF delays count hundredths of a second; frameDelay keeps every delay between this and
// longestDelay.
constexpr int shortestDelay = 2;
// The largest value the 16-bit delay field of a GIF holds.
constexpr int longestDelay = 65535;
// Once this many bytes are pending, putBytes writes them, so the file gets a few large writes.
constexpr qsizetype flushSize = 1 << 20;  // giflib hands over a block of 255 bytes at a time
constexpr int colorBits = 8;              // the colour resolution the screen claims
constexpr int mapSize = 4;                // a GIF colour map has a power of two entries

// Collects what giflib writes and passes it on to the file in large pieces.
struct GifSink {
    int fd = -1;
    QByteArray pending;
    // Once set, every later flush fails without writing, so the first write's errno is the one
    // reported.
    int error = 0;  // errno of the write that failed

    bool flush() {
        if (error != 0) return false;
        if (!storage::writeAll(fd, pending.constData(), pending.size())) {
            error = errno;
            return false;
        }
        pending.clear();
        return true;
    }
};

// giflib's output callback: returning 0 instead of length makes the giflib call in progress fail,
// and gifFailure then finds sink->error set.
int putBytes(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* sink = static_cast<GifSink*>(gif->UserData);
    sink->pending.append(reinterpret_cast<const char*>(bytes), length);
    if (sink->pending.size() >= flushSize && !sink->flush()) return 0;
    return length;
}

// Closes the handle when a failure returns early; the close's own error is ignored there.
struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

// Opens the GIF stream: the screen with the picture's colours, and an endless loop.
bool beginGif(GifFileType* gif, const QImage& frame) {
    const QList<QRgb> table = frame.colorTable();
    // Entries beyond the picture's colour table stay black.
    GifColorType colors[mapSize] = {};
    for (qsizetype i = 0; i < table.size(); ++i) {
        colors[i] = {GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])),
                     GifByteType(qBlue(table[i]))};
    }
    ColorMapObject* map = GifMakeMapObject(mapSize, colors);
    if (!map) return false;
    // Marks the stream as GIF89, which carries the extension blocks written below and in putFrame.
    EGifSetGifVersion(gif, true);
    const bool screen = EGifPutScreenDesc(gif, frame.width(), frame.height(), colorBits,
                                          backgroundIndex, map) == GIF_OK;
    GifFreeMapObject(map);
    // The 11 bytes of the identifier; the string's terminating zero is not written.
    static const GifByteType application[] = "NETSCAPE2.0";
    // Sub-block 1, then a loop count of 0 in little-endian order, which means loop forever.
    static const GifByteType loopForever[] = {1, 0, 0};
    return screen && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, application) == GIF_OK &&
           EGifPutExtensionBlock(gif, 3, loopForever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

// Each frame covers the whole screen at (0, 0) and uses the screen's colour map, so the frame must
// hold one palette index per byte.
bool putFrame(GifFileType* gif, QImage& frame, int delay) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_OK ||
        EGifPutImageDesc(gif, 0, 0, frame.width(), frame.height(), false, nullptr) != GIF_OK)
        return false;
    uchar* pixels = frame.bits();
    for (int y = 0; y < frame.height(); ++y) {
        // Rows are read by bytesPerLine because QImage pads each row: a 10-pixel row takes 12
        // bytes, of which only the first 10 are written.
        if (EGifPutLine(gif, pixels + y * frame.bytesPerLine(), frame.width()) != GIF_OK)
            return false;
    }
    return true;
}

// The failure of a GIF call: the file's own error when a write failed, else giflib's.
storage::LifeError gifFailure(const GifSink& sink, int gifError) {
    // A failed write reaches giflib only as a general write error, so the file's errno is
    // preferred.
    if (sink.error != 0) return storage::LifeError::system(sink.error);
    const char* text = GifErrorString(gifError);
    if (text) return storage::LifeError::file(storage::UserText::verbatim(text));
    return storage::LifeError::file(
        TRANSLATABLE("LifeError", "The animation could not be written."));
}

}  // namespace

// The delay is 100 / rate, rounded and clamped: 30 per second gives 3, 100 per second gives 1,
// raised to 2. The negated test also sends NaN to the longest delay.
int frameDelay(double generationsPerSecond) {
    if (!(generationsPerSecond > 0)) return longestDelay;
    return int(std::clamp(std::lround(100.0 / generationsPerSecond), long(shortestDelay),
                          long(longestDelay)));
}

// The union of the live cells' bounds over all frames, frame 0 being the board as given: a reach
// of x 0, width 5 and a frame with x 3, width 4 give right 7, so x 0 and width 7. It is empty when
// cancelled or when no frame has a live cell.
std::optional<engine::CellRegion> reachBounds(engine::LifeEngine board, int64_t frames,
                                              AnimationControl& control) {
    std::optional<engine::CellRegion> reach;
    for (int64_t frame = 0; frame < frames; ++frame) {
        if (control.cancelled) return std::nullopt;
        if (frame > 0) board.stepCells();
        if (const auto live = liveBounds(board)) {
            if (!reach) {
                reach = live;
            } else {
                const int64_t right = std::max(reach->x + reach->width, live->x + live->width);
                const int64_t bottom = std::max(reach->y + reach->height, live->y + live->height);
                reach->x = std::min(reach->x, live->x);
                reach->y = std::min(reach->y, live->y);
                reach->width = right - reach->x;
                reach->height = bottom - reach->y;
            }
        }
        ++control.frames;
    }
    return reach;
}

AnimationResult writeAnimation(const QString& path, engine::LifeEngine board,
                               const Animation& animation, AnimationControl& control) {
    QImage frame = drawCells(board, animation.region, animation.style);
    bool cancelled = false;
    const auto failure = storage::replaceFileWith(
        path,
        [&](int fd) -> std::optional<storage::LifeError> {
            // Declared before gif, so it outlives the handle, whose close may still write through
            // putBytes.
            GifSink sink{fd, {}, 0};
            int error = 0;
            GifFile gif(EGifOpen(&sink, putBytes, &error));
            if (!gif) return gifFailure(sink, error);
            if (!beginGif(gif.get(), frame)) return gifFailure(sink, gif->Error);
            for (int64_t index = 0; index < animation.frames; ++index) {
                if (control.cancelled) {
                    // Any error discards the file; the result then says cancelled instead.
                    cancelled = true;
                    return storage::LifeError::file(
                        TRANSLATABLE("LifeError", "The animation was cancelled."));
                }
                if (index > 0) {
                    board.stepCells();
                    redrawCells(frame, board, animation.region, animation.style);
                }
                if (!putFrame(gif.get(), frame, animation.delay))
                    return gifFailure(sink, gif->Error);
                ++control.frames;
            }
            // Closing writes the trailer; the handle is gone whatever it returns.
            if (EGifCloseFile(gif.release(), &error) != GIF_OK) return gifFailure(sink, error);
            // Writes whatever the close left pending, trailer included.
            if (!sink.flush()) return storage::LifeError::system(sink.error);
            return std::nullopt;
        },
        storage::Sync::toDisk);
    // Checked before failure, since cancelling returned an error only to discard the file.
    if (cancelled) return {AnimationEnd::cancelled, std::nullopt};
    if (failure) return {AnimationEnd::failed, failure};
    return {};
}

}  // namespace diveved::picture
