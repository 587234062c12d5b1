// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "app/AutosaveWorker.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;

namespace {

// A write that keeps the generations of the boards it was given, in order, and that
// can be held at its start to stand for a board that takes long to encode.
class Writes {
public:
    // Each returned write, on the worker's thread, counts a start and wakes any waiter, then
    // blocks while held. After that it records the board's generation, wakes waiters again and
    // returns the outcome given here, which is std::nullopt unless another is passed.
    AutosaveWorker::Write write(std::optional<LifeError> outcome = std::nullopt) {
        return [this, outcome](const LifeEngine& board) {
            std::unique_lock lock(mutex_);
            ++started_;
            changed_.notify_all();
            // The wait releases mutex_, so the test thread can still call hold, release and the
            // waitFor methods while a write sits here.
            changed_.wait(lock, [this] { return !held_; });
            written_.push_back(board.generation);
            changed_.notify_all();
            return outcome;
        };
    }
    // The flag changes under the lock and is followed by notify_all, so a write blocked in its
    // wait sees the release and cannot miss it.
    void hold() { set(held_, true); }
    void release() { set(held_, false); }
    // Returning once `count` writes have begun tells the test that the worker has taken its board,
    // so boards submitted afterwards are the waiting ones.
    void waitForStarts(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return started_ >= count; });
    }
    void waitForWrites(size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return written_.size() >= count; });
    }
    std::vector<int64_t> written() {
        const std::lock_guard lock(mutex_);
        return written_;
    }

private:
    void set(bool& flag, bool value) {
        const std::lock_guard lock(mutex_);
        flag = value;
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    int started_ = 0;
    std::vector<int64_t> written_;
};

// Only the generation is set, because it is all that Writes records to tell which submitted board
// reached the write.
LifeEngine boardAt(int64_t generation) {
    LifeEngine board;
    board.generation = generation;
    return board;
}

class AutosaveWorkerTest : public ::testing::Test {
protected:
    // The QCoreApplication is static, so it is built once per process and later tests reuse it;
    // processEvents needs it to deliver the worker's reports.
    AutosaveWorkerTest() {
        static int argc = 1;
        static char name[] = "autosave_worker_test";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }

    // Lets the event loop deliver what the worker reported, until `done` or a long while.
    template <class Done>
    static void processEventsUntil(Done done) {
        // The 10,000 ms deadline ends a failing wait instead of hanging the test run.
        const QDeadlineTimer deadline(10000);
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
    }

    Writes writes;
    std::vector<std::optional<LifeError>> reports;
};

}  // namespace

// Board 1 is held in its write while boards 2 to 5 are submitted, so each new one replaces the
// waiting one. The expected {1, 5} shows that only the last waiting board is written, and that it
// is written during the worker's destruction.
TEST_F(AutosaveWorkerTest, NewerBoardsReplaceTheWaitingOneAndAllAreWrittenInOrder) {
    {
        AutosaveWorker worker(writes.write(), [this](const auto& o) { reports.push_back(o); });
        writes.hold();
        worker.submit(boardAt(1));
        writes.waitForStarts(1);
        for (int64_t generation = 2; generation <= 5; ++generation)
            worker.submit(boardAt(generation));
        writes.release();
    }  // the board that waits is written before the worker goes
    EXPECT_EQ(writes.written(), (std::vector<int64_t>{1, 5}));
}

// A helper thread releases the held write after 50 ms. supersede must block until then, so board 1
// is already recorded when it returns, and the waiting board 2 is dropped.
TEST_F(AutosaveWorkerTest, SupersedeWaitsForTheWriteInProgressAndDropsTheWaitingBoard) {
    AutosaveWorker worker(writes.write(), [this](const auto& o) { reports.push_back(o); });
    writes.hold();
    worker.submit(boardAt(1));
    writes.waitForStarts(1);
    worker.submit(boardAt(2));
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        writes.release();
    });
    worker.supersede();
    EXPECT_EQ(writes.written(), (std::vector<int64_t>{1})) << "returned before the write ended";
    releaser.join();
    // The worker still takes new boards after supersede. Board 3 is written next, giving {1, 3},
    // and its outcome is the only one reported.
    worker.submit(boardAt(3));
    writes.waitForWrites(2);
    processEventsUntil([&] { return !reports.empty(); });
    EXPECT_EQ(writes.written(), (std::vector<int64_t>{1, 3})) << "the dropped board came back";
    EXPECT_EQ(reports.size(), 1u) << "the superseded write's outcome is never told";
}

// The first half checks that the reported outcome is delivered on the thread that owns the worker,
// and only when that thread runs its event loop.
TEST_F(AutosaveWorkerTest, OutcomesArriveOnTheOwnersThreadThroughItsEventLoop) {
    const auto owner = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    AutosaveWorker worker(writes.write(LifeError::file("No space left on device")),
                          [&](const auto& outcome) {
                              reports.push_back(outcome);
                              threads.push_back(std::this_thread::get_id());
                          });
    worker.submit(boardAt(1));
    writes.waitForWrites(1);
    // The write has already been recorded on the worker thread, yet no report exists until
    // processEvents runs.
    EXPECT_TRUE(reports.empty()) << "told outside the event loop";
    processEventsUntil([&] { return !reports.empty(); });
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_TRUE(reports[0]);
    EXPECT_EQ(reports[0]->description(), "No space left on device");
    EXPECT_EQ(threads, std::vector<std::thread::id>{owner});

    // A failure that a newer write of the owner's superseded is never told.
    worker.submit(boardAt(2));
    // Board 2's failing write has finished, but its report has not yet been delivered. supersede
    // then discards it, and 20 rounds of events bring no second report.
    writes.waitForWrites(2);
    worker.supersede();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(reports.size(), 1u);
}
