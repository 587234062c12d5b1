// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "TestApplication.h"
#include "app/LifeStore.h"
#include "canvas/LifeCanvas.h"
#include "storage/LifeDocument.h"
#include "ui/LifeApp.h"
#include "ui/MainWindow.h"
#include "ui/QtHost.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;
using namespace diveved::canvas;
using namespace diveved::ui;

namespace {

// An empty JSON array, so stores built with it have no tour steps and no tour opens.
const QByteArrayView noTour("[]");  // a tour without steps

// Every test starts from empty session and library folders.
class FreshFolders : public ::testing::Test {
protected:
    // The temporary folders are built with the fixture, so they exist before SetUp runs and are
    // removed when the fixture is destroyed after the test.
    void SetUp() override {
        qputenv("LIFE_SESSION_DIR", session.path().toUtf8());
        qputenv("LIFE_DATA_DIR", library.path().toUtf8());
    }

    QTemporaryDir session;
    QTemporaryDir library;
};

// A failed ASSERT here ends only this helper, not the calling test; Google Test still reports the
// failure.
void activate(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Top-level menu titles are compared with their & mnemonic markers removed, while item texts must
// match exactly. On no match, a non-fatal failure is recorded and nullptr is returned.
QAction* menuItem(QMainWindow& window, const QString& menu, const QString& item) {
    for (QAction* top : window.menuBar()->actions()) {
        if (top->text().remove(u'&') != menu) continue;
        for (QAction* action : top->menu()->actions())
            if (action->text() == item) return action;
    }
    ADD_FAILURE() << "no menu item " << menu.toStdString() << " › " << item.toStdString();
    return nullptr;
}

void makeDirty(LifeStore& store) {
    // Flipping the cell at (3, 3) makes a change whatever its state, and going through
    // changeEngine is what makes the store dirty.
    store.changeEngine([](LifeEngine& engine) { engine.set(3, 3, !engine.alive(3, 3)); });
    ASSERT_TRUE(store.dirty());
}

class WindowTest : public FreshFolders {
protected:
    // The window is built from the store, so the store comes first. Members are destroyed in
    // reverse order, so the window goes before the store and the store before the host.
    void SetUp() override {
        FreshFolders::SetUp();
        store = std::make_unique<LifeStore>(&host, BundleInfo{}, noTour);
        window = std::make_unique<MainWindow>(*store, host);
    }

    QtHost host;
    std::unique_ptr<LifeStore> store;
    std::unique_ptr<MainWindow> window;
};

TEST_F(WindowTest, TitleComesFromTheInformationEntryOrTheDefault) {
    // A default BundleInfo has no title, so the default title is used.
    EXPECT_EQ(window->windowTitle(), "Diveved v3.0");
    BundleInfo info;
    info.title = "Lab bench";
    LifeStore titled(&host, info, noTour);
    EXPECT_EQ(MainWindow(titled, host).windowTitle(), "Lab bench");
}

TEST_F(WindowTest, ContentOpensAtTheDefaultSizeAndNoSmallerThanTheMinimum) {
    activate(*window);
    // 1220 × 800 is the content's default size; shrinking the window to 200 × 200 stops at the
    // 1040 × 800 minimum.
    EXPECT_EQ(window->centralWidget()->size(), QSize(1220, 800));
    window->resize(200, 200);
    QApplication::processEvents();
    EXPECT_EQ(window->centralWidget()->size(), QSize(1040, 800));
}

TEST_F(WindowTest, MenusOfferEveryCommandWithItsShortcut) {
    struct Item {
        const char* menu;
        const char* text;
        QKeySequence shortcut;
    };
    // An empty key sequence means the item must have no shortcut.
    const Item items[] = {
        {"File", "Import", {}},
        {"File", "Export", {}},
        {"File", "Load Canvas", QKeySequence("Ctrl+O")},
        {"File", "Save Canvas", QKeySequence("Ctrl+S")},
        {"File", "Quit", QKeySequence("Ctrl+Q")},
        {"Edit", "Undo", QKeySequence("Ctrl+Z")},
        {"Edit", "Redo", QKeySequence("Ctrl+Y")},
        {"Edit", "Copy Selection", QKeySequence("Ctrl+C")},
        {"Edit", "Paste Selection", QKeySequence("Ctrl+V")},
        {"Simulation", "Start / Stop", {}},
        {"Simulation", "Step", QKeySequence(".")},
        {"Simulation", "Reset Gen 0", QKeySequence("Ctrl+R")},
        {"Simulation", "Generate", {}},
        {"Simulation", "Fit Live Cells", QKeySequence("F")},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.text);
        const QAction* action = menuItem(*window, item.menu, item.text);
        ASSERT_TRUE(action);
        EXPECT_EQ(action->shortcut(), item.shortcut);
    }
}

TEST_F(WindowTest, ShortcutsRunTheirCommands) {
    activate(*window);
    // A period steps to generation 1, and Ctrl+R resets to generation 0.
    QTest::keyClick(window.get(), Qt::Key_Period);
    EXPECT_EQ(store->engine.generation, 1);
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(store->engine.generation, 0);
    // The simulation is started first, so the menu's Start / Stop must stop it.
    store->toggle();
    menuItem(*window, "Simulation", "Start / Stop")->trigger();
    EXPECT_FALSE(store->running);
}

TEST_F(WindowTest, UndoAndRedoFollowTheHistory) {
    QAction* undo = menuItem(*window, "Edit", "Undo");
    QAction* redo = menuItem(*window, "Edit", "Redo");
    // A fresh store has no history, so neither action is enabled. One step gives something to
    // undo, and undoing it gives something to redo.
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    store->step();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    undo->trigger();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    // Copy and Paste stay enabled whatever the history.
    EXPECT_TRUE(menuItem(*window, "Edit", "Copy Selection")->isEnabled());
    EXPECT_TRUE(menuItem(*window, "Edit", "Paste Selection")->isEnabled());
}

TEST_F(WindowTest, ATextFieldKeepsItsKeysAndItsOwnUndo) {
    // The content holds a text field beside the canvas so that focus can move between them.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* field = new QLineEdit;
    layout->addWidget(field);
    layout->addWidget(&window->canvas());
    window->setContentWidget(content);
    activate(*window);
    field->setFocus();
    QApplication::processEvents();
    QAction* undo = menuItem(*window, "Edit", "Undo");
    // With the field in focus, the menu's Undo is enabled even though the board has no history.
    EXPECT_TRUE(undo->isEnabled()) << "a field being edited can always undo";

    QTest::keyClicks(field, ".f");
    EXPECT_EQ(field->text(), ".f");
    EXPECT_EQ(store->engine.generation, 0) << "\".\" typed into a field does not step";
    const QString message = store->message;
    // Ctrl+Z and Ctrl+Y act on the field's own undo, clearing and then restoring its text.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "");
    QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(field->text(), ".f");
    // The menu's Undo is routed to the field as well.
    undo->trigger();
    EXPECT_EQ(field->text(), "");
    // An unchanged message shows that the store's undo was not called.
    EXPECT_EQ(store->message, message) << "the board's undo and redo were not used";

    window->canvas().setFocus();
    QApplication::processEvents();
    // Back on the board, with an empty history, Undo is disabled again and a period steps the
    // board.
    EXPECT_FALSE(undo->isEnabled());
    QTest::keyClick(&window->canvas(), Qt::Key_Period);
    EXPECT_EQ(store->engine.generation, 1);
}

// The window's commands take their keys while the board has them.
TEST_F(WindowTest, CommandKeysOnTheBoardRunTheWindowsCommands) {
    // Each case names itself, prepares the store, sends its keys to the board in order, then
    // checks the store and the canvas.
    struct Case {
        const char* name;
        std::function<void(LifeStore&)> setup;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
        std::function<void(const LifeStore&, const LifeCanvas&)> check;
    };
    const auto noSetup = [](LifeStore&) {};
    const Case cases[] = {
        {"period steps",
         noSetup,
         {{Qt::Key_Period, Qt::NoModifier}},
         [](const LifeStore& s, const LifeCanvas&) { EXPECT_EQ(s.engine.generation, 1); }},
        {"f fits the live cells",
         [](LifeStore& s) { s.changeEngine([](LifeEngine& e) { e.set(0, 0, true); }); },
         {{Qt::Key_F, Qt::NoModifier}},
         [](const LifeStore&, const LifeCanvas& c) { EXPECT_DOUBLE_EQ(c.viewport().scale, 28.0); }},
        {"control f fits too",
         [](LifeStore& s) { s.changeEngine([](LifeEngine& e) { e.set(0, 0, true); }); },
         {{Qt::Key_F, Qt::ControlModifier}},
         [](const LifeStore&, const LifeCanvas& c) { EXPECT_DOUBLE_EQ(c.viewport().scale, 28.0); }},
        {"control z, meta z and control shift z undo",
         [](LifeStore& s) {
             // Three steps give three entries to undo, one for each of the three key combinations,
             // which brings the board back to generation 0.
             for (int i = 0; i < 3; ++i) s.step();
         },
         {{Qt::Key_Z, Qt::ControlModifier},
          {Qt::Key_Z, Qt::MetaModifier},
          {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}},
         [](const LifeStore& s, const LifeCanvas&) {
             EXPECT_EQ(s.engine.generation, 0);
             EXPECT_EQ(s.message, "Undid the latest change.");
         }},
        {"control z with nothing to undo leaves the message",
         [](LifeStore& s) { s.setMessage("Kept."); },
         {{Qt::Key_Z, Qt::ControlModifier}},
         [](const LifeStore& s, const LifeCanvas&) { EXPECT_EQ(s.message, "Kept."); }},
        {"control y redoes",
         [](LifeStore& s) { s.step(), s.undo(); },
         {{Qt::Key_Y, Qt::ControlModifier}},
         [](const LifeStore& s, const LifeCanvas&) { EXPECT_EQ(s.engine.generation, 1); }},
        {"control y with nothing to redo leaves the message",
         [](LifeStore& s) { s.setMessage("Kept."); },
         {{Qt::Key_Y, Qt::ControlModifier}},
         [](const LifeStore& s, const LifeCanvas&) { EXPECT_EQ(s.message, "Kept."); }},
        {"control c copies and control v pastes at the cursor",
         [](LifeStore& s) {
             s.changeEngine([](LifeEngine& e) {
                 // Only (3, 3) is alive, while the selection spans it and (4, 3), two cells wide,
                 // with the cursor at (80, 50). Centring the two cells on the cursor starts them
                 // one cell to the left, so the live cell lands at (79, 50).
                 e.set(3, 3, true), e.select(3, 3), e.select(4, 3);
                 e.cursorX = 80, e.cursorY = 50;
             });
         },
         {{Qt::Key_C, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier}},
         [](const LifeStore& s, const LifeCanvas&) {
             EXPECT_TRUE(s.engine.alive(79, 50))
                 << "the two copied cells are centred on the cursor";
             EXPECT_EQ(s.message, "Pasted at the cursor.");
         }},
    };
    activate(*window);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty engine and a zoom of 0.5, so a scale of 28, which a fit
        // gives, cannot be left over from an earlier case.
        store->changeEngine([](LifeEngine& engine) { engine = LifeEngine{}; });
        window->canvas().zoom(0.5);
        c.setup(*store);
        // The keys are sent to the board, which must have focus for the window's commands to take
        // them from it.
        window->canvas().setFocus();
        QApplication::processEvents();
        for (const auto& [k, modifiers] : c.keys)
            QTest::keyClick(&window->canvas(), Qt::Key(k), modifiers);
        c.check(*store, window->canvas());
    }
}

TEST_F(WindowTest, FitLiveCellsFramesTheBoardOnlyWhileThereIsOne) {
    activate(*window);
    // A single live cell sits at the origin; fitting it gives a scale of 28.
    store->changeEngine([](LifeEngine& engine) { engine = LifeEngine{}, engine.set(0, 0, true); });
    QAction* fit = menuItem(*window, "Simulation", "Fit Live Cells");
    fit->trigger();
    EXPECT_EQ(window->canvas().viewport().scale, 28.0);
    // With the host's board cleared, Fit no longer reframes, so the 0.5 zoom keeps the scale away
    // from 28.
    host.setBoard(nullptr);
    window->canvas().zoom(0.5);
    fit->trigger();
    EXPECT_NE(window->canvas().viewport().scale, 28.0);
}

TEST_F(WindowTest, FullScreenIsAWindowCommandThatWorksAnywhere) {
    // A text field beside the canvas lets the test check that F11 works while the field has focus.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* field = new QLineEdit;
    layout->addWidget(field);
    layout->addWidget(&window->canvas());
    window->setContentWidget(content);
    activate(*window);
    QAction* fullScreen = menuItem(*window, "View", "Full Screen");
    ASSERT_TRUE(fullScreen);
    EXPECT_TRUE(fullScreen->shortcuts().contains(QKeySequence(Qt::Key_F11)));
    EXPECT_TRUE(fullScreen->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::META | Qt::Key_F)));

    field->setFocus();
    QTest::keyClick(field, Qt::Key_F11);
    EXPECT_TRUE(window->isFullScreen()) << "F11 with a text field in focus";
    EXPECT_TRUE(fullScreen->isChecked());
    window->canvas().setFocus();
    // The scale is kept to check that the F in Ctrl+Meta+F does not also fit the live cells.
    const double scale = window->canvas().viewport().scale;
    QTest::keyClick(&window->canvas(), Qt::Key_F, Qt::ControlModifier | Qt::MetaModifier);
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(window->canvas().viewport().scale, scale) << "Ctrl+Meta+F does not also fit";

    window->showMaximized();
    // Enters and then leaves full screen, starting from a maximized window.
    fullScreen->trigger();
    fullScreen->trigger();
    EXPECT_TRUE(window->isMaximized()) << "a maximized window comes back maximized";
}

TEST_F(WindowTest, WhileADialogIsShownOnlyQuitAndFullScreenAct) {
    activate(*window);
    // A step first gives Undo something to do, so its disabled state below comes from the open
    // dialog and not from an empty history.
    store->step();
    const char* const boardItems[][2] = {
        {"File", "Import"},
        {"File", "Export"},
        {"File", "Load Canvas"},
        {"File", "Save Canvas"},
        {"Edit", "Undo"},
        {"Edit", "Paste Selection"},
        {"Simulation", "Start / Stop"},
        {"Simulation", "Step"},
        {"Simulation", "Reset Gen 0"},
        {"Simulation", "Generate"},
        {"Simulation", "Fit Live Cells"},
    };
    // Opening the rules shows a dialog sheet.
    store->openRules();
    for (const auto& item : boardItems) {
        SCOPED_TRACE(item[1]);
        EXPECT_FALSE(menuItem(*window, item[0], item[1])->isEnabled());
    }
    EXPECT_TRUE(menuItem(*window, "File", "Quit")->isEnabled());
    EXPECT_TRUE(menuItem(*window, "View", "Full Screen")->isEnabled());

    // Dismissing the sheet enables every board command again.
    store->dismissSheet();
    for (const auto& item : boardItems) {
        SCOPED_TRACE(item[1]);
        EXPECT_TRUE(menuItem(*window, item[0], item[1])->isEnabled());
    }
}

TEST_F(WindowTest, ClosingACleanWindowClosesIt) {
    activate(*window);
    window->close();
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowTest, ClosingWithUnsavedChangesWaitsForTheAnswer) {
    activate(*window);
    makeDirty(*store);
    // With unsaved changes, closing opens the close sheet and the window stays open.
    window->close();
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(sheetName(store->sheet), "close");

    // Cancelling clears the sheet and keeps the window open.
    store->cancelClose();
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(store->sheet);

    // Closing again and then discarding the changes lets the window close.
    window->close();
    store->discardChanges();
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
}

// The whole application, with the guided tour already seen so that it does not open.
class AppTest : public FreshFolders {
protected:
    void SetUp() override {
        FreshFolders::SetUp();
        QFile preferences(library.filePath("preferences.json"));
        // QFile's destructor closes the file at the end of SetUp, before any test builds LifeApp
        // and reads it.
        ASSERT_TRUE(preferences.open(QIODevice::WriteOnly));
        preferences.write(R"({"theme":"Dark","tour_seen":true})");
    }
};

TEST_F(AppTest, QuitWaitsForTheAnswerWhenThereAreUnsavedChanges) {
    LifeApp app;
    // Counts each quitApproved emission.
    QSignalSpy approved(&app, &LifeApp::quitApproved);
    activate(app.window());
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.diveved.Diveved");

    QTest::keyClick(&app.window(), Qt::Key_Q, Qt::ControlModifier);
    // With nothing unsaved, Ctrl+Q approves the quit at once.
    EXPECT_EQ(approved.count(), 1) << "a clean board quits at once";

    makeDirty(app.store());
    QTest::keyClick(&app.window(), Qt::Key_Q, Qt::ControlModifier);
    // With unsaved changes, the count stays at 1 and the close sheet asks first; cancelling leaves
    // no quit pending.
    EXPECT_EQ(approved.count(), 1);
    EXPECT_EQ(sheetName(app.store().sheet), "close");
    app.store().cancelClose();
    EXPECT_EQ(approved.count(), 1);
    EXPECT_FALSE(app.store().quitPending());

    // A new quit request, followed by discarding the changes, approves the quit.
    app.requestQuit();
    app.store().discardChanges();
    EXPECT_EQ(approved.count(), 2);
}

TEST_F(AppTest, ASaveThatAQuitLedToIsNeitherReplacedNorLeftBehind) {
    LifeApp app;
    QSignalSpy approved(&app, &LifeApp::quitApproved);
    activate(app.window());
    LifeStore& store = app.store();
    makeDirty(store);
    QTest::keyClick(&app.window(), Qt::Key_Q, Qt::ControlModifier);
    // Saving in answer to the quit opens the save sheet.
    store.saveChanges();
    ASSERT_EQ(sheetName(store.sheet), "save");
    // Ctrl+O does not replace the save sheet while it awaits an answer.
    QTest::keyClick(&app.window(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(sheetName(store.sheet), "save") << "Load Canvas waits until the dialog is answered";

    // Ctrl+Q still opens the close sheet. Cancelling it ends the quit, so no approval is counted.
    QTest::keyClick(&app.window(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(sheetName(store.sheet), "close") << "Quit still asks";
    store.cancelClose();
    EXPECT_EQ(approved.count(), 0);

    // A save started afterwards, outside the quit, finishes without approving a quit.
    store.saveCanvas();
    store.setEntry("Later");
    store.writeCanvas(false);
    EXPECT_FALSE(store.sheet);
    EXPECT_EQ(approved.count(), 0) << "an unrelated save later does not quit";
}

TEST_F(AppTest, TheBoardIsSavedWhenTheApplicationQuits) {
    LifeApp app;
    makeDirty(app.store());
    const bool alive = app.store().engine.alive(3, 3);
    // The autosave is removed first, so a file found afterwards can only have been written on
    // quitting.
    QFile::remove(app.store().autosave);
    // Emits aboutToQuit directly, which runs its handlers without the application actually
    // quitting.
    QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection);
    LifeEngine saved;
    QFile file(app.store().autosave);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The test stops unless load returns a false result for the autosave's bytes; the saved cell
    // must then match the changed board.
    ASSERT_FALSE(load(saved, std::string_view(bytes.constData(), size_t(bytes.size()))));
    EXPECT_EQ(saved.alive(3, 3), alive);
}

}  // namespace

int main(int argc, char** argv) {
    testApplication();
    // Tests close windows, and Qt would otherwise quit the application when the last one closes.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
