// SPDX-License-Identifier: GPL-3.0-or-later
// The guided tour: offering it once, moving through its steps and finishing it.
#include "app/LifeStore.h"

namespace diveved::app {

namespace {

// True only while the tour sheet is the one open; no sheet at all compares unequal.
bool showing(std::optional<Sheet> sheet) {
    return sheet == Sheet::tour;
}

}  // namespace

// Offers the tour only while tour_seen is unset; finishTour() sets it, so this runs once.
void LifeStore::firstTour() {
    if (preferences.tour_seen) return;
    startTour();
}

// An empty tour opens nothing. Otherwise the run stops and is saved, and the index is reset before
// the sheet opens, so every start begins at the first step.
void LifeStore::startTour() {
    if (tour.empty()) return;
    stopRun();
    persist();
    tourIndex = 0;
    setSheet(Sheet::tour);
}

void LifeStore::nextTourStep() {
    // Stays on the last step: with 5 steps and the index at 4, 4 + 1 >= 5 refuses the move.
    if (!showing(sheet) || tourIndex + 1 >= int64_t(tour.size())) return;
    ++tourIndex;
    notify();
}

void LifeStore::previousTourStep() {
    if (!showing(sheet) || tourIndex == 0) return;
    --tourIndex;
    notify();
}

void LifeStore::finishTour() {
    preferences.tour_seen = true;
    savePreferences();
    setSheet(std::nullopt);
    if (BoardView* view = board()) view->focus();
}

// None while the tour is hidden or the index lies outside the steps, so a stale index never reads
// past the vector.
std::optional<TourArea> LifeStore::tourArea() const {
    if (!showing(sheet) || tourIndex < 0 || tourIndex >= int64_t(tour.size())) return {};
    return tour[size_t(tourIndex)].area;
}

}  // namespace diveved::app
