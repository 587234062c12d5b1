// SPDX-License-Identifier: GPL-3.0-or-later
// One long advance of the board, computed on a worker thread on a copy of the board so
// that the window stays responsive. The store creates it, reads its progress, and gets
// its end through finished() on the thread that created it. Destroying it cancels the
// work and waits for the thread, which then stops within one generation.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <cstdint>
#include <thread>

#include "engine/FarAdvance.h"
#include "engine/LifeEngine.h"

namespace diveved::app {

class AdvanceJob : public QObject {
    Q_OBJECT

public:
    // Starts advancing `board` by `generations` at once, within `memoryBudget` bytes.
    // Only the board's cells, rule, size and generation matter: history and record stay
    // with the caller.
    AdvanceJob(const engine::LifeEngine& board, int64_t generations, size_t memoryBudget,
               QObject* parent = nullptr);
    ~AdvanceJob() override;

    // Asks the worker to stop; end() is then AdvanceEnd::cancelled, unless the work
    // ended first.
    void cancel();

    // Queries.
    int64_t generations() const { return generations_; }
    int64_t reached() const { return control_.reached.load(std::memory_order_relaxed); }
    bool cancelling() const { return control_.cancelled.load(std::memory_order_relaxed); }
    qint64 elapsedMilliseconds() const { return clock_.elapsed(); }
    // How the advance ended, and the board it reached (the board it started from unless
    // it is done). Read only after finished().
    engine::AdvanceEnd end() const { return end_; }
    const engine::LifeEngine& result() const { return board_; }

signals:
    void finished();

private:
    engine::LifeEngine board_;  // the worker's alone until it reports
    int64_t generations_;
    engine::AdvanceEnd end_ = engine::AdvanceEnd::cancelled;
    engine::AdvanceControl control_;
    QElapsedTimer clock_;
    std::thread worker_;
};

// The parts of `engine` an advance reads: its cells, rule, size, wrap and generation.
engine::LifeEngine boardOf(const engine::LifeEngine& engine);

}  // namespace diveved::app
