// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "app/AppDelegate.h"
#include "app/CloseDelegate.h"
#include "storage/LifeDocument.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;

namespace {

// A window that closes through the delegate the way a real one does: its close makes
// the delegate decide again.
struct FakeWindow {
    // The window keeps a reference to the delegate, so the delegate must outlive it; here it
    // belongs to the store, which the fixture keeps alive for the whole test.
    explicit FakeWindow(CloseDelegate& delegate) : delegate(delegate) {}
    // The window passes its own close as the retry callback. When the delegate refuses, a later
    // answer such as discard or save can call that callback. That calls close again, and the
    // delegate then says yes.
    void close() {
        // Only a close the delegate allows is counted. A refused close leaves the count alone, so
        // the count is the number of times the window really closed.
        if (delegate.windowShouldClose([this] { close(); })) ++closed;
    }
    // This is held by reference, not copied, so a test can compare its address with the store's
    // own windowDelegate().
    CloseDelegate& delegate;
    int closed = 0;
};

}  // namespace

// A running but clean board closes on the first try. Closing pauses the run and writes the
// autosave again (it was removed just before) without showing any sheet.
TEST_F(StoreTest, CleanWindowClosesAtOnceAfterPausing) {
    LifeStore& s = start();
    s.toggle();
    QFile::remove(s.autosave);
    FakeWindow window(s.windowDelegate());
    window.close();
    EXPECT_EQ(window.closed, 1);
    EXPECT_FALSE(s.running);
    EXPECT_TRUE(QFileInfo::exists(s.autosave));
    EXPECT_FALSE(s.sheet);
    EXPECT_EQ(&s.windowDelegate(), &window.delegate);
}

// One step makes the board dirty, so the first close is refused and the "close" sheet asks what to
// do.
TEST_F(StoreTest, DirtyWindowAsksFirst) {
    LifeStore& s = start();
    s.step();
    FakeWindow window(s.windowDelegate());
    window.close();
    EXPECT_EQ(window.closed, 0);
    EXPECT_EQ(sheetName(s.sheet), "close");

    // Cancelling drops the waiting close entirely. No sheet stays up, no close is remembered, and
    // the run stays stopped.
    s.cancelClose();
    EXPECT_EQ(window.closed, 0);
    EXPECT_FALSE(s.sheet);
    EXPECT_FALSE(s.closeWaiting());
    EXPECT_FALSE(s.running);

    // The second close is refused again. Discarding then calls the window's retry callback, and
    // that nested close is the one counted.
    window.close();
    s.discardChanges();
    EXPECT_EQ(window.closed, 1);
    EXPECT_FALSE(s.sheet);
    EXPECT_TRUE(window.delegate.allow);
}

// Each case starts a quit and then gives one answer. The replies list is what the host was told
// afterwards. A clean board quits at once and sends no later reply. A dirty board defers, and each
// answer sends exactly one reply.
TEST_F(StoreTest, QuitWaitsForTheAnswer) {
    struct Case {
        std::string name;
        bool dirty;
        std::function<void(LifeStore&)> answer;
        std::vector<bool> replies;
    };
    const Case cases[] = {
        {"clean", false, [](LifeStore&) {}, {}},
        {"discard", true, [](LifeStore& s) { s.discardChanges(); }, {true}},
        {"cancel", true, [](LifeStore& s) { s.cancelClose(); }, {false}},
        {"save, then cancel the save dialog",
         true,
         [](LifeStore& s) {
             // Opening the save dialog and then cancelling it refuses the quit, just as cancelling
             // the question does.
             s.saveChanges();
             s.cancelSave();
         },
         {false}},
        {"save",
         true,
         [](LifeStore& s) {
             // Naming the board and writing it completes the save, which in turn lets the deferred
             // quit go ahead.
             s.saveChanges();
             s.setEntry("Kept");
             s.writeCanvas(false);
         },
         {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh store, so a quit left pending by one case cannot reach the next.
        LifeStore& s = startFresh();
        // The host lives in the fixture across every case, so replies from earlier cases must be
        // cleared before this one is checked.
        host.quitReplies.clear();
        if (c.dirty) s.step();
        AppDelegate delegate;
        delegate.store = &s;
        const auto reply = delegate.applicationShouldTerminate();
        EXPECT_EQ(reply,
                  c.dirty ? AppDelegate::TerminateReply::later : AppDelegate::TerminateReply::now);
        // A quit waits only when there are unsaved changes.
        EXPECT_EQ(s.quitPending(), c.dirty);
        c.answer(s);
        EXPECT_EQ(host.quitReplies, c.replies);
        // Whatever the answer, the quit is settled afterwards and no sheet stays open.
        EXPECT_FALSE(s.quitPending());
        EXPECT_FALSE(s.sheet);
    }
}

// Saving in answer to a quit writes the named board and also rewrites the autosave (removed just
// before). It reports the save, leaves the board clean and tells the host it may quit.
TEST_F(StoreTest, QuitAfterASaveHasSavedEverything) {
    LifeStore& s = start();
    s.step();
    AppDelegate delegate;
    delegate.store = &s;
    delegate.applicationShouldTerminate();
    s.saveChanges();
    ASSERT_EQ(sheetName(s.sheet), "save");
    s.setEntry("Spirals");
    QFile::remove(s.autosave);
    s.writeCanvas(false);
    EXPECT_EQ(host.quitReplies, std::vector<bool>{true});
    EXPECT_EQ(s.message, "Saved Spirals.");
    EXPECT_TRUE(QFileInfo::exists(s.autosave));
    EXPECT_FALSE(s.dirty());
}

// With no store assigned, the delegate allows the quit at once.
TEST_F(StoreTest, QuitWithoutAStoreIsImmediate) {
    AppDelegate delegate;
    EXPECT_EQ(delegate.applicationShouldTerminate(), AppDelegate::TerminateReply::now);
}

// The board was already written once as "Loaded", so saving during a close asks to overwrite
// instead of showing the save sheet. Confirming the overwrite finishes the close.
TEST_F(StoreTest, SaveOnALoadedBoardOverwritesThenCloses) {
    LifeStore& s = start();
    s.setEntry("Loaded");
    s.writeCanvas(false);
    s.step();
    FakeWindow window(s.windowDelegate());
    window.close();
    s.saveChanges();
    EXPECT_EQ(sheetName(s.sheet), "overwrite");
    s.writeCanvas(true);
    EXPECT_EQ(window.closed, 1);
    EXPECT_FALSE(s.dirty());
}

// Cancelling the save dialog abandons the close along with it. A later, separate save and write
// must not run the old close callback.
TEST_F(StoreTest, CancelledSaveDropsTheClose) {
    LifeStore& s = start();
    s.step();
    FakeWindow window(s.windowDelegate());
    window.close();
    s.saveChanges();
    s.cancelSave();
    EXPECT_FALSE(s.saveWaiting());
    s.saveCanvas();
    s.setEntry("Later");
    s.writeCanvas(false);
    EXPECT_EQ(window.closed, 0) << "a later save closes nothing";
}

// A regular file named "plain" sits where the library folder's parent should be. The folder cannot
// be created there, so the write fails and the save sheet stays open with its error and the close
// still waiting.
TEST_F(StoreTest, FailedSaveThenRetryStillCloses) {
    LifeStore& s = start();
    s.step();
    FakeWindow window(s.windowDelegate());
    window.close();
    write(folders.filePath("plain"), "x");
    qputenv("LIFE_DATA_DIR", folders.filePath("plain/library").toUtf8());
    s.saveChanges();
    s.setEntry("Retry");
    s.writeCanvas(false);
    EXPECT_FALSE(s.error.isEmpty());
    EXPECT_EQ(sheetName(s.sheet), "save");
    EXPECT_EQ(window.closed, 0);
    EXPECT_TRUE(s.saveWaiting());

    // With the data folder pointed back at the real library, writing again succeeds. The waiting
    // close then runs, so a failed save does not lose the close.
    qputenv("LIFE_DATA_DIR", libraryPath().toUtf8());
    s.writeCanvas(false);
    EXPECT_EQ(window.closed, 1);
    EXPECT_TRUE(QFileInfo::exists(libraryFile("Retry.life.json")));
}

// A finite 20 by 20 board named "Other" is written to the library as the file to load over a dirty
// board.
TEST_F(StoreTest, LoadingOverChangesAsksFirst) {
    LifeEngine board;
    board.configureBorders(true, 20, 20);
    board.name = "Other";
    struct Case {
        std::string name;
        std::function<void(LifeStore&)> answer;
        bool loaded;
    };
    const Case cases[] = {
        {"discard", [](LifeStore& s) { s.discardChanges(); }, true},
        {"cancel", [](LifeStore& s) { s.cancelClose(); }, false},
        {"save first",
         [](LifeStore& s) {
             s.saveChanges();
             s.setEntry("Mine");
             s.writeCanvas(false);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is fresh for each case, and one step makes it dirty so that choosing a file
        // must ask first.
        LifeStore& s = startFresh();
        write(libraryFile("Other.life.json"), QByteArray::fromStdString(document(board)));
        s.step();
        s.loadCanvas();
        s.chooseCanvas(libraryFile("Other.life.json"));
        // Until the question is answered, the board stays the default one.
        EXPECT_EQ(sheetName(s.sheet), "replace");
        EXPECT_EQ(s.engine.name, "Default");
        c.answer(s);
        EXPECT_EQ(s.engine.name, c.loaded ? "Other" : "Default");
        // A current file is recorded only when the load actually happened.
        EXPECT_EQ(s.currentFile.has_value(), c.loaded);
    }
}

// The file holds only "{", which is not a complete JSON document, so the load fails after the user
// has already answered the replace question.
TEST_F(StoreTest, LoadThatFailsAfterTheQuestionShowsItsError) {
    struct Case {
        std::string name;
        std::function<void(LifeStore&)> answer;
        QString message;  // the status line afterwards
    };
    const Case cases[] = {
        {"discard", [](LifeStore& s) { s.discardChanges(); }, "Advanced one generation."},
        {"save first",
         [](LifeStore& s) {
             s.saveChanges();
             s.setEntry("Mine");
             s.writeCanvas(false);
         },
         "Saved Mine."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LifeStore& s = startFresh();
        write(libraryFile("Broken.life.json"), "{");
        s.step();
        // The generation after the step is kept to show that the failed load changed no board.
        const int64_t generation = s.engine.generation;
        s.loadCanvas();
        s.chooseCanvas(libraryFile("Broken.life.json"));
        ASSERT_EQ(sheetName(s.sheet), "replace");
        // After the answer, the load dialog reopens with an error. The status line keeps the
        // message of the last thing that worked: the step for discard, the save for save first.
        c.answer(s);
        EXPECT_EQ(sheetName(s.sheet), "load")
            << "the load dialog shows the failure and offers the others";
        EXPECT_FALSE(s.error.isEmpty());
        EXPECT_EQ(s.engine.generation, generation);
        EXPECT_EQ(s.message, c.message);
    }
}

// Only one close can wait. A second request replaces the first, so discarding runs only the latest
// callback.
TEST_F(StoreTest, LaterCloseRequestReplacesTheEarlierOne) {
    LifeStore& s = start();
    s.step();
    int first = 0;
    int second = 0;
    s.requestClose([&] { ++first; });
    s.requestClose([&] { ++second; });
    s.discardChanges();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}
