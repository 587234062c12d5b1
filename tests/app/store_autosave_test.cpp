// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "storage/LifeDocument.h"
#include "storage/SessionRecord.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;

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
