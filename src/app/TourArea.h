// SPDX-License-Identifier: GPL-3.0-or-later
// The areas of the window that tour steps point at, and the names the tour resource
// gives them.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace diveved::app {

enum class TourArea {
    start,            // "Start": start and step
    generate,         // "Generate": the random fill and its density
    tools,            // "Tools": the tool picker and pan
    unselect,         // "Unselect"
    fit,              // "Fit"
    undo,             // "Undo": back, redo, undo and reset
    editRules,        // "Edit Rules"
    chartSize,        // "Specify Chart Size"
    theme,            // "Theme"
    help,             // "Help"
    patternLibrary,   // "Pattern Library"
    savePattern,      // "Save to Pattern Library"
    canvasFiles,      // "Save Canvas": save and load
    importExport,     // "Export": import and export
    populationGraph,  // "Population Graph"
    canvas,           // "Canvas": the board
    unmarked,         // any other name: the step dims the window and highlights nothing
};

// The area's name in the tour resource; a null string for none.
QString tourAreaName(std::optional<TourArea> area);
// The area of a name, matched exactly; none for any other text.
std::optional<TourArea> tourAreaNamed(QStringView name);

}  // namespace diveved::app
