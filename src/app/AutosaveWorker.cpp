// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AutosaveWorker.h"

#include <utility>

namespace diveved::app {

AutosaveWorker::AutosaveWorker(Write write, Report report, QObject* parent)
    : QObject(parent),
      write_(std::move(write)),
      report_(std::move(report)),
      worker_([this] { run(); }) {}

AutosaveWorker::~AutosaveWorker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void AutosaveWorker::submit(engine::LifeEngine board) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(board);
    }
    wake_.notify_one();
}

void AutosaveWorker::supersede() {
    // Declared before the lock, so it is destroyed only after the lock has been released.
    std::optional<engine::LifeEngine> dropped;  // released outside the lock
    std::unique_lock lock(mutex_);
    dropped = std::exchange(waiting_, std::nullopt);
    // Once this wait ends no write is running, and clearing the outcome below makes the report
    // already queued for it find nothing.
    idle_.wait(lock, [this] { return !writing_; });
    outcome_.reset();
}

void AutosaveWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_ || stopping_; });
        // A waiting board is written even when stopping; only a wake with nothing waiting ends the
        // thread.
        if (!waiting_) return;
        std::optional<engine::LifeEngine> board = std::exchange(waiting_, std::nullopt);
        writing_ = true;
        // Unlocked during the write so that the owner's submit() and supersede() can take the lock
        // meanwhile.
        lock.unlock();
        Outcome outcome = write_(*board);
        board.reset();
        lock.lock();
        writing_ = false;
        // An outcome not yet reported is overwritten, so only the latest one reaches report_.
        outcome_ = std::move(outcome);
        idle_.notify_all();
        // Delivered on the owner's thread; dropped with the object if it goes first.
        QMetaObject::invokeMethod(this, &AutosaveWorker::reportOutcome, Qt::QueuedConnection);
    }
}

void AutosaveWorker::reportOutcome() {
    std::unique_lock lock(mutex_);
    // Taken already by a later report, or dropped by supersede().
    if (!outcome_) return;
    const Outcome outcome = *std::exchange(outcome_, std::nullopt);
    lock.unlock();
    // Called unlocked, so report_ may submit or supersede again without deadlocking on the mutex.
    report_(outcome);
}

}  // namespace diveved::app
