// SPDX-License-Identifier: GPL-3.0-or-later
// The rules and borders dialogs: filling their fields, validating and applying them.
#include <QCoreApplication>

#include "app/LifeStore.h"
#include "app/NumberField.h"

namespace diveved::app {

namespace {

constexpr char invalidRulesText[] = QT_TRANSLATE_NOOP(
    "LifeStore", "Use counts 0–8 with minimum ≤ maximum. Birth at 0 needs a finite canvas.");
constexpr char invalidSizeText[] =
    QT_TRANSLATE_NOOP("LifeStore", "Width and height must be 5–512.");
constexpr char infiniteNeedsBirthText[] =
    QT_TRANSLATE_NOOP("LifeStore", "Reset birth count above zero before choosing Infinite.");

// Inclusive bounds on each side of a finite canvas; the error text states the same range, so the
// two must change together.
constexpr int64_t smallestSide = 5;
constexpr int64_t largestSide = 512;

bool validRules(std::optional<int64_t> low, std::optional<int64_t> high,
                std::optional<int64_t> birth, bool finite) {
    // An empty or unreadable field arrives as nullopt and fails. For example, with low 2, high 3
    // and birth 3 the check passes; with low 4 and high 3 it fails; birth 0 passes only when
    // finite is true.
    if (!low || !high || !birth) return false;
    return 0 <= *low && *low <= *high && *high <= 8 && 0 <= *birth && *birth <= 8 &&
           (*birth > 0 || finite);
}

bool validSide(std::optional<int64_t> side) {
    return side && *side >= smallestSide && *side <= largestSide;
}

}  // namespace

// The fields start as text copies of the board's current rules, and any error left from an earlier
// dialog is cleared.
void LifeStore::openRules() {
    low = QString::number(engine.survivalMin);
    high = QString::number(engine.survivalMax);
    birth = QString::number(engine.birthCount);
    error.clear();
    setSheet(Sheet::rules);
}

void LifeStore::openBorders() {
    width = QString::number(engine.cols);
    height = QString::number(engine.rows);
    error.clear();
    setSheet(Sheet::borders);
}

// Only the text fields change here. The board keeps its rules until applyRules reads and validates
// the fields.
void LifeStore::resetRuleFields() {
    low = "2";
    high = "3";
    birth = "3";
    notify();
}

void LifeStore::applyRules() {
    const auto survivalMin = numberField(low);
    const auto survivalMax = numberField(high);
    const auto birthCount = numberField(birth);
    // The board's borders flag serves as "finite", so a birth count of 0 is refused on an infinite
    // board.
    if (!validRules(survivalMin, survivalMax, birthCount, engine.borders)) {
        setError(QCoreApplication::translate("LifeStore", invalidRulesText));
        return;
    }
    // The run stops before the rules change, and the new rules are autosaved before the dialog
    // closes.
    stopRun();
    engine.configureRules(*survivalMin, *survivalMax, *birthCount);
    persist();
    setSheet(std::nullopt);
}

void LifeStore::applyBorders() {
    const auto cols = numberField(width);
    const auto rows = numberField(height);
    // Both sides are checked together, and one message covers either failing.
    if (!validSide(cols) || !validSide(rows)) {
        setError(QCoreApplication::translate("LifeStore", invalidSizeText));
        return;
    }
    stopRun();
    // Passing true makes the board finite at the new size. fitBoard then runs so that the view
    // matches that size.
    engine.configureBorders(true, *cols, *rows);
    persist();
    fitBoard();
    setSheet(std::nullopt);
}

void LifeStore::applyInfinite() {
    // This mirrors the rule in validRules from the other side: an infinite board may not have a
    // birth count of 0. The current width and height are passed on unchanged.
    if (engine.birthCount == 0) {
        setError(QCoreApplication::translate("LifeStore", infiniteNeedsBirthText));
        return;
    }
    stopRun();
    engine.configureBorders(false, engine.cols, engine.rows);
    persist();
    fitBoard();
    setSheet(std::nullopt);
}

// The fields are read only when a dialog's apply runs, so closing the dialog here leaves the board
// as it was.
void LifeStore::dismissSheet() {
    setSheet(std::nullopt);
}

}  // namespace diveved::app
