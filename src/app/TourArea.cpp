// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TourArea.h"

namespace diveved::app {

namespace {

// Holds every area but unmarked, in declaration order; since tourAreaNamed() searches only this
// list, no name ever yields unmarked.
constexpr TourArea allAreas[] = {
    TourArea::start,       TourArea::generate,     TourArea::tools,           TourArea::unselect,
    TourArea::fit,         TourArea::undo,         TourArea::editRules,       TourArea::chartSize,
    TourArea::theme,       TourArea::help,         TourArea::patternLibrary,  TourArea::savePattern,
    TourArea::canvasFiles, TourArea::importExport, TourArea::populationGraph, TourArea::canvas,
};

}  // namespace

// The names are literal and untranslated, so they compare equal to the tour resource's text in any
// language. Several differ from the enumerator, as importExport is "Export" and canvasFiles is
// "Save Canvas", so a resource must use these exact strings.
QString tourAreaName(std::optional<TourArea> area) {
    if (!area) return {};
    switch (*area) {
        case TourArea::start:
            return QStringLiteral("Start");
        case TourArea::generate:
            return QStringLiteral("Generate");
        case TourArea::tools:
            return QStringLiteral("Tools");
        case TourArea::unselect:
            return QStringLiteral("Unselect");
        case TourArea::fit:
            return QStringLiteral("Fit");
        case TourArea::undo:
            return QStringLiteral("Undo");
        case TourArea::editRules:
            return QStringLiteral("Edit Rules");
        case TourArea::chartSize:
            return QStringLiteral("Specify Chart Size");
        case TourArea::theme:
            return QStringLiteral("Theme");
        case TourArea::help:
            return QStringLiteral("Help");
        case TourArea::patternLibrary:
            return QStringLiteral("Pattern Library");
        case TourArea::savePattern:
            return QStringLiteral("Save to Pattern Library");
        case TourArea::canvasFiles:
            return QStringLiteral("Save Canvas");
        case TourArea::importExport:
            return QStringLiteral("Export");
        case TourArea::populationGraph:
            return QStringLiteral("Population Graph");
        case TourArea::canvas:
            return QStringLiteral("Canvas");
        // Unmarked has no name, the same as no area at all.
        case TourArea::unmarked:
            return {};
    }
    // Reached only for a value outside the enumerators.
    return {};
}

// A linear scan comparing each listed area's name exactly and case-sensitively: "Export" gives
// importExport, while "export" gives none.
std::optional<TourArea> tourAreaNamed(QStringView name) {
    for (const TourArea area : allAreas)
        if (name == tourAreaName(area)) return area;
    return std::nullopt;
}

}  // namespace diveved::app
