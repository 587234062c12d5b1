// SPDX-License-Identifier: GPL-3.0-or-later
// Running, pausing and stepping the simulation.
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "app/LifeStore.h"

namespace diveved::app {

namespace {

constexpr char runningText[] = QT_TRANSLATE_NOOP("LifeStore", "Running.");
constexpr char equilibriumText[] = QT_TRANSLATE_NOOP("LifeStore", "Equilibrium reached");
constexpr char pausedText[] = QT_TRANSLATE_NOOP("LifeStore", "Paused.");
constexpr char pausedAtEquilibriumText[] =
    QT_TRANSLATE_NOOP("LifeStore", "Paused · Equilibrium reached");
constexpr char steppedText[] = QT_TRANSLATE_NOOP("LifeStore", "Advanced one generation.");
constexpr char generationLimitText[] =
    QT_TRANSLATE_NOOP("LifeStore", "The generation counter is at its limit.");

}  // namespace

void LifeStore::toggle() {
    const ChangeBatch batch(*this);
    if (running) {
        pause();
        return;
    }
    running = true;
    message = QCoreApplication::translate("LifeStore", runningText);
    startTimer();
    notify();
}

void LifeStore::startTimer() {
    stopTimer();
    // Speeds come validated from documents and the speed control; the clamp only keeps
    // a stray value from becoming a zero or overflowing interval.
    const double milliseconds = std::clamp(1000.0 / engine.speed, 1.0, 1e9);
    timer_ = new QTimer(this);
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(std::chrono::milliseconds(qRound64(milliseconds)));
    connect(timer_, &QTimer::timeout, this, [store = QPointer<LifeStore>(this)] {
        if (store) store->tick();
    });
    timer_->start();
}

void LifeStore::stopTimer() {
    delete timer_;
    timer_ = nullptr;
}

void LifeStore::tick() {
    const ChangeBatch batch(*this);
    if (!running) return;
    if (advance_) return;  // the previous tick's generations are still being computed
    if (engine.atGenerationLimit()) {
        // Nothing can change any more: the run ends here.
        pause();
        message = QCoreApplication::translate("LifeStore", generationLimitText);
        notify();
        return;
    }
    if (stepSize() > 1) {
        advanceBy(stepSize(), AdvanceKind::tick);
        return;
    }
    engine.step(true);
    message = QCoreApplication::translate("LifeStore",
                                          engine.equilibrium ? equilibriumText : runningText);
    // Every generation of a run is saved, beside the window's thread; the pause that
    // ends the run waits for the disk.
    persist(Durability::running);
    notify();
}

void LifeStore::pause() {
    stopRun();
    notify();
    persist();
}

void LifeStore::stopRun() {
    dropAdvance();
    const bool wasRunning = running;
    running = false;
    stopTimer();
    if (wasRunning)
        message = QCoreApplication::translate(
            "LifeStore", engine.equilibrium ? pausedAtEquilibriumText : pausedText);
}

void LifeStore::step() {
    const ChangeBatch batch(*this);
    stopRun();
    if (engine.atGenerationLimit()) {
        message = QCoreApplication::translate("LifeStore", generationLimitText);
        notify();
        return;
    }
    if (stepSize() > 1) {
        advanceBy(stepSize(), AdvanceKind::step);
        return;
    }
    engine.step(true);
    message = QCoreApplication::translate("LifeStore",
                                          engine.equilibrium ? equilibriumText : steppedText);
    persist();
    notify();
}

void LifeStore::setSpeed(double generationsPerSecond) {
    engine.speed = generationsPerSecond;
    if (running) startTimer();
    notify();
}

}  // namespace diveved::app
