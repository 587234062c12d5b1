// SPDX-License-Identifier: GPL-3.0-or-later
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <sstream>

#include "app/Palette.h"
#include "cli/CommandLine.h"
#include "cli/PictureCommand.h"
#include "storage/FileIO.h"
#include "storage/LifeDocument.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;
using namespace diveved::cli;

namespace {

struct Outcome {
    int status = 0;
    std::string err;
};

// Runs one command line with runPictureCommand as the handler and captures both streams. Every
// picture command is expected to print nothing on standard output, and that is checked on each
// call, so only the exit status and the error text come back.
Outcome runCli(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int status = runCommandLine(arguments, out, err, runPictureCommand);
    EXPECT_TRUE(out.str().empty());
    return {status, err.str()};
}

// Takes a pointer-to-member that names one colour of Palette and reads it from the dark theme. It
// converts that colour through rgbColor and packs it as a QRgb, so it can be compared directly
// with QImage::pixel.
QRgb darkColor(QString Palette::*entry) {
    const Rgb color = rgbColor(Palette::of(Theme::dark).*entry);
    return qRgb(color.r, color.g, color.b);
}

class PictureCommandTest : public ::testing::Test {
protected:
    // Writes the bytes under the temporary directory with writeFileAtomically, which must return
    // nullopt. It returns the full path as a std::string, ready to pass as a CLI argument.
    std::string save(const std::string& name, const std::string& bytes) {
        const QString path = dir.filePath(QString::fromStdString(name));
        EXPECT_EQ(writeFileAtomically(path, QByteArray::fromStdString(bytes)), std::nullopt);
        return path.toStdString();
    }
    // Only builds a path inside the temporary directory and creates nothing, so it suits output
    // files that the command may or may not write.
    std::string path(const std::string& name) const {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }
    // Lists every entry, hidden ones included, so a stray temporary file left by a refused write
    // would also show up when two listings are compared.
    QStringList entries() const {
        return QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    }

    // A finite 7 × 6 board with a horizontal blinker in row 3.
    std::string blinker() {
        LifeEngine engine;
        engine.configureBorders(true, 7, 6);
        // Sets cells (2, 3), (3, 3) and (4, 3).
        for (int64_t x = 2; x < 5; ++x) engine.set(x, 3, true);
        return save("blinker.life.json", document(engine));
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(PictureCommandTest, ImageShowsAFiniteBoardWholeInTheDefaultTheme) {
    const std::string file = blinker();
    // With --cell 2 each cell becomes a 2 × 2 block of pixels, so the 7 × 6 board gives a 14 × 12
    // image.
    const Outcome outcome = runCli({"image", file, path("blinker.png"), "--cell", "2"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // The image is converted to RGB32 so that pixel() returns opaque values comparable with qRgb,
    // whatever format the file was stored in.
    const QImage image =
        QImage(QString::fromStdString(path("blinker.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(14, 12));
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 14; ++x) {
            // Pixel (x, y) belongs to cell (x / 2, y / 2). For example, pixel (9, 7) maps to cell
            // (4, 3), which is alive; pixel (10, 7) maps to cell (5, 3), which is background.
            const bool alive = y / 2 == 3 && x / 2 >= 2 && x / 2 < 5;
            ASSERT_EQ(image.pixel(x, y), darkColor(alive ? &Palette::alive : &Palette::background))
                << x << "," << y;
        }
    }
    // With --grid and 5-pixel cells, the expected size is one pixel more than cells × 5 on each
    // axis: 7 × 5 + 1 = 36 and 6 × 5 + 1 = 31.
    ASSERT_EQ(runCli({"image", file, path("grid.png"), "--grid", "--cell", "5"}).status, 0);
    EXPECT_EQ(QImage(QString::fromStdString(path("grid.png"))).size(), QSize(36, 31));
}

TEST_F(PictureCommandTest, GifFollowsAGliderAcrossTheInfiniteCanvas) {
    // A 3 × 3 glider in RLE. The header gives its size, and each row ends at '$' or '!'.
    const std::string file = save("glider.rle", "x = 3, y = 3\nbo$2bo$3o!\n");
    const Outcome outcome =
        runCli({"gif", file, path("glider.gif"), "--generations", "9", "--cell", "1"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    int error = 0;
    // DGifOpenFileName returns null and sets error on failure. DGifSlurp then reads every frame
    // into gif->SavedImages.
    GifFileType* gif = DGifOpenFileName(path("glider.gif").c_str(), &error);
    ASSERT_TRUE(gif);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    // With --generations 9 the file holds exactly nine frames.
    EXPECT_EQ(gif->ImageCount, 9);
    // Every frame holds the glider's whole way: two cells down and right of where it began.
    EXPECT_EQ(gif->SWidth, 5);
    EXPECT_EQ(gif->SHeight, 5);
    DGifCloseFile(gif, &error);
}

// Each case must fail with status 2, name its cause in the error text, and leave the directory
// unchanged.
TEST_F(PictureCommandTest, RefusalsExitWithTwoAndWriteNothing) {
    LifeEngine wide;
    // At 512 columns, a 32-pixel cell already makes the image 16384 pixels wide before the grid
    // lines. Cell size 32 itself passes argument parsing, so this refusal comes from the board,
    // not from the usage check.
    wide.configureBorders(true, 512, 5);
    wide.set(0, 0, true);
    const std::string wideFile = save("wide.life.json", document(wide));
    // A default LifeEngine has no live cells, so this document has nothing to draw.
    const std::string empty = save("empty.life.json", document(LifeEngine{}));
    // Because "plain" is a regular file, the output path "plain/wide.gif" has a file as its parent
    // and cannot be created.
    save("plain", "a plain file");
    // The listing taken here is compared after all runs, so a partially written output or a
    // leftover temporary file would fail the test.
    const QStringList before = entries();
    const struct {
        std::vector<std::string> arguments;
        const char* says;
    } cases[] = {
        {{"image", wideFile, path("wide.png"), "--cell", "32", "--grid"},
         "Choose a cell size of 31 or less."},
        {{"image", empty, path("empty.png")}, "no live cells"},
        {{"image", path("missing.rle"), path("missing.png")}, "missing.rle"},
        {{"gif", wideFile, path("plain/wide.gif"), "--generations", "2"}, "plain/wide.gif"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const Outcome outcome = runCli(c.arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
    }
    EXPECT_EQ(entries(), before);
}

// Each case must exit with 64 and print the usage text. That text starts with the image form even
// when the gif command was misused.
TEST_F(PictureCommandTest, UsageErrorsExitWith64) {
    const std::string file = blinker();
    const std::string out = path("out.png");
    // The cases are, in order: a missing output; an extra positional argument; --cell with no
    // value; cell sizes 0 and 33, just outside the accepted 1..32; a repeated option;
    // --generations given to image; gif without --generations; 0 and 10001, just outside 1..10000;
    // and --grid given to gif.
    const std::vector<std::vector<std::string>> cases = {
        {"image", file},
        {"image", file, out, out},
        {"image", file, out, "--cell"},
        {"image", file, out, "--cell", "0"},
        {"image", file, out, "--cell", "33"},
        {"image", file, out, "--cell", "2", "--cell", "3"},
        {"image", file, out, "--generations", "3"},
        {"gif", file, out},
        {"gif", file, out, "--generations", "0"},
        {"gif", file, out, "--generations", "10001"},
        {"gif", file, out, "--generations", "3", "--grid"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Outcome outcome = runCli(arguments);
        EXPECT_EQ(outcome.status, 64);
        EXPECT_NE(outcome.err.find("diveved-cli image FILE OUT.png"), std::string::npos);
    }
}
