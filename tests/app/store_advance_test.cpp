// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDeadlineTimer>
#include <QLocale>
#include <QThread>

#include "StoreFixture.h"
#include "app/AdvanceJob.h"
#include "engine/FarAdvance.h"
#include "storage/LifeDocument.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;

namespace {

const LifePattern glider{"Glider", "Spaceships", "", {".O.", "..O", "OOO"}};

// Numbers in the expected messages are formatted with the default locale's digit grouping, as the
// store's own messages are.
QString grouped(int64_t value) {
    return QLocale().toString(qlonglong(value));
}

// Lets the event loop deliver the end of the advance in progress.
bool waitForAdvance(const LifeStore& s) {
    // While an advance exists, events are pumped so its result can arrive, up to 30 s. The
    // function returns true if no advance remains, so it is also true at once when none was
    // started.
    const QDeadlineTimer deadline(30000);
    while (s.advance() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return !s.advance();
}

// The board `generations` later, one generation at a time.
LifeEngine stepped(LifeEngine board, int64_t generations) {
    // This is the reference result: plain single steps that the store's far advance must match.
    for (int64_t i = 0; i < generations; ++i) board.stepCells();
    return board;
}

// The generation the autosave holds.
int64_t savedGeneration(const QByteArray& autosave) {
    LifeEngine saved;
    // A non-empty result from load means the autosave could not be read, and -1 can never equal an
    // expected generation.
    if (load(saved, autosave.toStdString(), DocumentSource::own)) return -1;
    return saved.generation;
}

// A finite board large enough that any far advance of it goes to the worker.
void fillLargeBoard(LifeStore& s) {
    s.changeEngine([](LifeEngine& e) {
        e.configureBorders(true, 512, 512);
        e.randomize(0.25);
    });
}

}  // namespace

// For each size, the test checks that one step of many generations adds a single history and
// population entry. It also checks that the autosave holds the new generation and that one undo
// returns to the board before.
TEST_F(StoreTest, StepSizeMakesOneRecordedStepOfManyGenerations) {
    // 8 runs at once; 1,024 goes to the worker even on a glider.
    for (const int64_t size : {int64_t{2}, int64_t{8}, int64_t{1024}}) {
        SCOPED_TRACE(size);
        LifeStore& s = startFresh();
        s.changeEngine([](LifeEngine& e) { e.loadPattern(glider); });
        s.step();  // one generation: the record and history have one entry each
        // The snapshot is taken after a first ordinary step, so the history sizes and the undo
        // target are known.
        const LifeEngine before = s.engine;
        s.setStepSize(size);
        s.step();
        ASSERT_TRUE(waitForAdvance(s));
        const LifeEngine expected = stepped(before, size);
        EXPECT_EQ(s.engine.generation, before.generation + size);
        EXPECT_EQ(s.engine.live(), expected.live());
        EXPECT_EQ(s.engine.history.size(), before.history.size() + 1);
        EXPECT_EQ(s.engine.populationHistory.size(), before.populationHistory.size() + 1);
        EXPECT_FALSE(s.engine.equilibrium);
        EXPECT_EQ(s.message, QString("Advanced %1 generations.").arg(grouped(size)));
        EXPECT_EQ(savedGeneration(read(sessionFile("canvas.life.json"))), before.generation + size);
        s.undo();
        EXPECT_EQ(s.engine.generation, before.generation);
        EXPECT_EQ(s.engine.live(), before.live());
    }
}

// The default pulsar has period 3, so step sizes 1, 2 and 4 all land on a board different from the
// previous step. The period-2 blinker stepped by 2 returns to the same board, which counts as
// equilibrium.
TEST_F(StoreTest, StepSizeTestsEquilibriumAgainstThePreviousStep) {
    // The default board is the period-3 pulsar.
    struct Case {
        int64_t size;
        bool equilibrium;
    };
    for (const Case c : {Case{1, false}, Case{2, false}, Case{4, false}}) {
        SCOPED_TRACE(c.size);
        LifeStore& s = startFresh();
        s.setStepSize(c.size);
        s.step();
        EXPECT_EQ(s.engine.equilibrium, c.equilibrium);
    }
    LifeStore& s = startFresh();
    s.changeEngine([](LifeEngine& e) { e.loadPattern({"Blinker", "", "", {"OOO"}}); });
    s.setStepSize(2);
    s.step();
    EXPECT_TRUE(s.engine.equilibrium);
    EXPECT_EQ(s.message, "Equilibrium reached");
}

// With step size 4, two ticks advance 8 generations but add only two population entries, one per
// tick.
TEST_F(StoreTest, RunTicksAdvanceByTheStepSize) {
    LifeStore& s = startFresh();
    s.setStepSize(4);
    s.toggle();
    const int64_t generation = s.engine.generation;
    const size_t entries = s.engine.populationHistory.size();
    s.tick();
    s.tick();
    EXPECT_EQ(s.engine.generation, generation + 8);
    EXPECT_EQ(s.engine.populationHistory.size(), entries + 2);
    EXPECT_EQ(s.message, "Running.");
    EXPECT_TRUE(s.running);
}

// Only a positive power of two up to 2^30 is taken. 0, 3, -2 and 2^31 leave the size unchanged.
// The one valid change notifies once, is written to preferences.json beside the theme and tour
// flag, and is read back at the next start.
TEST_F(StoreTest, StepSizeIsKeptInThePreferences) {
    LifeStore& s = startFresh();
    EXPECT_EQ(s.stepSize(), 1);
    int notifications = 0;
    QObject::connect(&s, &LifeStore::changed, [&] { ++notifications; });
    s.setStepSize(int64_t{1} << 30);
    EXPECT_EQ(notifications, 1);
    for (const int64_t invalid : {int64_t{0}, int64_t{3}, int64_t{-2}, int64_t{1} << 31}) {
        s.setStepSize(invalid);
        EXPECT_EQ(s.stepSize(), int64_t{1} << 30) << invalid;
    }
    EXPECT_EQ(read(libraryFile("preferences.json")),
              R"({"step_size":1073741824,"theme":"Dark","tour_seen":false})");
    EXPECT_EQ(start().stepSize(), int64_t{1} << 30);
}

// A target must read as a whole number by the numberField rules, lie after the current generation
// 10, and not exceed generationLimit. A positive number too large even for int64 is reported as
// too large, not as malformed. Refused targets keep the sheet open and the board unchanged.
TEST_F(StoreTest, GoToRefusesTargetsNotAheadOrPastTheLargestGeneration) {
    struct Case {
        QString target;
        QString error;  // empty: accepted
    };
    const QString largest = grouped(LifeEngine::generationLimit);
    const Case cases[] = {
        {"", "Type the generation as a whole number."},
        {"12.5", "Type the generation as a whole number."},
        {" 20", "Type the generation as a whole number."},
        {"5", QString("Choose a generation after %1.").arg(grouped(10))},
        {"10", QString("Choose a generation after %1.").arg(grouped(10))},
        {"-20", QString("Choose a generation after %1.").arg(grouped(10))},
        {"9223372036854775807", QString("Choose a generation up to %1.").arg(largest)},
        {"+99999999999999999999", QString("Choose a generation up to %1.").arg(largest)},
        {"11", ""},
        {"+40", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        LifeStore& s = startFresh();
        s.changeEngine([](LifeEngine& e) { e.loadPattern(glider); });
        // Ten steps of one generation bring the board to generation 10, which the "after" error
        // quotes.
        for (int i = 0; i < 10; ++i) s.step();
        const LifeEngine before = s.engine;
        s.openGoTo();
        EXPECT_EQ(s.sheet, Sheet::goTo);
        s.setTarget(c.target);
        s.applyGoTo();
        ASSERT_TRUE(waitForAdvance(s));
        EXPECT_EQ(s.error, c.error);
        if (!c.error.isEmpty()) {
            EXPECT_EQ(s.sheet, Sheet::goTo);
            EXPECT_EQ(s.engine, before);
            continue;
        }
        // toLongLong reads "+40" as 40, so the board must equal the glider stepped 30 more
        // generations.
        const int64_t goal = c.target.toLongLong();
        EXPECT_FALSE(s.sheet);
        EXPECT_EQ(s.engine.generation, goal);
        EXPECT_EQ(s.engine.live(), stepped(before, goal - 10).live());
        EXPECT_EQ(s.engine.history.size(), before.history.size() + 1);
        EXPECT_EQ(s.message, QString("Advanced to generation %1.").arg(grouped(goal)));
    }
}

// Starting Go to stops the run and hands the jump to a worker. The board stays untouched and busy
// meanwhile. changed is emitted once when the jump starts and once when it ends, and the whole
// jump adds one history entry and an autosave at generation 300.
TEST_F(StoreTest, JumpRunsOnAWorkerAndEndsAsOneCommand) {
    LifeStore& s = startFresh();
    fillLargeBoard(s);
    s.toggle();
    const LifeEngine before = s.engine;
    int notifications = 0;
    QObject::connect(&s, &LifeStore::changed, [&] { ++notifications; });
    s.openGoTo();
    s.setTarget("300");
    // The counter is reset here so that only applyGoTo and the worker's completion are counted.
    notifications = 0;
    s.applyGoTo();
    EXPECT_FALSE(s.running);
    ASSERT_TRUE(s.advance());
    EXPECT_TRUE(s.boardBusy());
    EXPECT_EQ(s.engine, before);  // untouched while the worker runs
    EXPECT_EQ(notifications, 1);
    ASSERT_TRUE(waitForAdvance(s));
    EXPECT_EQ(notifications, 2);
    EXPECT_FALSE(s.boardBusy());
    EXPECT_EQ(s.engine.generation, 300);
    EXPECT_EQ(s.engine.cells, stepped(before, 300).cells);
    EXPECT_EQ(s.engine.history.size(), before.history.size() + 1);
    EXPECT_EQ(s.engine.populationHistory.size(), before.populationHistory.size() + 1);
    EXPECT_EQ(s.message, QString("Advanced to generation %1.").arg(grouped(300)));
    EXPECT_EQ(savedGeneration(read(sessionFile("canvas.life.json"))), 300);
}

TEST_F(StoreTest, CancelledOrSupersededAdvanceLeavesTheBoard) {
    LifeStore& s = startFresh();
    fillLargeBoard(s);
    const LifeEngine before = s.engine;
    s.openGoTo();
    s.setTarget("1000000000000");
    s.applyGoTo();
    ASSERT_TRUE(s.advance());
    // Cancelling still ends the advance through the event loop, and the board must be exactly as
    // it was.
    s.cancelAdvance();
    ASSERT_TRUE(waitForAdvance(s));
    EXPECT_EQ(s.engine, before);
    EXPECT_EQ(s.message, "Cancelled the advance. The board is unchanged.");

    // A command that changes the board ends the advance first; nothing of it arrives later.
    s.setStepSize(int64_t{1} << 20);
    // On the large board, a step of 2^20 generations goes to the worker.
    s.step();
    ASSERT_TRUE(s.advance());
    // clear ends the pending advance synchronously, since advance() is false at once. The 20
    // rounds of events that follow must not bring the advanced board back.
    s.clear();
    EXPECT_FALSE(s.advance());
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(s.engine.population(), 0);
    EXPECT_EQ(s.message, "Canvas cleared.");
}

// While running, a tick of 2^20 generations starts a worker advance without marking the board
// busy. A second tick is skipped while it works, and pausing drops it, leaving the board as
// before.
TEST_F(StoreTest, PausingDropsATickStillBeingComputed) {
    LifeStore& s = startFresh();
    fillLargeBoard(s);
    s.setStepSize(int64_t{1} << 20);
    s.toggle();
    const LifeEngine before = s.engine;
    s.tick();
    ASSERT_TRUE(s.advance());
    EXPECT_FALSE(s.boardBusy());
    s.tick();  // skipped: the previous tick is still at work
    s.pause();
    EXPECT_FALSE(s.advance());
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(s.engine, before);
    EXPECT_EQ(s.message, "Paused.");
}

// Destroying the store mid-advance must leave the autosave file byte-for-byte as persisted before
// the advance began.
TEST_F(StoreTest, StoreGoesCleanlyWhileAnAdvanceRuns) {
    LifeStore& s = startFresh();
    fillLargeBoard(s);
    s.persist();
    const QByteArray saved = read(sessionFile("canvas.life.json"));
    s.openGoTo();
    s.setTarget("1000000000000");
    s.applyGoTo();
    ASSERT_TRUE(s.advance());
    store.reset();  // cancels the worker and waits for it
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(read(sessionFile("canvas.life.json")), saved);
}
