// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDeadlineTimer>
#include <QThread>

#include "StoreFixture.h"
#include "storage/LifeDocument.h"
#include "storage/SessionRecord.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;

// persist writes the board as exactly document(engine), and writes session.json with the saved
// fingerprint and the linked file. It does not change savedFingerprint, and the session folder
// then holds only these two files.
TEST_F(StoreTest, PersistWritesTheBoardAndTheSessionRecord) {
    LifeStore& s = start();
    s.savedFingerprint = "saved";
    s.currentFile = libraryFile("A.life.json");
    s.persist();
    EXPECT_EQ(read(s.autosave), QByteArray::fromStdString(document(s.engine)));
    EXPECT_EQ(parseSessionRecord(read(sessionFile("session.json"))),
              (SessionRecord{"saved", libraryFile("A.life.json")}));
    EXPECT_EQ(s.savedFingerprint, "saved");
    EXPECT_EQ(QDir(sessionPath()).entryList(QDir::Files),
              QStringList({"canvas.life.json", "session.json"}));
}

// dirty compares fingerprint() with savedFingerprint. A fresh start is clean, a step makes the
// board dirty, matching the fingerprint cleans it, and an empty saved fingerprint counts as dirty.
TEST_F(StoreTest, StepAfterASaveMakesTheBoardDirty) {
    LifeStore& s = start();
    EXPECT_FALSE(s.dirty());
    s.step();
    EXPECT_TRUE(s.dirty());
    s.savedFingerprint = s.fingerprint();
    EXPECT_FALSE(s.dirty());
    s.savedFingerprint.clear();
    EXPECT_TRUE(s.dirty());
}

// The session folder cannot be created under a plain file. Each command that autosaves, whether
// step, clear or undo, must put "Could not autosave: " and the system's description in the
// message, and must leave the plain file in place.
TEST_F(StoreTest, SessionFolderUnderAPlainFileReportsEveryFailedAutosave) {
    write(folders.filePath("plain"), "x");
    qputenv("LIFE_SESSION_DIR", folders.filePath("plain/session").toUtf8());
    LifeStore& s = start();
    const std::vector<std::function<void()>> changes{[&] { s.step(); }, [&] { s.clear(); },
                                                     [&] { s.undo(); }};
    for (const auto& change : changes) {
        s.setMessage("");
        change();
        EXPECT_TRUE(s.message.startsWith("Could not autosave: ")) << s.message.toStdString();
        EXPECT_GT(s.message.size(), QString("Could not autosave: ").size())
            << "the system's description follows";
    }
    EXPECT_TRUE(QFileInfo(folders.filePath("plain")).isFile());
}

// Besides the message, the board, the saved fingerprint and the autosave file's bytes must all
// stay as they were before the failed autosave.
TEST_F(StoreTest, FailedAutosaveChangesNothingButTheMessage) {
    LifeStore& s = start();
    s.step();
    const LifeEngine board = s.engine;
    const std::string saved = s.savedFingerprint;
    // A folder where the session record belongs makes the second write fail.
    QFile::remove(sessionFile("session.json"));
    QDir().mkpath(sessionFile("session.json"));
    const QByteArray before = read(s.autosave);
    s.pause();
    EXPECT_TRUE(s.message.startsWith("Could not autosave: "));
    EXPECT_EQ(s.engine, board);
    EXPECT_EQ(s.savedFingerprint, saved);
    EXPECT_EQ(read(s.autosave), before);
}

namespace {

// Cells spread far apart, so that encoding the board takes a while: a run's autosave is
// then still waiting or being written when the next command comes.
void scatterCells(LifeEngine& e) {
    e.clear();
    // The modulo keeps x below 1,000,003 and y below 999,983, spreading 20,000 cells over a wide
    // area.
    for (int64_t i = 0; i < 20'000; ++i) e.set(i * 7'919 % 1'000'003, i * 104'729 % 999'983, true);
}

// Lets the event loop deliver what the autosave worker reported, until `done`, or for at
// most `milliseconds`.
template <class Done>
void processEventsUntil(Done done, int milliseconds = 10000) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}

void processEventsAWhile() {
    // `done` is never true, so this pumps events for the full 100 ms.
    processEventsUntil([] { return false; }, 100);
}

}  // namespace

// Ten run ticks queue slow autosaves, and the clear then writes its autosave at once. Neither
// later events nor the store's destruction may let an older run autosave overwrite the cleared
// board.
TEST_F(StoreTest, NoRunAutosaveLandsAfterALaterCommandsAutosave) {
    LifeStore& s = start();
    s.changeEngine(scatterCells);
    s.toggle();
    for (int i = 0; i < 10; ++i) s.tick();
    s.clear();
    const QByteArray cleared = QByteArray::fromStdString(document(s.engine));
    EXPECT_EQ(read(s.autosave), cleared);
    processEventsAWhile();
    const QString autosave = s.autosave;
    store.reset();
    EXPECT_EQ(read(autosave), cleared);
}

// A folder in place of the board file makes the worker's autosave fail. The failure reaches the
// message through the event loop and stays on each tick until a write succeeds, after which ticks
// show "Running." again.
TEST_F(StoreTest, RunAutosaveFailuresReachTheStatusLineUntilOneSucceeds) {
    LifeStore& s = start();
    s.persist();
    // A folder where the board belongs: the session record is still written.
    QFile::remove(s.autosave);
    QDir().mkpath(s.autosave);
    s.toggle();
    s.tick();
    processEventsUntil([&] { return s.message != "Running."; });
    EXPECT_TRUE(s.message.startsWith("Could not autosave: ")) << s.message.toStdString();
    s.tick();
    EXPECT_TRUE(s.message.startsWith("Could not autosave: "))
        << "each generation of the run says so until a write succeeds";

    QDir(s.autosave).removeRecursively();
    s.tick();
    // This waits until the worker has written the board file again, so the next tick follows a
    // successful write.
    processEventsUntil([&] { return QFileInfo(s.autosave).isFile(); });
    processEventsAWhile();
    s.tick();
    EXPECT_EQ(s.message, "Running.");
    s.pause();
    EXPECT_EQ(s.message, "Paused.");
}
