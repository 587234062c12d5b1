// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "app/Palette.h"
#include "picture/CellPicture.h"
#include "picture/PngFile.h"

using namespace diveved::engine;
using namespace diveved::app;
using namespace diveved::picture;

namespace {

// Turns a palette colour entry into an opaque QRgb for comparison with image pixels.
QRgb rgb(const QString& entry) {
    const Rgb color = rgbColor(entry);
    return qRgb(color.r, color.g, color.b);
}

// PictureStyle's members in order: cell size, grid lines, then the background, alive and grid
// colours.
PictureStyle themeStyle(Theme theme, int cellSize, bool gridLines) {
    const Palette palette = Palette::of(theme);
    return {cellSize, gridLines, rgb(palette.background), rgb(palette.alive), rgb(palette.grid)};
}

// A 5 × 5 board with an R-pentomino-like mark that tells rows and columns apart.
LifeEngine fiveByFive() {
    LifeEngine board;
    // A bordered 5 × 5 board whose cells are not symmetric, so a swapped axis or a mirrored
    // picture fails the pixel checks.
    board.configureBorders(true, 5, 5);
    for (auto [x, y] : {std::pair{1, 0}, {2, 0}, {0, 1}, {1, 1}, {1, 2}, {4, 4}})
        board.set(x, y, true);
    return board;
}

// Round-trips through a real PNG file; conversion to RGB32 makes pixel() return plain colours
// whatever format the file was read in. QImage reads the file here, before the temporary directory
// is removed on return.
QImage writtenAndRead(const QImage& image) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("board.png"));
    EXPECT_EQ(writePng(path, image), std::nullopt);
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST(CellPicture, PngPixelsAreTheThemeColoursOfEachCell) {
    const LifeEngine board = fiveByFive();
    // Four pixels per cell and no grid give 20 × 20, with pixel (x, y) showing cell (x / 4, y /
    // 4).
    for (const Theme theme : allThemes) {
        const PictureStyle style = themeStyle(theme, 4, false);
        const QImage png = writtenAndRead(drawCells(board, {0, 0, 5, 5}, style));
        ASSERT_EQ(png.size(), QSize(20, 20));
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const QRgb expected = board.alive(x / 4, y / 4) ? style.alive : style.background;
                ASSERT_EQ(png.pixel(x, y), expected)
                    << themeName(theme).toStdString() << " pixel " << x << "," << y;
            }
        }
    }
}

TEST(CellPicture, GridLinesRunBetweenCellsAtHalfStrength) {
    const LifeEngine board = fiveByFive();
    const PictureStyle style = themeStyle(Theme::light, 6, true);
    const QImage png = writtenAndRead(drawCells(board, {0, 0, 5, 5}, style));
    ASSERT_EQ(png.size(), QSize(31, 31));   // five cells of six pixels and the closing line
    const QRgb line = qRgb(128, 128, 128);  // black lines over white, at half strength
    for (int y = 0; y < 31; ++y) {
        for (int x = 0; x < 31; ++x) {
            // Lines sit on every multiple of six from 0 to 30, so a cell's interior starts one
            // pixel past its line.
            const bool onLine = x % 6 == 0 || y % 6 == 0;
            const QRgb expected = onLine                      ? line
                                  : board.alive(x / 6, y / 6) ? style.alive
                                                              : style.background;
            ASSERT_EQ(png.pixel(x, y), expected) << "pixel " << x << "," << y;
        }
    }
    // Below five pixels a cell has no room for its line, as on the board.
    EXPECT_EQ(drawCells(board, {0, 0, 5, 5}, themeStyle(Theme::light, 4, true)).size(),
              QSize(20, 20));
}

TEST(CellPicture, ShowsOnlyTheRegionWhereverItsCellsLie) {
    LifeEngine board;  // infinite: cells far beyond the grid lie in the sparse set
    board.configureBorders(false, 40, 40);
    for (auto [x, y] : {std::pair{-1000, -7}, {-998, -7}, {5, 5}, {70000, 9}})
        board.set(x, y, true);
    const PictureStyle style = themeStyle(Theme::dark, 1, false);
    // The region starts at x -1000, y -7 and is 3 × 1 cells: alive, dead, alive.
    const QImage image = drawCells(board, {-1000, -7, 3, 1}, style);
    ASSERT_EQ(image.size(), QSize(3, 1));
    // drawCells yields an indexed image, so pixels are compared by palette index.
    EXPECT_EQ(image.pixelIndex(0, 0), aliveIndex);
    EXPECT_EQ(image.pixelIndex(1, 0), backgroundIndex);
    EXPECT_EQ(image.pixelIndex(2, 0), aliveIndex);

    // x runs from -1000 to 70000 and y from -7 to 9, giving width 71001 and height 17.
    EXPECT_EQ(liveBounds(board), (CellRegion{-1000, -7, 71001, 17}));
    EXPECT_EQ(liveBounds(LifeEngine{}), std::nullopt);
    board.select(5, 5);
    board.select(-1000, -7);
    // The selected cells span -1000..5 and -7..5, so the box is 1006 by 13.
    EXPECT_EQ(selectionBounds(board), (CellRegion{-1000, -7, 1006, 13}));
}

// The side limit is 16384 pixels: 16384 cells at size 1 and 512 at size 32 both fit. 1000 cells ×
// 32 is too wide, and 16384 / 1000 rounds down to 16. With grid lines, 2048 × 8 + 1 = 16385
// overflows by the closing line, while 2048 × 7 + 1 = 14337 fits. When even size 1 is too large
// the advice is a smaller region, and zero width has nothing to show.
TEST(CellPicture, RefusesPicturesPastTheSideLimitSuggestingACellSize) {
    const struct {
        CellRegion region;
        int cellSize;
        bool grid;
        const char* advice;  // empty: accepted
    } cases[] = {
        {{0, 0, 16384, 1}, 1, false, ""},
        {{0, 0, 512, 512}, 32, false, ""},
        {{0, 0, 1000, 10}, 32, false, "Choose a cell size of 16 or less."},
        {{0, 0, 10, 2048}, 8, true, "Choose a cell size of 7 or less."},  // the closing line
        {{0, 0, 16385, 1}, 1, false, "choose a smaller region"},
        {{0, 0, 2000000000, 1}, 1, false, "choose a smaller region"},
        {{0, 0, 0, 4}, 1, false, "nothing to show"},
    };
    for (const auto& c : cases) {
        // Only the size and grid are given; the colours take their defaults, which these checks
        // don't look at.
        const PictureStyle style{c.cellSize, c.grid};
        const auto refusal = pictureRefusal(c.region, style);
        if (*c.advice == '\0') {
            EXPECT_EQ(refusal, std::nullopt) << c.region.width;
            continue;
        }
        ASSERT_TRUE(refusal) << c.region.width;
        EXPECT_TRUE(refusal->contains(QLatin1String(c.advice))) << refusal->toStdString();
    }
}

// plain is a regular file, so a path beneath it cannot be created.
TEST(CellPicture, FailedWriteLeavesNothingBehind) {
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QImage image = drawCells(fiveByFive(), {0, 0, 5, 5}, PictureStyle{});
    const auto failure = writePng(dir.filePath(QStringLiteral("plain/board.png")), image);
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->description().empty());
    // After the failure the directory holds only plain, with no partial PNG left.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("plain")});
}
