// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LifePattern.h"

#include "engine/Translatable.h"

namespace diveved::engine {

namespace {
// Every built-in pattern carries the same category and detail text, and both are marked for
// translation just as the name is.
LifePattern builtIn(std::string name, std::vector<std::string> rows) {
    return {std::move(name), TRANSLATABLE("Catalogue", "Built-in"),
            TRANSLATABLE("Catalogue", "Choose a pattern to place on the canvas."), std::move(rows)};
}
}  // namespace

const std::vector<LifePattern>& patterns() {
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation safe across threads. Every call returns a reference to this same vector for
    // the rest of the program.
    static const std::vector<LifePattern> catalogue = {
        builtIn(TRANSLATABLE("Catalogue", "Glider"), {".O.", "..O", "OOO"}),
        builtIn(
            TRANSLATABLE("Catalogue", "Pulsar"),
            {"..OOO...OOO..", ".............", "O....O.O....O", "O....O.O....O", "O....O.O....O",
             "..OOO...OOO..", ".............", "..OOO...OOO..", "O....O.O....O", "O....O.O....O",
             "O....O.O....O", ".............", "..OOO...OOO.."}),
        builtIn(TRANSLATABLE("Catalogue", "Gosper gun"),
                {"........................O...........", "......................O.O...........",
                 "............OO......OO............OO", "...........O...O....OO............OO",
                 "OO........O.....O...OO..............", "OO........O...O.OO....O.O...........",
                 "..........O.....O.......O...........", "...........O...O....................",
                 "............OO......................"}),
        builtIn(TRANSLATABLE("Catalogue", "Lightweight spaceship"),
                {".O..O", "O....", "O...O", "OOOO."}),
        builtIn(TRANSLATABLE("Catalogue", "R-pentomino"), {".OO", "OO.", ".O."}),
        builtIn(TRANSLATABLE("Catalogue", "Acorn"), {".O.....", "...O...", "OO..OOO"}),
        builtIn(TRANSLATABLE("Catalogue", "Pentadecathlon"),
                {"..O....O..", "OO.OOOO.OO", "..O....O.."}),
        builtIn(TRANSLATABLE("Catalogue", "Blinker"), {"OOO"}),
        builtIn(TRANSLATABLE("Catalogue", "Block"), {"OO", "OO"}),
        builtIn(TRANSLATABLE("Catalogue", "Beehive"), {".OO.", "O..O", ".OO."}),
        builtIn(TRANSLATABLE("Catalogue", "Tub"), {".O.", "O.O", ".O."}),
        builtIn(TRANSLATABLE("Catalogue", "Seed"), {"O.O", "OO.", ".O."}),
        builtIn(TRANSLATABLE("Catalogue", "Cross"), {".O.", "OOO", ".O."}),
        builtIn(TRANSLATABLE("Catalogue", "Single Cell"), {"O"}),
        builtIn(TRANSLATABLE("Catalogue", "Spaceship Seed"), {".O..", "O.O.", "O..O", ".OO."}),
        builtIn(TRANSLATABLE("Catalogue", "Hollow Ring"), {".OO.", "O..O", "O..O", ".OO."}),
    };
    // Callers get the shared catalogue by reference and cannot change it, since it is const.
    return catalogue;
}

}  // namespace diveved::engine
