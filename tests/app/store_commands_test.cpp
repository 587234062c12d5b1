// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTimer>
#include <functional>

#include "StoreFixture.h"
#include "storage/LifeDocument.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;

namespace {

// The rows use "O" for a live cell and "." for a dead one, the same letters a copied selection
// puts on the clipboard.
const LifePattern glider{"Glider", "Spaceships", "", {".O.", "..O", "OOO"}};
// A tour with a single step, given to the fresh store so that starting the tour has something to
// show.
const QByteArray oneStepTour = R"([{"title":"One","area":"Canvas","text":"a"}])";

// All the cells are selected inside one changeEngine call, so the whole block counts as a single
// change. For example, (1, 1, 2, 2) selects (1,1), (2,1), (1,2) and (2,2).
void selectBlock(LifeStore& s, int64_t x, int64_t y, int64_t width, int64_t height) {
    s.changeEngine([&](LifeEngine& e) {
        for (int64_t dy = 0; dy < height; ++dy)
            for (int64_t dx = 0; dx < width; ++dx) e.select(x + dx, y + dy);
    });
}

}  // namespace

// Each case runs a preparation, removes the autosave, then runs one command. It checks the status
// line and whether the autosave was written by the time the store is destroyed. A persists value
// of false means the command changed nothing that is saved.
TEST_F(StoreTest, EachCommandLeavesItsMessageAndSavesWhenItChangesTheBoard) {
    using Action = std::function<void(LifeStore&)>;
    struct Case {
        std::string name;
        Action prepare;
        Action command;
        QString message;
        bool persists;
    };
    // Cases that need no setup use this preparation.
    const Action nothing = [](LifeStore&) {};
    const Action run = [](LifeStore& s) { s.toggle(); };
    // Clearing and then stepping leaves an empty board that no longer changes, so the run starts
    // at equilibrium.
    const Action runAtEquilibrium = [](LifeStore& s) {
        s.clear();
        s.step();
        s.toggle();
    };
    // Clearing gives an undoable change, and stepping an empty board reaches equilibrium at once.
    const Action edit = [](LifeStore& s) { s.clear(); };
    // A known message lets cases check that a command which does nothing leaves the status line
    // alone.
    const Action kept = [](LifeStore& s) { s.setMessage("Kept."); };
    const Case cases[] = {
        {"start", nothing, run, "Running.", false},
        {"stop", run, run, "Paused.", true},
        {"stop at equilibrium", runAtEquilibrium, run, "Paused · Equilibrium reached", true},
        {"pause while stopped", [](LifeStore& s) { s.setMessage("Kept."); },
         [](LifeStore& s) { s.pause(); }, "Kept.", true},
        {"tick", run, [](LifeStore& s) { s.tick(); }, "Running.", true},
        {"tick at equilibrium", runAtEquilibrium, [](LifeStore& s) { s.tick(); },
         "Equilibrium reached", true},
        {"step", nothing, [](LifeStore& s) { s.step(); }, "Advanced one generation.", true},
        {"step while running", run, [](LifeStore& s) { s.step(); }, "Advanced one generation.",
         true},
        {"step to equilibrium", edit, [](LifeStore& s) { s.step(); }, "Equilibrium reached", true},
        {"undo", edit, [](LifeStore& s) { s.undo(); }, "Undid the latest change.", true},
        {"undo with nothing to undo leaves the message", kept, [](LifeStore& s) { s.undo(); },
         "Kept.", false},
        {"redo",
         [](LifeStore& s) {
             // Clearing and then undoing leaves exactly one change to redo.
             s.clear();
             s.undo();
         },
         [](LifeStore& s) { s.redo(); }, "Redid the latest change.", true},
        {"redo with nothing to redo leaves the message", kept, [](LifeStore& s) { s.redo(); },
         "Kept.", false},
        {"back after a run keeps the pause text", run, [](LifeStore& s) { s.back(); }, "Paused.",
         true},
        {"reset after a run at equilibrium", runAtEquilibrium, [](LifeStore& s) { s.reset(); },
         "Paused · Equilibrium reached", true},
        {"reset while stopped", [](LifeStore& s) { s.setMessage("Kept."); },
         [](LifeStore& s) { s.reset(); }, "Kept.", true},
        {"random", nothing, [](LifeStore& s) { s.random(); },
         "Generated Generation 0 at 25% density.", true},
        {"random at 0 %", [](LifeStore& s) { s.setDensity(0); }, [](LifeStore& s) { s.random(); },
         "Generated Generation 0 at 0% density.", true},
        {"clear", nothing, [](LifeStore& s) { s.clear(); }, "Canvas cleared.", true},
        {"unselect", nothing, [](LifeStore& s) { s.unselect(); }, "Selection cleared.", false},
        {"copy without selection", nothing, [](LifeStore& s) { s.copySelection(); },
         "Select cells before copying.", false},
        {"copy", [](LifeStore& s) { selectBlock(s, 1, 1, 2, 2); },
         [](LifeStore& s) { s.copySelection(); }, "Copied selection.", false},
        {"paste foreign text", [this](LifeStore&) { host.clipboard = "hello"; },
         [](LifeStore& s) { s.pasteSelection(); }, "Copy a Life selection first.", false},
        {"paste", [this](LifeStore&) { host.clipboard = R"(life-pattern:["O"])"; },
         [](LifeStore& s) { s.pasteSelection(); }, "Pasted at the cursor.", true},
        {"paste an empty row", [this](LifeStore&) { host.clipboard = R"(life-pattern:[""])"; },
         [](LifeStore& s) { s.pasteSelection(); }, "Pasted at the cursor.", true},
        {"pattern", nothing, [](LifeStore& s) { s.pattern(glider); },
         "Move the preview and click to place Glider. Esc cancels.", true},
        {"place", [](LifeStore& s) { s.pattern(glider); }, [](LifeStore& s) { s.place(); },
         "Placed Glider.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Paste cases put text on the host's clipboard, which outlives each store, so it is
        // emptied before every case.
        host.clipboard.reset();
        LifeStore& s = startFresh();
        c.prepare(s);
        // The autosave is removed after the preparation, so only the command itself can bring the
        // file back.
        QFile::remove(s.autosave);
        c.command(s);
        EXPECT_EQ(s.message, c.message);
        // A run's generations are written beside the window's thread, at the latest by
        // the time the store is gone.
        const QString autosave = s.autosave;
        // Existence is checked only after the store is destroyed, because a run's write may land
        // as late as teardown.
        store.reset();
        EXPECT_EQ(QFileInfo::exists(autosave), c.persists);
    }
}

TEST_F(StoreTest, SavedBoardIsTheBoardAfterTheCommand) {
    LifeStore& s = start();
    s.step();
    s.random();
    // The autosave holds exactly the serialized board as it is after the last command, not the
    // board from before it.
    EXPECT_EQ(read(s.autosave), QByteArray::fromStdString(document(s.engine)));
    LifeEngine restored;
    // load returns a false value on success, so ASSERT_FALSE checks that the autosave parses back
    // into the same cells.
    ASSERT_FALSE(load(restored, read(s.autosave).toStdString()));
    EXPECT_EQ(restored.cells, s.engine.cells);
}

TEST_F(StoreTest, RunTimerFollowsTheSpeedAndIsAlwaysSingle) {
    LifeStore& s = start();
    s.toggle();
    ASSERT_TRUE(s.runTimer());
    EXPECT_EQ(s.runTimer()->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(s.runTimer()->interval(), 500);
    EXPECT_TRUE(s.runTimer()->isActive());
    s.setSpeed(4);
    s.setSpeed(60);
    EXPECT_EQ(s.findChildren<QTimer*>().size(), 1);
    EXPECT_EQ(s.runTimer()->interval(), 17);
    EXPECT_TRUE(s.running);
    s.toggle();
    EXPECT_FALSE(s.runTimer());
    EXPECT_TRUE(s.findChildren<QTimer*>().empty());
    s.setSpeed(0.1);
    EXPECT_FALSE(s.runTimer()) << "a speed change while stopped starts nothing";
}

// A tick does nothing while stopped. Two ticks during a run give generation 2 and two undo
// entries.
TEST_F(StoreTest, TickStepsOnlyWhileRunning) {
    LifeStore& s = start();
    s.tick();
    EXPECT_EQ(s.engine.generation, 0);
    s.toggle();
    s.tick();
    s.tick();
    EXPECT_EQ(s.engine.generation, 2);
    EXPECT_EQ(s.engine.history.size(), 2u) << "each generation of a run is one undo step";
}

// Starting one short of the limit, a step reaches the limit. The next step is refused with its own
// message. A tick during a run then stops the run instead of stepping, and the board and its saved
// generation stay at the limit.
TEST_F(StoreTest, StepsStopAtTheLargestGenerationADocumentCarries) {
    LifeStore& s = start();
    s.changeEngine([](LifeEngine& e) { e.generation = LifeEngine::generationLimit - 1; });
    s.step();
    EXPECT_EQ(s.engine.generation, LifeEngine::generationLimit);
    EXPECT_EQ(s.message, "Advanced one generation.");
    const LifeEngine atLimit = s.engine;
    s.step();
    EXPECT_EQ(s.message, "The generation counter is at its limit.");
    s.toggle();
    s.tick();
    EXPECT_FALSE(s.running) << "a run that cannot go on stops";
    EXPECT_EQ(s.message, "The generation counter is at its limit.");
    EXPECT_EQ(s.engine, atLimit);
    LifeEngine restored;
    ASSERT_FALSE(load(restored, read(s.autosave).toStdString()));
    EXPECT_EQ(restored.generation, LifeEngine::generationLimit);
}

// This uses the real event loop: a 60 per second run ticks on its own timer until a one-shot 200
// ms timer exits exec(), after which at least one generation must have passed.
TEST_F(StoreTest, TimerTicksThroughTheEventLoop) {
    LifeStore& s = start();
    s.setSpeed(60);
    s.toggle();
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(); });
    stop.start(200);
    QCoreApplication::exec();
    EXPECT_GT(s.engine.generation, 0);
}

// While a text field has focus, undo, redo, copy and paste go to the host as text actions, in that
// order. The board, message, clipboard and autosave all stay untouched.
TEST_F(StoreTest, TextFieldTakesUndoRedoCopyAndPaste) {
    LifeStore& s = start();
    s.clear();
    selectBlock(s, 0, 0, 2, 2);
    host.clipboard = R"(life-pattern:["O"])";
    host.textFieldFocused = true;
    const LifeEngine before = s.engine;
    const QString message = s.message;
    QFile::remove(s.autosave);
    s.undo();
    s.redo();
    s.copySelection();
    s.pasteSelection();
    EXPECT_EQ(host.textActions, (std::vector{TextAction::undo, TextAction::redo, TextAction::copy,
                                             TextAction::paste}));
    EXPECT_EQ(s.engine, before);
    EXPECT_EQ(s.message, message);
    EXPECT_EQ(host.clipboard, R"(life-pattern:["O"])");
    EXPECT_FALSE(QFileInfo::exists(s.autosave));
}

// The 2 by 2 selection has live cells on its diagonal, so the copy reads "O." then ".O".
TEST_F(StoreTest, CopyThenPasteStampsTheRowsAtTheCursor) {
    LifeStore& s = start();
    s.clear();
    s.changeEngine([](LifeEngine& e) {
        e.set(10, 10, true);
        e.set(11, 11, true);
    });
    selectBlock(s, 10, 10, 2, 2);
    s.copySelection();
    EXPECT_EQ(host.clipboard, R"(life-pattern:["O.",".O"])");

    // The block's dead cells clear what lies beneath.
    s.changeEngine([](LifeEngine& e) {
        e.cursorX = 31;
        e.cursorY = 31;
        e.set(31, 30, true);
        e.set(30, 31, true);
    });
    // With the cursor at 31, 31, the block lands with its first row and column at 30. Its live
    // cells set (30,30) and (31,31), and its dead cells clear the cells placed at (31,30) and
    // (30,31).
    s.pasteSelection();
    EXPECT_TRUE(s.engine.alive(30, 30));
    EXPECT_FALSE(s.engine.alive(31, 30));
    EXPECT_FALSE(s.engine.alive(30, 31));
    EXPECT_TRUE(s.engine.alive(31, 31));
}

// The clipboard prefix differs only by a capital letter and is not accepted, and a rejected paste
// leaves the run going.
TEST_F(StoreTest, PasteOfAForeignTextDoesNotPause) {
    LifeStore& s = start();
    s.toggle();
    host.clipboard = "Life-pattern:[\"O\"]";
    s.pasteSelection();
    EXPECT_TRUE(s.running);
}

// An infinite canvas is filled only over the visible region. Without a board view nothing is
// drawn. The region {-5, 300, 4, 3} at 100% gives 4 × 3 = 12 cells, from (-5, 300) to (-2, 302).
TEST_F(StoreTest, RandomFillsTheVisibleRegionOfAnInfiniteCanvas) {
    LifeStore& s = start();
    ASSERT_FALSE(s.engine.borders);
    s.clear();
    s.setDensity(100);
    s.random();
    EXPECT_EQ(s.engine.population(), 0) << "no board view, nothing to fill";

    host.hasBoard = true;
    host.view.region = {-5, 300, 4, 3};
    s.random();
    EXPECT_EQ(s.engine.population(), 12);
    EXPECT_TRUE(s.engine.alive(-5, 300));
    EXPECT_TRUE(s.engine.alive(-2, 302));
}

// A finite 7 by 5 board is filled whole: 7 × 5 = 35 live cells at 100%.
TEST_F(StoreTest, RandomFillsTheWholeFiniteBoard) {
    LifeStore& s = start();
    s.changeEngine([](LifeEngine& e) { e.configureBorders(true, 7, 5); });
    host.hasBoard = true;
    s.setDensity(100);
    s.random();
    EXPECT_EQ(s.engine.population(), 35);
}

// Without a board view, the pattern is placed at the cursor. With a view, it is placed at the cell
// under the pointer. Placing clears the pending pattern, so a further place changes nothing, not
// even the message.
TEST_F(StoreTest, PlaceUsesThePointerCellOrElseTheCursor) {
    LifeStore& s = start();
    s.clear();
    s.pattern({"Dot", "", "", {"O"}});
    s.place();
    EXPECT_TRUE(s.engine.alive(s.engine.cursorX, s.engine.cursorY));
    EXPECT_FALSE(s.pending);

    host.hasBoard = true;
    host.view.pointer = {3, 4};
    s.pattern({"Dot", "", "", {"O"}});
    s.place();
    EXPECT_TRUE(s.engine.alive(3, 4));
    s.place();
    EXPECT_EQ(s.message, "Placed Dot.") << "without a pending pattern place does nothing";
}

// Unselecting drops the pending pattern but keeps its name. The view is redrawn once for picking
// the pattern and once for unselecting it.
TEST_F(StoreTest, UnselectCancelsPlacementButKeepsItsName) {
    LifeStore& s = start();
    host.hasBoard = true;
    s.pattern(glider);
    EXPECT_EQ(s.pending, glider.rows);
    s.unselect();
    EXPECT_FALSE(s.pending);
    EXPECT_EQ(s.pendingName, "Glider");
    EXPECT_EQ(host.view.redraws, 2);
}

// Each setter notifies exactly once, so five setters give five notifications and the engine change
// makes six.
TEST_F(StoreTest, ObserversHearEveryChange) {
    LifeStore& s = start();
    int heard = 0;
    QObject::connect(&s, &LifeStore::changed, [&] { ++heard; });
    s.setTool(Tool::erase);
    EXPECT_EQ(heard, 1);
    s.setPan(true);
    s.setGrid(false);
    s.setZoomLabel("233%");
    s.setEntry("x");
    EXPECT_EQ(heard, 5);
    s.changeEngine([](LifeEngine& e) { e.set(0, 0, true); });
    EXPECT_EQ(heard, 6);
}

// Views redraw on every notification: one user action is one command and one notification.
TEST_F(StoreTest, EachCommandNotifiesOnce) {
    using Action = std::function<void(LifeStore&)>;
    // Every command must emit one change and leave the run stopped, including commands that start
    // from a running board.
    struct Case {
        std::string name;
        Action prepare;
        Action command;
    };
    const Action nothing = [](LifeStore&) {};
    const Action run = [](LifeStore& s) { s.toggle(); };
    const Case cases[] = {
        {"edit the selection", nothing, [](LifeStore& s) { s.editSelection(CellEdit::alive); }},
        {"edit the selection while running", run,
         [](LifeStore& s) { s.editSelection(CellEdit::invert); }},
        {"move the cursor", nothing, [](LifeStore& s) { s.moveCursor(1, 0, false); }},
        {"extend the selection", nothing, [](LifeStore& s) { s.moveCursor(0, 1, true); }},
        {"wrap edges", nothing, [](LifeStore& s) { s.setWrap(!s.engine.wrap); }},
        {"begin a stroke while running", run, [](LifeStore& s) { s.beginStroke(); }},
        {"finish a stroke", nothing, [](LifeStore& s) { s.finishStroke(); }},
        {"select along a drag", nothing,
         [](LifeStore& s) {
             // A drag over two neighbouring cells selects along its path as one command.
             s.selectAlong({{1, 1}, {2, 1}});
         }},
        {"step while running", run, [](LifeStore& s) { s.step(); }},
        {"undo while running",
         [](LifeStore& s) {
             // The clear gives something to undo, and the run is started afterwards so that the
             // undo happens while running.
             s.clear();
             s.toggle();
         },
         [](LifeStore& s) { s.undo(); }},
        {"clear while running", run, [](LifeStore& s) { s.clear(); }},
        {"pick a pattern while running", run, [](LifeStore& s) { s.pattern(glider); }},
        {"apply rules while running", run, [](LifeStore& s) { s.applyRules(); }},
        {"start the tour while running", run, [](LifeStore& s) { s.startTour(); }},
        {"quit with unsaved changes", [](LifeStore& s) { s.clear(); },
         [](LifeStore& s) { s.askBeforeQuit(); }},
        {"quit without changes while running", run, [](LifeStore& s) { s.askBeforeQuit(); }},
        {"close the window while running", run, [](LifeStore& s) { s.requestClose([] {}); }},
        {"save a canvas while running", run, [](LifeStore& s) { s.saveCanvas(); }},
        {"write a canvas", [](LifeStore& s) { s.setEntry("Mine"); },
         [](LifeStore& s) { s.writeCanvas(false); }},
        {"load a canvas while running", run, [](LifeStore& s) { s.loadCanvas(); }},
        {"load a file", nothing, [](LifeStore& s) { s.loadFile(s.autosave); }},
        {"import while running", run, [](LifeStore& s) { s.importFile(s.autosave); }},
        {"export while running",
         [this](LifeStore& s) {
             // The host answers the export dialog with this path, and the run is started after it
             // so that the export happens while running.
             host.saveAnswer = sessionFile("exported.life.json");
             s.toggle();
         },
         [](LifeStore& s) { s.save(); }},
        {"step with a failing autosave",
         [](LifeStore& s) {
             // A directory in place of the autosave file makes its write fail, and even then the
             // step notifies only once.
             QFile::remove(s.autosave);
             QDir().mkpath(s.autosave);
         },
         [](LifeStore& s) { s.step(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LifeStore& s = startFresh(oneStepTour);
        c.prepare(s);
        int changes = 0;
        // The counter is local to the loop body, so the connection is dropped right after the
        // command. Later notifications can then neither be counted nor reach a counter that no
        // longer exists.
        const QMetaObject::Connection counting =
            QObject::connect(&s, &LifeStore::changed, [&changes] { ++changes; });
        c.command(s);
        QObject::disconnect(counting);
        EXPECT_EQ(changes, 1);
        EXPECT_FALSE(s.running);
    }
}

// The engine moves the cursor from 10 to 11, but the message reads 12, 21, so positions are shown
// one higher than the engine keeps them. Extending one cell to the right selects 2 cells.
TEST_F(StoreTest, BoardCommandsSayWhatTheyDid) {
    LifeStore& s = start();
    s.changeEngine([](LifeEngine& e) { e.cursorX = 10, e.cursorY = 20; });
    s.moveCursor(1, 0, false);
    EXPECT_EQ(s.message, "Cell 12, 21.");
    s.moveCursor(1, 0, true);
    EXPECT_EQ(s.message, "Selected 2 cells.");
    s.setWrap(true);
    // Turning on wrapping keeps the status line but writes the autosave straight away.
    EXPECT_EQ(s.message, "Selected 2 cells.") << "wrapping says nothing";
    LifeEngine saved;
    ASSERT_FALSE(load(saved, read(s.autosave).toStdString()));
    EXPECT_TRUE(saved.wrap) << "and is saved at once";
}
