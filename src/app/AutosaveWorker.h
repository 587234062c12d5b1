// SPDX-License-Identifier: GPL-3.0-or-later
// The autosave of a running board, encoded and written on a worker thread so that a run
// keeps its pace however long the board takes to encode. Boards are written one at a
// time, in the order they came; only the latest waits, and a newer board replaces it
// before its write starts, so an older board never lands after a newer one. Created and
// used on one thread (the window's), which also gets each write's outcome from its event
// loop.
#pragma once

#include <QObject>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/LifeEngine.h"
#include "storage/LifeError.h"

namespace diveved::app {

class AutosaveWorker : public QObject {
    Q_OBJECT

public:
    using Outcome = std::optional<storage::LifeError>;
    // Writes one board; called on the worker thread.
    using Write = std::function<Outcome(const engine::LifeEngine&)>;
    // Told each write's outcome (none on success) on the owner's thread.
    using Report = std::function<void(const Outcome&)>;

    AutosaveWorker(Write write, Report report, QObject* parent = nullptr);
    // Writes the board that waits, if any, then ends the thread; outcomes not yet
    // reported are dropped.
    ~AutosaveWorker() override;

    // Writes `board` after the write in progress, in place of a board still waiting.
    void submit(engine::LifeEngine board);
    // Before the owner writes a newer board itself: drops the board that waits and waits
    // for the write in progress, whose outcome is then never reported (the owner's own
    // write decides what is on file).
    void supersede();

private:
    void run();
    void reportOutcome();

    Write write_;
    Report report_;
    std::mutex mutex_;
    std::condition_variable wake_;  // a board waits, or the thread is to end
    std::condition_variable idle_;  // a write ended
    std::optional<engine::LifeEngine> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::optional<Outcome> outcome_;  // the last write's, until reported or superseded
    std::thread worker_;              // last: started once the rest is set up
};

}  // namespace diveved::app
