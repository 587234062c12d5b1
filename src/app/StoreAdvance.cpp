// SPDX-License-Identifier: GPL-3.0-or-later
// Far steps: the step size, jumps to a chosen generation, and the advances behind them,
// computed on a worker thread when they would hold up the window.
#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

#include "app/AdvanceJob.h"
#include "app/LifeStore.h"
#include "app/NumberField.h"

namespace diveved::app {

namespace {

QString text(const char* source) {
    return QCoreApplication::translate("LifeStore", source);
}

QString number(int64_t value) {
    return QLocale().toString(qlonglong(value));
}

constexpr char runningText[] = QT_TRANSLATE_NOOP("LifeStore", "Running.");
constexpr char equilibriumText[] = QT_TRANSLATE_NOOP("LifeStore", "Equilibrium reached");
constexpr char advancedText[] = QT_TRANSLATE_NOOP("LifeStore", "Advanced %1 generations.");
constexpr char reachedText[] = QT_TRANSLATE_NOOP("LifeStore", "Advanced to generation %1.");
constexpr char advancingText[] =
    QT_TRANSLATE_NOOP("LifeStore", "Advancing to generation %1. Esc cancels.");
constexpr char cancelledText[] =
    QT_TRANSLATE_NOOP("LifeStore", "Cancelled the advance. The board is unchanged.");
constexpr char outOfMemoryText[] = QT_TRANSLATE_NOOP(
    "LifeStore", "There is not enough memory to advance that far. The board is unchanged.");
constexpr char notANumberText[] =
    QT_TRANSLATE_NOOP("LifeStore", "Type the generation as a whole number.");
constexpr char notAheadText[] = QT_TRANSLATE_NOOP("LifeStore", "Choose a generation after %1.");
constexpr char pastLimitText[] = QT_TRANSLATE_NOOP("LifeStore", "Choose a generation up to %1.");

// An advance of at most this much work runs at once, between two frames: a few
// milliseconds at the stepper's pace. A finite board's work is its grid words, the
// infinite canvas's its live cells and a fixed share for its tiles, per generation.
constexpr int64_t quickWork = int64_t{1} << 16;
constexpr int64_t tileShare = 256;

bool quick(const engine::LifeEngine& engine, int64_t generations) {
    const int64_t perGeneration =
        engine.borders ? engine.cells.wordsPerRow() * engine.rows : engine.population() + tileShare;
    return generations <= quickWork / std::max<int64_t>(perGeneration, 1);
}

// Whether `engine` still holds the board an advance began from, so that its result
// follows from it.
bool sameBoard(const engine::LifeEngine& engine, const engine::LifeEngine& start) {
    return engine.cells.sharesStorageWith(start.cells) &&
           engine.outside.sharesStorageWith(start.outside) &&
           engine.generation == start.generation && engine.wrap == start.wrap &&
           engine.borders == start.borders && engine.survivalMin == start.survivalMin &&
           engine.survivalMax == start.survivalMax && engine.birthCount == start.birthCount;
}

// Whether `field` is digits (with an optional plus sign) that numberField could not take:
// a number too large for 64 bits.
bool hugeNumber(QStringView field) {
    if (field.startsWith(u'+')) field = field.sliced(1);
    return !field.isEmpty() &&
           std::all_of(field.begin(), field.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

void LifeStore::setStepSize(int64_t size) {
    if (!storage::validStepSize(size) || size == preferences.step_size) return;
    preferences.step_size = size;
    savePreferences();
    notify();
}

bool LifeStore::boardBusy() const {
    return advance_ && advanceKind_ != AdvanceKind::tick;
}

void LifeStore::openGoTo() {
    target.clear();
    error.clear();
    setSheet(Sheet::goTo);
}

void LifeStore::applyGoTo() {
    const auto goal = numberField(target);
    if (!goal) {
        setError(hugeNumber(target)
                     ? text(pastLimitText).arg(number(engine::LifeEngine::generationLimit))
                     : text(notANumberText));
        return;
    }
    if (*goal <= engine.generation) {
        setError(text(notAheadText).arg(number(engine.generation)));
        return;
    }
    if (*goal > engine::LifeEngine::generationLimit) {
        setError(text(pastLimitText).arg(number(engine::LifeEngine::generationLimit)));
        return;
    }
    sheet.reset();
    stopRun();
    message = text(advancingText).arg(number(*goal));
    // Saved before the work starts: a quit during a long jump keeps the board as it is.
    persist();
    advanceBy(*goal - engine.generation, AdvanceKind::jump);
}

void LifeStore::cancelAdvance() {
    if (!advance_) return;
    if (advanceKind_ == AdvanceKind::tick) {
        pause();  // which drops the tick's work
        return;
    }
    advance_->cancel();
    notify();
}

void LifeStore::advanceBy(int64_t generations, AdvanceKind kind) {
    if (!quick(engine, generations)) {
        startAdvance(generations, kind);
        return;
    }
    engine::LifeEngine board = boardOf(engine);
    engine::AdvanceControl control;
    control.memoryBudget = advanceMemory();
    const engine::AdvanceEnd end = engine::advanceGenerations(board, generations, control);
    endAdvance(end, board, kind);
}

void LifeStore::startAdvance(int64_t generations, AdvanceKind kind) {
    dropAdvance();
    advanceKind_ = kind;
    advanceStart_ = boardOf(engine);
    advance_ = new AdvanceJob(engine, generations, advanceMemory(), this);
    connect(advance_, &AdvanceJob::finished, this, &LifeStore::advanceFinished);
    notify();
}

void LifeStore::advanceFinished() {
    AdvanceJob* job = std::exchange(advance_, nullptr);
    // Not deleted here, inside its own signal; its worker has ended or is returning.
    job->deleteLater();
    const engine::LifeEngine start = std::exchange(advanceStart_, engine::LifeEngine());
    if (!sameBoard(engine, start)) return;  // something else changed the board
    endAdvance(job->end(), job->result(), advanceKind_);
}

void LifeStore::endAdvance(engine::AdvanceEnd end, const engine::LifeEngine& reached,
                           AdvanceKind kind) {
    switch (end) {
        case engine::AdvanceEnd::done:
            applyAdvance(reached, kind);
            return;
        case engine::AdvanceEnd::cancelled:
            message = text(cancelledText);
            break;
        case engine::AdvanceEnd::outOfMemory:
            stopRun();
            message = text(outOfMemoryText);
            break;
    }
    notify();
}

void LifeStore::applyAdvance(const engine::LifeEngine& reached, AdvanceKind kind) {
    // A run paused while its tick was computed keeps the board it was paused on.
    if (kind == AdvanceKind::tick && !running) return;
    // As one step of the engine: the seed at generation 0, the current point of the
    // record, a checkpoint, the new board, and one new record entry.
    if (engine.generation == 0) engine.rememberSeed();
    if (engine.populationHistory.empty()) {
        engine.populationHistory.push_back(engine.population());
    } else {
        engine.populationHistory.back() = engine.population();
    }
    engine.checkpoint();
    const int64_t advanced = reached.generation - engine.generation;
    engine.equilibrium = reached.cells == engine.cells && reached.outside == engine.outside;
    engine.cells = reached.cells;
    engine.outside = reached.outside;
    engine.generation = reached.generation;
    engine.appendPopulation();
    switch (kind) {
        case AdvanceKind::tick:
            message = text(engine.equilibrium ? equilibriumText : runningText);
            // As a run's every generation: only the pause that ends it waits for the disk.
            persist(Durability::running);
            break;
        case AdvanceKind::step:
            message = engine.equilibrium ? text(equilibriumText)
                                         : text(advancedText).arg(number(advanced));
            persist();
            break;
        case AdvanceKind::jump:
            message = text(reachedText).arg(number(engine.generation));
            persist();
            break;
    }
    notify();
}

void LifeStore::dropAdvance() {
    if (!advance_) return;
    if (advanceKind_ != AdvanceKind::tick) message = text(cancelledText);
    delete std::exchange(advance_, nullptr);  // waits for the worker, which stops at once
    advanceStart_ = engine::LifeEngine();
}

}  // namespace diveved::app
