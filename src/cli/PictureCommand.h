// SPDX-License-Identifier: GPL-3.0-or-later
// The picture commands of diveved-cli:
//   image FILE OUT.png [--cell N] [--grid]    a PNG picture of the board
//   gif FILE OUT.gif --generations N [--cell N]  an animated GIF of its next generations
// in the default theme's colours. A finite board is shown whole; on the infinite canvas
// the picture holds the live cells (of every frame, for an animation).
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/LifeEngine.h"

namespace diveved::cli {

struct PictureOptions {
    bool animation = false;
    std::string file;
    std::string out;
    int cellSize = 8;
    bool grid = false;
    int64_t generations = 0;  // frames of an animation
};

// The options of an "image" or "gif" command line; none when it is neither or does not
// fit the usage.
std::optional<PictureOptions> parsePicture(const std::vector<std::string>& arguments);

// Writes the picture of `board`; returns the exit status, reporting failures on `err`.
int writePicture(const PictureOptions& options, const engine::LifeEngine& board, std::ostream& err);

// The whole "image" or "gif" command, as a `Command` of runCommandLine(): the usage on a
// command line that does not fit, else the board read and its picture written.
int runPictureCommand(const std::vector<std::string>& arguments, std::ostream& out,
                      std::ostream& err);

}  // namespace diveved::cli
