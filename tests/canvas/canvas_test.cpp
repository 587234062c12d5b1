// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <memory>

#include "app/LifeStore.h"
#include "canvas/LifeCanvas.h"
#include "storage/LifeDocument.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;
using namespace diveved::canvas;

namespace {

// The store never opens a tour without steps, so no tour sheet appears over the canvas in these
// tests.
const QByteArrayView noTour("[]");  // a tour without steps

// Hands out the view that the fixture assigns and keeps clipboard text in memory. Every file
// dialog returns no file, and the window calls do nothing.
class FakeHost : public LifeHost {
public:
    BoardView* board() override { return view; }
    std::optional<QString> clipboardText() override { return clipboard; }
    void setClipboardText(const QString& text) override { clipboard = text; }
    std::optional<QString> chooseFileToOpen(const QString&) override { return std::nullopt; }
    std::optional<QString> chooseFileToSave(const QString&, const QString&) override {
        return std::nullopt;
    }
    bool editingText() override { return false; }
    void sendToTextField(TextAction) override {}
    void setWindowAppearance(Rgb, bool) override {}
    void replyToQuit(bool) override {}

    BoardView* view = nullptr;
    std::optional<QString> clipboard;
};

// A canvas on an empty default board, in a fresh session folder, showing the whole
// 160 × 100 grid at 6 points per cell with cell (0, 0) in the top-left corner.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both folders must be set before the store is built, so its session and library files
        // land in the temporary folders.
        qputenv("LIFE_SESSION_DIR", session.path().toUtf8());
        qputenv("LIFE_DATA_DIR", library.path().toUtf8());
        // The store is built first because the canvas takes it by reference. Declared in this
        // order, the canvas member is destroyed before the store.
        store = std::make_unique<LifeStore>(&host, BundleInfo{}, noTour);
        canvas = std::make_unique<LifeCanvas>(*store);
        host.view = canvas.get();
        canvas->resize(960, 600);
        canvas->show();
        // Waiting for exposure ensures the canvas has its real size before fit runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
        store->changeEngine([](LifeEngine& engine) { engine = LifeEngine{}; });
        // 960 × 600 points over the 160 × 100 board gives 6 points per cell on both axes, as the
        // asserts below require.
        canvas->fit(false);
        ASSERT_EQ(canvas->viewport().scale, 6.0);
        ASSERT_EQ(canvas->viewport().origin, QPointF(0, 0));
        // Removing any autosave here means that a file found later was written by the test's own
        // actions.
        QFile::remove(store->autosave);
    }

    void TearDown() override { host.view = nullptr; }

    // For example, cell (4,7) at 6 points per cell covers 24–30 by 42–48, so its centre is
    // (27,45).
    QPoint at(Cell cell) const { return canvas->viewport().cellRect(cell).center().toPoint(); }

    // The board the autosave file holds, or none when there is no file.
    std::optional<LifeEngine> autosaved() const {
        QFile file(store->autosave);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        const QByteArray bytes = file.readAll();
        LifeEngine engine;
        // A result from load that tests true counts as failure and also yields no board.
        if (load(engine, std::string_view(bytes.constData(), size_t(bytes.size()))))
            return std::nullopt;
        return engine;
    }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(canvas.get(), Qt::Key(key), modifiers);
    }

    QTemporaryDir session;
    QTemporaryDir library;
    FakeHost host;
    std::unique_ptr<LifeStore> store;
    std::unique_ptr<LifeCanvas> canvas;
};

// The press pauses the run, and the autosave made by that pause is written before the cell is
// painted, so it lacks (4,7). The release saves again with the cell, and the whole
// press-to-release stroke stays one history entry.
TEST_F(CanvasTest, ClickPaintsPausesAndSavesAtRelease) {
    store->toggle();
    ASSERT_TRUE(store->running);
    store->changeEngine([](LifeEngine& engine) { engine.select(1, 1); });

    QTest::mousePress(canvas.get(), Qt::LeftButton, {}, at({4, 7}));
    EXPECT_FALSE(store->running);
    EXPECT_TRUE(store->engine.alive(4, 7));
    EXPECT_TRUE(store->engine.selection().empty());
    EXPECT_EQ(store->engine.history.size(), 1u);
    const auto beforeRelease = autosaved();
    ASSERT_TRUE(beforeRelease) << "pausing saves";
    EXPECT_FALSE(beforeRelease->alive(4, 7));

    QTest::mouseRelease(canvas.get(), Qt::LeftButton, {}, at({4, 7}));
    const auto afterRelease = autosaved();
    ASSERT_TRUE(afterRelease);
    EXPECT_TRUE(afterRelease->alive(4, 7));
    EXPECT_EQ(store->engine.history.size(), 1u);
    EXPECT_TRUE(canvas->hasFocus());
}

// The stroke at generation 0 becomes part of the seed that reset returns to. The stroke after
// three steps does not.
TEST_F(CanvasTest, StrokeAtGenerationZeroBecomesTheSeedAndLaterOnesDoNot) {
    QTest::mouseClick(canvas.get(), Qt::LeftButton, {}, at({20, 20}));
    for (int i = 0; i < 3; ++i) store->step();
    QTest::mouseClick(canvas.get(), Qt::LeftButton, {}, at({40, 40}));
    store->reset();
    EXPECT_EQ(store->engine.generation, 0);
    EXPECT_TRUE(store->engine.alive(20, 20));
    EXPECT_FALSE(store->engine.alive(40, 40));
}

// Each pass first fills the 11 × 4 block with the opposite of what the tool leaves, so every cell
// on the line visibly changes and cell (1,1) beside it must not. One undo must restore all 11
// cells.
TEST_F(CanvasTest, FastDragPaintsOrErasesTheWholeLineAsOneUndoStep) {
    const std::vector<Cell> line{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2},
                                 {6, 2}, {7, 2}, {8, 2}, {9, 3}, {10, 3}};
    for (const Tool tool : {Tool::paint, Tool::erase}) {
        SCOPED_TRACE(toolName(tool).toStdString());
        const bool erasing = tool == Tool::erase;
        store->changeEngine([erasing](LifeEngine& engine) {
            for (int64_t x = 0; x <= 10; ++x)
                for (int64_t y = 0; y <= 3; ++y) engine.set(x, y, erasing);
        });
        store->setTool(tool);
        QTest::mousePress(canvas.get(), Qt::LeftButton, {}, at({0, 0}));
        // A single move from (0,0) to (10,3) with nothing in between checks that the cells between
        // the two points are filled in.
        QTest::mouseMove(canvas.get(), at({10, 3}));
        QTest::mouseRelease(canvas.get(), Qt::LeftButton, {}, at({10, 3}));
        for (const Cell& c : line)
            EXPECT_EQ(store->engine.alive(c.x, c.y), !erasing) << c.x << "," << c.y;
        EXPECT_EQ(store->engine.alive(1, 1), erasing) << "cells beside the line stay";
        store->undo();
        for (const Cell& c : line)
            EXPECT_EQ(store->engine.alive(c.x, c.y), erasing) << c.x << "," << c.y;
    }
}

// The drag over columns 10 to 14 on row 10 selects 5 cells. The shift-click at (10,12) adds a
// sixth, and (12,10) from the first drag stays selected.
TEST_F(CanvasTest, ShiftDragSelectsReportsAndAddsToTheSelection) {
    QTest::mousePress(canvas.get(), Qt::LeftButton, Qt::ShiftModifier, at({10, 10}));
    QTest::mouseMove(canvas.get(), at({14, 10}));
    QTest::mouseRelease(canvas.get(), Qt::LeftButton, Qt::ShiftModifier, at({14, 10}));
    EXPECT_EQ(store->message, "Selected 5 cells.");
    EXPECT_EQ(store->engine.population(), 0);

    QTest::mousePress(canvas.get(), Qt::LeftButton, Qt::ShiftModifier, at({10, 12}));
    QTest::mouseRelease(canvas.get(), Qt::LeftButton, Qt::ShiftModifier, at({10, 12}));
    EXPECT_EQ(store->message, "Selected 6 cells.");
    EXPECT_TRUE(store->engine.isSelected(12, 10));
    EXPECT_FALSE(autosaved()) << "selecting saves nothing";
}

// Each case moves the pointer by (30,−10) and then (7,−10), so the origin must shift by the total
// (37,−20).
TEST_F(CanvasTest, PanMovesTheBoardByThePointerMovementAndSavesNothing) {
    struct Case {
        const char* name;
        bool panMode;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"pan mode", true, Qt::LeftButton, Qt::NoModifier},
        {"Alt held", false, Qt::LeftButton, Qt::AltModifier},
        {"middle button", false, Qt::MiddleButton, Qt::NoModifier},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Pan mode is on only in the first case. The other two must pan through Alt or the middle
        // button alone.
        store->setPan(c.panMode);
        const QPointF before = canvas->viewport().origin;
        QTest::mousePress(canvas.get(), c.button, c.modifiers, QPoint(100, 100));
        QTest::mouseMove(canvas.get(), QPoint(130, 90));
        QTest::mouseMove(canvas.get(), QPoint(137, 80));
        QTest::mouseRelease(canvas.get(), c.button, c.modifiers, QPoint(137, 80));
        EXPECT_EQ(canvas->viewport().origin - before, QPointF(37, -20));
        EXPECT_EQ(store->engine.population(), 0);
        EXPECT_FALSE(autosaved());
    }
}

TEST_F(CanvasTest, ShiftSelectsEvenWhenAltWouldPan) {
    QTest::mousePress(canvas.get(), Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier,
                      at({3, 3}));
    QTest::mouseMove(canvas.get(), at({5, 3}));
    QTest::mouseRelease(canvas.get(), Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier,
                        at({5, 3}));
    // Shift wins over Alt: three cells, columns 3 to 5, are selected and the origin does not move.
    EXPECT_EQ(store->message, "Selected 3 cells.");
    EXPECT_EQ(canvas->viewport().origin, QPointF(0, 0));
}

// The hover at (30,30) is followed by a press at (20,20). The block lands around the pressed cell,
// covering (19,19) to (20,20), not at the hovered one.
TEST_F(CanvasTest, ClickPlacesAPendingPatternAndIgnoresTheRestOfThePress) {
    store->pattern({"Block", "Still", "", {"OO", "OO"}});
    QTest::mouseMove(canvas.get(), at({30, 30}));
    QTest::mousePress(canvas.get(), Qt::LeftButton, {}, at({20, 20}));
    EXPECT_FALSE(store->pending);
    EXPECT_EQ(store->message, "Placed Block.");
    for (const Cell& c : {Cell{19, 19}, Cell{20, 19}, Cell{19, 20}, Cell{20, 20}})
        EXPECT_TRUE(store->engine.alive(c.x, c.y)) << c.x << "," << c.y;
    // The file is removed so that the one checked below must have been written after the
    // placement, during the rest of the press.
    QFile::remove(store->autosave);
    QTest::mouseMove(canvas.get(), at({40, 40}));
    QTest::mouseRelease(canvas.get(), Qt::LeftButton, {}, at({40, 40}));
    EXPECT_EQ(store->engine.population(), 4) << "the drag after placing paints nothing";
    const auto saved = autosaved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->population(), 4);
}

// On a 50 × 50 bordered board, cell (70,13) is outside, so the pointer cell stays at the last
// valid one.
TEST_F(CanvasTest, PointerMovementMovesThePreviewOverValidCellsOnly) {
    store->changeEngine([](LifeEngine& engine) { engine.configureBorders(true, 50, 50); });
    QTest::mouseMove(canvas.get(), at({12, 13}));
    EXPECT_EQ(canvas->pointerCell(), (Cell{12, 13}));
    QTest::mouseMove(canvas.get(), at({70, 13}));
    EXPECT_EQ(canvas->pointerCell(), (Cell{12, 13}));
}

TEST_F(CanvasTest, KeysActOnTheBoard) {
    struct Case {
        const char* name;
        std::function<void(LifeStore&)> setup;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
        std::function<void(const LifeStore&, const LifeCanvas&)> check;
    };
    const auto noSetup = [](LifeStore&) {};
    const Case cases[] = {
        {"right arrow moves the cursor",
         noSetup,
         {{Qt::Key_Right, Qt::NoModifier}},
         [](const LifeStore& s, const LifeCanvas& c) {
             // The cursor starts at (80,50), the middle of the 160 × 100 board, and moves to 81.
             // The message shows the cell as 82, 51, one more than each coordinate.
             EXPECT_EQ(s.engine.cursorX, 81);
             EXPECT_EQ(s.message, "Cell 82, 51.");
             EXPECT_TRUE(c.keyboardCursor());
         }},
        {"shift and arrows select what they pass",
         noSetup,
         {{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier}},
         [](const LifeStore& s, const LifeCanvas&) { EXPECT_EQ(s.message, "Selected 3 cells."); }},
        {"return makes the cursor cell alive",
         noSetup,
         {{Qt::Key_Return, Qt::NoModifier}},
         [](const LifeStore& s, const LifeCanvas&) {
             EXPECT_TRUE(s.engine.alive(80, 50));
             EXPECT_EQ(s.message, "Made selected cells alive.");
         }},
        {"enter too",
         noSetup,
         {{Qt::Key_Enter, Qt::KeypadModifier}},
         [](const LifeStore& s, const LifeCanvas&) { EXPECT_TRUE(s.engine.alive(80, 50)); }},
        {"backspace makes selected cells dead",
         [](LifeStore& s) {
             s.changeEngine(
                 [](LifeEngine& e) { e.set(3, 3, true), e.set(4, 4, true), e.select(3, 3); });
         },
         {{Qt::Key_Backspace, Qt::NoModifier}},
         [](const LifeStore& s, const LifeCanvas&) {
             EXPECT_FALSE(s.engine.alive(3, 3));
             EXPECT_TRUE(s.engine.alive(4, 4));
             EXPECT_EQ(s.message, "Made selected cells dead.");
         }},
        {"delete too",
         [](LifeStore& s) { s.changeEngine([](LifeEngine& e) { e.set(80, 50, true); }); },
         {{Qt::Key_Delete, Qt::NoModifier}},
         [](const LifeStore& s, const LifeCanvas&) { EXPECT_FALSE(s.engine.alive(80, 50)); }},
        {"space twice inverts and restores, two history entries",
         [](LifeStore& s) {
             s.changeEngine(
                 [](LifeEngine& e) { e.set(3, 3, true), e.select(3, 3), e.select(4, 3); });
         },
         {{Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}},
         [](const LifeStore& s, const LifeCanvas&) {
             EXPECT_TRUE(s.engine.alive(3, 3));
             EXPECT_FALSE(s.engine.alive(4, 3));
             EXPECT_EQ(s.engine.history.size(), 2u);
             EXPECT_EQ(s.message, "Inverted selected cells.");
         }},
        {"escape clears the selection and a pending pattern",
         [](LifeStore& s) {
             s.changeEngine([](LifeEngine& e) { e.select(3, 3); });
             s.pattern({"Block", "", "", {"OO", "OO"}});
         },
         {{Qt::Key_Escape, Qt::NoModifier}},
         [](const LifeStore& s, const LifeCanvas&) {
             EXPECT_TRUE(s.engine.selection().empty());
             EXPECT_FALSE(s.pending);
             EXPECT_EQ(s.message, "Selection cleared.");
         }},
        {"e erases and b paints again",
         noSetup,
         {{Qt::Key_E, Qt::NoModifier}},
         [](const LifeStore& s, const LifeCanvas&) { EXPECT_EQ(toolName(s.tool), "Erase"); }},
        {"shifted B is b",
         [](LifeStore& s) { s.setTool(Tool::erase); },
         {{Qt::Key_B, Qt::ShiftModifier}},
         [](const LifeStore& s, const LifeCanvas&) { EXPECT_EQ(toolName(s.tool), "Paint"); }},
        {"h twice leaves pan mode as it was",
         noSetup,
         {{Qt::Key_H, Qt::NoModifier}, {Qt::Key_H, Qt::NoModifier}},
         [](const LifeStore& s, const LifeCanvas&) { EXPECT_FALSE(s.pan); }},
        {"plus zooms in",
         noSetup,
         {{Qt::Key_Plus, Qt::ShiftModifier}},
         [](const LifeStore& s, const LifeCanvas& c) {
             // One zoom step multiplies the scale by 1.2, so 6 becomes 7.2. The label reads 60%
             // because 12 points per cell shows as 100%.
             EXPECT_DOUBLE_EQ(c.viewport().scale, 7.2);
             EXPECT_EQ(s.zoomLabel, "60%");
         }},
        {"equals zooms in",
         noSetup,
         {{Qt::Key_Equal, Qt::NoModifier}},
         [](const LifeStore&, const LifeCanvas& c) { EXPECT_DOUBLE_EQ(c.viewport().scale, 7.2); }},
        {"minus zooms out",
         noSetup,
         {{Qt::Key_Minus, Qt::NoModifier}},
         [](const LifeStore&, const LifeCanvas& c) { EXPECT_DOUBLE_EQ(c.viewport().scale, 5.0); }},
    };
    // The fixture is shared by all cases, so board, tool, pan mode and viewport are reset before
    // each one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store->changeEngine([](LifeEngine& engine) { engine = LifeEngine{}; });
        store->setTool(Tool::paint);
        store->setPan(false);
        canvas->fit(false);
        c.setup(*store);
        for (const auto& [k, modifiers] : c.keys) key(k, modifiers);
        c.check(*store, *canvas);
    }
}

TEST_F(CanvasTest, EachBoardKeyNotifiesOnce) {
    for (const auto& [k, modifiers] : std::vector<std::pair<int, Qt::KeyboardModifiers>>{
             {Qt::Key_Return, Qt::NoModifier},
             {Qt::Key_Space, Qt::NoModifier},
             {Qt::Key_Delete, Qt::NoModifier},
             {Qt::Key_Right, Qt::NoModifier},
             {Qt::Key_Left, Qt::ShiftModifier},
             {Qt::Key_E, Qt::NoModifier},
         }) {
        SCOPED_TRACE(k);
        QSignalSpy changes(store.get(), &LifeStore::changed);
        key(k, modifiers);
        // Each key must emit changed exactly once, never zero or twice.
        EXPECT_EQ(changes.count(), 1);
    }
}

TEST_F(CanvasTest, ArrowsKeepTheCursorInView) {
    store->changeEngine([](LifeEngine& engine) { engine.cursorX = 158; });
    key(Qt::Key_Right);
    // The cursor moves to column 159, whose centre is 159.5 × 6 = 957 points into the board. An
    // origin of 480 − 957 = −477 places that centre at x=480, half of the 960-point width.
    EXPECT_EQ(canvas->viewport().origin.x(), 480 - 159.5 * 6);
}

TEST_F(CanvasTest, HeldEscapeActsOnce) {
    store->changeEngine([](LifeEngine& engine) { engine.select(3, 3); });
    // The last argument marks the event as an auto-repeat.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(canvas.get(), &repeat);
    EXPECT_FALSE(store->engine.selection().empty());
    // The repeat changes nothing, yet it is accepted, so it is not passed on.
    EXPECT_TRUE(repeat.isAccepted());
}

// Full screen is the window's command: its keys pass the board untouched, and
// Ctrl+Meta+F is not read as "f".
TEST_F(CanvasTest, UnknownAndFullScreenKeysArePassedOn) {
    // Zooming first leaves a viewport that a stray fit would change, so the comparison at the end
    // would show it.
    canvas->zoom(0.5);
    const Viewport before = canvas->viewport();
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    } keys[] = {
        {Qt::Key_Q, Qt::NoModifier, "q"},
        {Qt::Key_F11, Qt::NoModifier, ""},
        {Qt::Key_F, Qt::ControlModifier | Qt::MetaModifier, "f"},
    };
    for (const auto& k : keys) {
        QKeyEvent event(QEvent::KeyPress, k.key, k.modifiers, QString::fromLatin1(k.text));
        QApplication::sendEvent(canvas.get(), &event);
        // An event left unaccepted is one the canvas passes on to its parents.
        EXPECT_FALSE(event.isAccepted()) << k.key;
    }
    EXPECT_FALSE(canvas->isFullScreen());
    EXPECT_EQ(canvas->viewport(), before);
}

TEST_F(CanvasTest, KeyboardAlonePlacesAPendingPattern) {
    store->pattern({"Block", "", "", {"OO", "OO"}});
    key(Qt::Key_Left);
    key(Qt::Key_Return);
    EXPECT_FALSE(store->pending);
    // Left moves the cursor from (80,50) to (79,50), and Return places the block on (78,49) to
    // (79,50), the same offset as a mouse placement.
    EXPECT_TRUE(store->engine.alive(78, 49));
    EXPECT_TRUE(store->engine.alive(79, 50));
    EXPECT_EQ(store->engine.population(), 4);
}

TEST_F(CanvasTest, WheelAndPinchZoomAroundThePointer) {
    const QPointF pointer(123, 77);
    const QPointF boardPoint = (pointer - canvas->viewport().origin) / canvas->viewport().scale;
    QWheelEvent wheel(pointer, canvas->mapToGlobal(pointer), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas.get(), &wheel);
    // One wheel notch of 120 multiplies the scale by 1.04³ ≈ 1.1249, so 6 becomes about 6.749.
    EXPECT_NEAR(canvas->viewport().scale, 6 * std::pow(1.04, 3), 1e-9);
    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2,
                              pointer, pointer, canvas->mapToGlobal(pointer), 0.5, QPointF());
    QApplication::sendEvent(canvas.get(), &pinch);
    // A pinch value of 0.5 multiplies the scale by 1 + 0.5 = 1.5.
    EXPECT_NEAR(canvas->viewport().scale, 6 * std::pow(1.04, 3) * 1.5, 1e-9);
    const QPointF after = (pointer - canvas->viewport().origin) / canvas->viewport().scale;
    // The board point under the pointer must be the same after both zooms.
    EXPECT_NEAR(after.x(), boardPoint.x(), 1e-9);
    EXPECT_NEAR(after.y(), boardPoint.y(), 1e-9);
}

TEST_F(CanvasTest, TheFirstUsableSizeFitsAtOneHundredPercentAndCentresTheCursor) {
    // This second canvas on the same store starts without a usable size, so it has not fitted yet.
    LifeCanvas fresh(*store);
    store->changeEngine([](LifeEngine& engine) { engine.set(30, 20, true); });
    fresh.resize(10, 300);
    fresh.show();
    // The cursor keeps its default column 80 while the canvas is only 10 points wide.
    EXPECT_EQ(store->engine.cursorX, 80) << "a frame of 10 points does not fit yet";
    fresh.resize(400, 300);
    QApplication::processEvents();
    // At the first usable size the canvas fits at 12 points per cell, shown as 100%, centres the
    // view on the live cell (30,20), and moves the cursor and pointer there.
    EXPECT_EQ(fresh.viewport().scale, 12.0);
    EXPECT_EQ(fresh.viewport().cellAt(fresh.viewport().center()), (Cell{30, 20}));
    EXPECT_EQ(store->engine.cursorX, 30);
    EXPECT_EQ(store->engine.cursorY, 20);
    EXPECT_EQ(fresh.pointerCell(), (Cell{30, 20}));
    EXPECT_EQ(store->zoomLabel, "100%");
    fresh.resize(600, 300);
    QApplication::processEvents();
    EXPECT_EQ(fresh.viewport().cellAt(fresh.viewport().center()), (Cell{30, 20}))
        << "resizing keeps it centred";
}

TEST_F(CanvasTest, HasAnAccessibleNameAndDescription) {
    EXPECT_FALSE(canvas->accessibleName().isEmpty());
    EXPECT_FALSE(canvas->accessibleDescription().isEmpty());
}

}  // namespace

// The QApplication must exist before any widget is built and must outlive every test.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
