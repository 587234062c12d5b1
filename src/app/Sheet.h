// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs the window shows over the board, one at a time, and the short names they
// go by outside the program's types (in test reports, for one).
#pragma once

#include <QString>
#include <optional>

namespace diveved::app {

enum class Sheet {
    rules,
    borders,
    save,       // a new canvas file
    pattern,    // the selection into the pattern library
    overwrite,  // the canvas file already being edited
    load,
    close,         // unsaved changes before the window closes or the application quits
    replace,       // unsaved changes before a load replaces the board
    exportChoice,  // what to export when the whole board is too large for a document
    error,
    tour,
    image,      // a picture of the board
    animation,  // an animation of the next generations
    goTo,       // a generation to advance to
};

// "rules", "borders", "save", "pattern", "overwrite", "load", "close", "replace",
// "export", "error", "tour", "image", "animation" and "goto"; a null string for no dialog.
QString sheetName(std::optional<Sheet> sheet);

}  // namespace diveved::app
