// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LifePattern.h"

namespace diveved::engine {

namespace {
LifePattern builtIn(std::string name, std::vector<std::string> rows) {
    return {std::move(name), "Built-in", "Choose a pattern to place on the canvas.",
            std::move(rows)};
}
}  // namespace

const std::vector<LifePattern>& patterns() {
    static const std::vector<LifePattern> catalogue = {
        builtIn("Glider", {".O.", "..O", "OOO"}),
        builtIn("Pulsar", {"..OOO...OOO..", ".............", "O....O.O....O", "O....O.O....O",
                           "O....O.O....O", "..OOO...OOO..", ".............", "..OOO...OOO..",
                           "O....O.O....O", "O....O.O....O", "O....O.O....O", ".............",
                           "..OOO...OOO.."}),
        builtIn("Gosper gun",
                {"........................O...........", "......................O.O...........",
                 "............OO......OO............OO", "...........O...O....OO............OO",
                 "OO........O.....O...OO..............", "OO........O...O.OO....O.O...........",
                 "..........O.....O.......O...........", "...........O...O....................",
                 "............OO......................"}),
        builtIn("Lightweight spaceship", {".O..O", "O....", "O...O", "OOOO."}),
        builtIn("R-pentomino", {".OO", "OO.", ".O."}),
        builtIn("Acorn", {".O.....", "...O...", "OO..OOO"}),
        builtIn("Pentadecathlon", {"..O....O..", "OO.OOOO.OO", "..O....O.."}),
        builtIn("Blinker", {"OOO"}),
        builtIn("Block", {"OO", "OO"}),
        builtIn("Beehive", {".OO.", "O..O", ".OO."}),
        builtIn("Tub", {".O.", "O.O", ".O."}),
        builtIn("Seed", {"O.O", "OO.", ".O."}),
        builtIn("Cross", {".O.", "OOO", ".O."}),
        builtIn("Single Cell", {"O"}),
        builtIn("Spaceship Seed", {".O..", "O.O.", "O..O", ".OO."}),
        builtIn("Hollow Ring", {".OO.", "O..O", "O..O", ".OO."}),
    };
    return catalogue;
}

}  // namespace diveved::engine
