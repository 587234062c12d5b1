// SPDX-License-Identifier: GPL-3.0-or-later
// The store over files that are not what it expects: special files where its own files
// belong, leftovers of a killed autosave, and folder and file names that are not UTF-8.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "StoreFixture.h"
#include "storage/FilePath.h"
#include "storage/LifeDocument.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;

namespace {

void makeFifo(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
}

bool exists(const QByteArray& path) {
    return ::access(path.constData(), F_OK) == 0;
}

}  // namespace

// Opening a FIFO waits for a writer: start-up must not, and must not replace it either.
TEST_F(StoreTest, StartUpDoesNotWaitOnSpecialFiles) {
    for (const QString& path : {sessionFile("canvas.life.json"), sessionFile("session.json"),
                                sessionFile("patterns.json"), libraryFile("preferences.json"),
                                libraryFile("Ring.pattern.json")}) {
        makeFifo(path);
    }
    LifeStore& s = start();
    EXPECT_EQ(s.engine.name, "Default");
    EXPECT_TRUE(s.userPatterns.empty());

    // The FIFO in the autosave's place is moved aside like any autosave that could not be
    // restored; the one in the session record's place stays and is never replaced.
    EXPECT_TRUE(s.message.startsWith("The last autosave could not be restored. It is kept as"));
    s.step();
    EXPECT_EQ(s.message,
              "Could not autosave: This is not a regular file, so it cannot be replaced.");
    struct stat info;
    ASSERT_EQ(::lstat(QFile::encodeName(sessionFile("session.json")).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(StoreTest, ImportAndExportRefuseSpecialFiles) {
    const QString fifo = folders.filePath("z fifo.life.json");
    makeFifo(fifo);
    LifeStore& s = start();
    const LifeEngine before = s.engine;

    host.openAnswer = fifo;
    s.open();
    EXPECT_EQ(sheetName(s.sheet), "error");
    EXPECT_EQ(s.error, "This is not a regular file, so it cannot be opened.");
    EXPECT_EQ(s.engine, before);

    host.saveAnswer = fifo;
    s.save();
    EXPECT_TRUE(s.message.contains("This is not a regular file, so it cannot be replaced."))
        << s.message.toStdString();
    struct stat info;
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(StoreTest, LeftoversOfAKilledAutosaveAreRemovedAtStart) {
    for (const char* name : {"canvas.life.json.Ab12Cd", "session.json.x1Y2z3",
                             "patterns.json.QQQQQQ", "notes.txt", "canvas.life.json.2026-12-13"}) {
        write(sessionFile(name), "left");
    }
    start();
    EXPECT_EQ(QDir(sessionPath()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"canvas.life.json.2026-12-13", "notes.txt"}));
}

// Folder and file names are bytes: one that is not UTF-8 names that very folder or file,
// not a sibling with U+FFFD in its name.
TEST_F(StoreTest, NamesThatAreNotUtf8AreKeptAsTheSystemGaveThem) {
    const QByteArray session = QFile::encodeName(folders.path()) + "/session \xff";
    const QByteArray library = QFile::encodeName(folders.path()) + "/library \xfe";
    qputenv("LIFE_SESSION_DIR", session);
    qputenv("LIFE_DATA_DIR", library);
    LifeEngine board;
    board.set(1, 1, true);
    board.name = "Odd";
    ASSERT_TRUE(QDir().mkpath(folders.filePath("library")));
    {
        QFile file(folders.filePath("odd.life.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(document(board)));
    }

    LifeStore& s = start();
    ASSERT_TRUE(exists(library)) << "the library folder was made under its own name";
    const QByteArray odd = library + "/odd \xe9.life.json";
    ASSERT_EQ(
        ::rename(QFile::encodeName(folders.filePath("odd.life.json")).constData(), odd.constData()),
        0);
    ASSERT_EQ(s.savedFiles(), QStringList{decodePath(odd)});
    s.loadCanvas();
    s.loadFile(s.savedFiles().front());
    EXPECT_EQ(s.error, "");
    EXPECT_EQ(s.engine.name, "Odd");
    EXPECT_TRUE(exists(session + "/canvas.life.json"));

    const QByteArray taken = library + "/Taken.life.json";
    ::close(::open(taken.constData(), O_WRONLY | O_CREAT, 0600));
    s.saveCanvas();
    s.setSheet(Sheet::save);
    s.setEntry("Taken");
    s.writeCanvas(false);
    EXPECT_EQ(s.error, "That name exists. Choose another name or load it to overwrite.");
    EXPECT_EQ(::access(taken.constData(), F_OK), 0);

    s.step();
    s.saveCanvas();
    s.writeCanvas(true);
    EXPECT_FALSE(s.sheet);
    EXPECT_EQ(s.engine.generation, 1);

    LifeStore& again = start();
    EXPECT_EQ(again.engine.generation, 1) << "the autosave in that folder is restored";
    EXPECT_EQ(again.currentFile, decodePath(odd));
    EXPECT_FALSE(again.dirty());

    for (const QByteArray& path :
         {odd, taken, session + "/canvas.life.json", session + "/session.json"})
        ::unlink(path.constData());  // QTemporaryDir cannot name them
    ::rmdir(session.constData());
    ::rmdir(library.constData());
}
