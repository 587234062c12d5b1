// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PictureCommand.h"

#include <charconv>

#include "app/Palette.h"
#include "cli/BoardFiles.h"
#include "cli/CommandLine.h"
#include "picture/Animation.h"
#include "picture/CellPicture.h"
#include "picture/PngFile.h"
#include "storage/FilePath.h"

namespace diveved::cli {

namespace {

// Accepts only text that is entirely a decimal number within least…most, both ends included.
std::optional<int64_t> number(const std::string& text, int64_t least, int64_t most) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        return std::nullopt;
    return value;
}

// Converts a palette entry to an opaque QRgb through its red, green and blue parts.
QRgb pictureColor(const QString& entry) {
    const app::Rgb color = app::rgbColor(entry);
    return qRgb(color.r, color.g, color.b);
}

// Every picture uses the dark theme's colours. The fields go in order: cell size, grid flag,
// background, live cells, grid lines.
picture::PictureStyle defaultStyle(const PictureOptions& options) {
    const app::Palette palette = app::Palette::of(app::Theme::dark);
    return {options.cellSize, options.grid, pictureColor(palette.background),
            pictureColor(palette.alive), pictureColor(palette.grid)};
}

// What the picture shows: a finite board whole, else the live cells of every frame.
std::optional<engine::CellRegion> shownRegion(const PictureOptions& options,
                                              const engine::LifeEngine& board) {
    // A finite board always yields its whole area. On the infinite canvas the result is none when
    // the bounds are none, which writePicture reports as no live cells. For an animation the
    // bounds cover every cell reached over `generations` frames.
    if (board.borders) return engine::CellRegion{0, 0, board.cols, board.rows};
    if (!options.animation) return picture::liveBounds(board);
    picture::AnimationControl control;
    return picture::reachBounds(board, options.generations, control);
}

}  // namespace

// --grid is accepted only for an image, and --generations only for a gif. Each option is taken at
// most once. Of the plain arguments, the first is the input and the second the output; a third
// refuses the line.
std::optional<PictureOptions> parsePicture(const std::vector<std::string>& arguments) {
    if (arguments.empty() || (arguments[0] != "image" && arguments[0] != "gif"))
        return std::nullopt;
    PictureOptions options;
    options.animation = arguments[0] == "gif";
    std::vector<std::string> files;
    bool cellGiven = false;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--cell" && hasValue && !cellGiven) {
            const auto value = number(arguments[++i], picture::PictureStyle::smallestCell,
                                      picture::PictureStyle::largestCell);
            if (!value) return std::nullopt;
            options.cellSize = int(*value);
            cellGiven = true;
        } else if (argument == "--grid" && !options.animation && !options.grid) {
            options.grid = true;
        } else if (argument == "--generations" && hasValue && options.animation &&
                   options.generations == 0) {
            const auto value = number(arguments[++i], picture::Animation::fewestFrames,
                                      picture::Animation::mostFrames);
            if (!value) return std::nullopt;
            options.generations = *value;
        } else if (files.size() < 2 && !argument.starts_with("--")) {
            files.push_back(argument);
        } else {
            return std::nullopt;
        }
    }
    // A gif needs --generations; every command needs exactly two file names.
    if (files.size() != 2 || (options.animation && options.generations == 0)) return std::nullopt;
    options.file = files[0];
    options.out = files[1];
    return options;
}

// Both checks come before anything is written. A missing region is reported against the input
// file, a refused picture against the output name.
int writePicture(const PictureOptions& options, const engine::LifeEngine& board,
                 std::ostream& err) {
    const picture::PictureStyle style = defaultStyle(options);
    const auto region = shownRegion(options, board);
    if (!region) {
        err << options.file << ": There are no live cells to show.\n";
        return exitFileError;
    }
    if (const auto refusal = picture::pictureRefusal(*region, style)) {
        err << options.out << ": " << refusal->toStdString() << "\n";
        return exitFileError;
    }
    // The output name is decoded from the command-line bytes into the path Qt writes to.
    const QString path = storage::decodePath(options.out);
    std::optional<storage::LifeError> failure;
    // The frame delay follows the board's own speed; only the error of the animation's result is
    // kept.
    if (options.animation) {
        picture::AnimationControl control;
        failure =
            picture::writeAnimation(
                path, board,
                {options.generations, *region, style, picture::frameDelay(board.speed)}, control)
                .error;
    } else {
        failure = picture::writePng(path, picture::drawCells(board, *region, style));
    }
    if (!failure) return 0;
    err << options.out << ": " << failure->description() << "\n";
    return exitFileError;
}

// Nothing is printed on `out`.
int runPictureCommand(const std::vector<std::string>& arguments, std::ostream& /*out*/,
                      std::ostream& err) {
    const auto options = parsePicture(arguments);
    if (!options) {
        err << commandLineUsage;
        return exitUsage;
    }
    const auto engine = loadDocument(options->file, err);
    // A failed load has already been reported by loadDocument; only the exit status remains.
    return engine ? writePicture(*options, *engine, err) : exitFileError;
}

}  // namespace diveved::cli
