// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

#include "StoreFixture.h"
#include "storage/LifeDocument.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;

namespace {

LifeEngine catalogueBoard() {
    LifeEngine engine;
    engine.loadPattern(patterns().at(1));
    engine.name = "Default";
    engine.history.clear();
    return engine;
}

}  // namespace

TEST_F(StoreTest, FirstStartShowsTheDefaultBoardAsSaved) {
    LifeStore& s = start();
    EXPECT_EQ(s.engine, catalogueBoard());
    EXPECT_TRUE(s.engine.history.empty());
    EXPECT_EQ(s.engine.name, "Default");
    EXPECT_EQ(themeName(s.theme), "Dark");
    EXPECT_EQ(s.palette, Palette::of(Theme::dark));
    EXPECT_EQ(s.message, "Ready. Draw cells or choose a pattern.");
    EXPECT_FALSE(s.dirty());
    EXPECT_FALSE(s.sheet);
    EXPECT_FALSE(s.currentFile);
    EXPECT_EQ(s.autosave, sessionFile("canvas.life.json"));
    EXPECT_TRUE(QFileInfo(libraryPath()).isDir());
    EXPECT_FALSE(QFileInfo::exists(sessionPath()))
        << "the session folder waits for the first autosave";
    EXPECT_FALSE(QFileInfo::exists(libraryFile("preferences.json")));
    EXPECT_FALSE(s.runTimer());
}

TEST_F(StoreTest, RestartRestoresTheBoardAndWhetherItWasSaved) {
    start().step();
    const LifeEngine stepped = store->engine;
    start();
    EXPECT_EQ(store->engine.generation, 1);
    EXPECT_EQ(store->engine.cells, stepped.cells);
    EXPECT_TRUE(store->dirty()) << "the step after the first start was never saved";

    // Saved state: the recorded fingerprint is the board's own.
    store->savedFingerprint = store->fingerprint();
    store->persist();
    start();
    EXPECT_FALSE(store->dirty());
}

TEST_F(StoreTest, AutosaveThatCannotBeRestoredIsKeptAside) {
    struct Case {
        std::string name;
        std::function<void(const QString&)> make;  // puts the autosave at the path
        QByteArray content;                        // what the kept file holds, if a file
    };
    const QByteArray corrupt = R"({"rows":3,"cols":3,"grid":[]})";
    const Case cases[] = {
        {"refused document", [&](const QString& path) { write(path, corrupt); }, corrupt},
        {"not a file", [](const QString& path) { QDir().mkpath(path); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(sessionPath()).removeRecursively();
        c.make(sessionFile("canvas.life.json"));
        LifeStore& s = start();
        EXPECT_EQ(s.engine, catalogueBoard());
        EXPECT_FALSE(s.dirty());

        const QStringList kept =
            QDir(sessionPath()).entryList({"canvas-*.life.json"}, QDir::AllEntries | QDir::Hidden);
        ASSERT_EQ(kept.size(), 1) << "the unusable autosave is moved aside";
        EXPECT_TRUE(QRegularExpression(R"(^canvas-\d{4}-\d\d-\d\d-\d{6}\.life\.json$)")
                        .match(kept[0])
                        .hasMatch())
            << kept[0].toStdString();
        const QString keptPath = sessionFile(kept[0]);
        EXPECT_EQ(s.message,
                  "The last autosave could not be restored. It is kept as “" + keptPath + "”.");
        if (!c.content.isEmpty()) {
            EXPECT_EQ(read(keptPath), c.content);
        }

        // The next autosave writes the board shown and leaves the kept file alone.
        s.step();
        EXPECT_EQ(read(s.autosave), QByteArray::fromStdString(document(s.engine)));
        EXPECT_TRUE(QFileInfo::exists(keptPath));
        if (!c.content.isEmpty()) {
            EXPECT_EQ(read(keptPath), c.content);
        }
    }
}

TEST_F(StoreTest, EveryStartKeepsItsOwnCopyAside) {
    const QByteArray corrupt = "{";
    for (int i = 0; i < 3; ++i) {
        write(sessionFile("canvas.life.json"), corrupt + QByteArray::number(i));
        start();
    }
    const QStringList kept =
        QDir(sessionPath()).entryList({"canvas-*.life.json"}, QDir::Files, QDir::Name);
    ASSERT_EQ(kept.size(), 3);
    QByteArrayList contents;
    for (const QString& name : kept) contents << read(sessionFile(name));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, QByteArrayList({"{0", "{1", "{2"}));
}

TEST_F(StoreTest, MissingAutosaveIsNoFailure) {
    write(sessionFile("session.json"), R"({"saved":"","file":""})");
    LifeStore& s = start();
    EXPECT_EQ(s.message, "Ready. Draw cells or choose a pattern.");
    EXPECT_EQ(QDir(sessionPath()).entryList(QDir::Files), QStringList({"session.json"}));
}

// Applied to the board that replaced it, the record of a lost autosave would link the
// default board to the user's canvas, and saving to it would overwrite that canvas.
TEST_F(StoreTest, SessionRecordOfAnUnrestoredAutosaveIsIgnored) {
    LifeEngine work;
    work.name = "Work";
    work.set(1, 1, true);
    write(libraryFile("Work.life.json"), QByteArray::fromStdString(document(work)));
    const QJsonObject record{{"saved", QString::fromStdString(document(work, KeyOrder::sorted))},
                             {"file", libraryFile("Work.life.json")}};
    for (const bool corrupt : {true, false}) {
        SCOPED_TRACE(corrupt ? "refused autosave" : "missing autosave");
        QDir(sessionPath()).removeRecursively();
        if (corrupt) write(sessionFile("canvas.life.json"), "{");
        write(sessionFile("session.json"), QJsonDocument(record).toJson());
        LifeStore& s = start();
        EXPECT_EQ(s.engine, catalogueBoard());
        EXPECT_FALSE(s.currentFile);
        EXPECT_FALSE(s.dirty());
        s.saveCanvas();
        EXPECT_EQ(sheetName(s.sheet), "save") << "no canvas to overwrite";
        EXPECT_EQ(read(libraryFile("Work.life.json")), QByteArray::fromStdString(document(work)));
    }
}

TEST_F(StoreTest, SessionRecordDecidesSavedFingerprintAndCurrentFile) {
    LifeEngine board;
    board.configureBorders(true, 8, 6);
    board.set(2, 2, true);
    const std::string canvas = document(board);
    const std::string fingerprint = document(board, KeyOrder::sorted);
    QString withoutHistory = QString::fromStdString(fingerprint);
    withoutHistory.remove(QRegularExpression(R"("population_history":\[[0-9,]*\],?)"));

    struct Case {
        std::string name;
        std::optional<QByteArray> record;  // none: no session file
        bool dirty;
        std::optional<QString> currentFile;
    };
    const QJsonObject savedOnly{{"saved", QString::fromStdString(fingerprint)}, {"file", ""}};
    const Case cases[] = {
        {"no record", std::nullopt, false, std::nullopt},
        {"not json", QByteArray("{"), false, std::nullopt},
        {"a number member", QByteArray(R"({"saved":"x","file":3})"), false, std::nullopt},
        {"file only", QByteArray(R"({"file":"/nowhere/A.life.json"})"), true,
         "/nowhere/A.life.json"},
        {"matching fingerprint", QJsonDocument(savedOnly).toJson(), false, std::nullopt},
        {"fingerprint without population record",
         QJsonDocument(QJsonObject{{"saved", withoutHistory}}).toJson(), false, std::nullopt},
        {"other fingerprint",
         QByteArray(R"({"saved":"{\"generation\":9}","file":"/x/B.life.json"})"), true,
         "/x/B.life.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(sessionPath()).removeRecursively();
        write(sessionFile("canvas.life.json"), QByteArray::fromStdString(canvas));
        if (c.record) write(sessionFile("session.json"), *c.record);
        LifeStore& s = start();
        EXPECT_EQ(s.engine.cols, 8);
        EXPECT_EQ(s.dirty(), c.dirty);
        EXPECT_EQ(s.currentFile, c.currentFile);
    }
}

TEST_F(StoreTest, PreferencesAtStart) {
    struct Case {
        std::string name;
        std::optional<QByteArray> file;
        QString theme;
        bool tourSeen;
        std::optional<QByteArray> fileAfterStart;  // none: no file
    };
    const Case cases[] = {
        {"none", std::nullopt, "Dark", false, std::nullopt},
        {"tour seen only", QByteArray(R"({"tour_seen":true})"), "Dark", true,
         QByteArray(R"({"theme":"Dark","tour_seen":true})")},
        {"sepia", QByteArray(R"({"theme":"Sepia"})"), "Sepia", false,
         QByteArray(R"({"theme":"Sepia","tour_seen":false})")},
        {"unknown theme kept", QByteArray(R"({"theme":"Blue","tour_seen":false})"), "Blue", false,
         QByteArray(R"({"theme":"Blue","tour_seen":false})")},
        {"wrong type", QByteArray(R"({"theme":"Sepia","tour_seen":"yes"})"), "Dark", false,
         QByteArray(R"({"theme":"Sepia","tour_seen":"yes"})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(libraryFile("preferences.json"));
        if (c.file) write(libraryFile("preferences.json"), *c.file);
        LifeStore& s = start();
        EXPECT_EQ(s.preferences.theme, c.theme);
        EXPECT_EQ(s.theme, themeNamed(c.theme));
        EXPECT_EQ(s.palette, Palette::of(themeNamed(c.theme)));
        EXPECT_EQ(s.preferences.tour_seen, c.tourSeen);
        const bool exists = QFileInfo::exists(libraryFile("preferences.json"));
        EXPECT_EQ(exists ? std::optional(read(libraryFile("preferences.json"))) : std::nullopt,
                  c.fileAfterStart);
    }
}

TEST_F(StoreTest, UserPatternsFromTheListThenTheLibraryFiles) {
    write(sessionFile("patterns.json"), R"([{"name":"Ring","rows":["O"]}])");
    write(libraryFile("Ring.pattern.json"), R"({"name":"Ring","grid":[[1,1],[1,1]]})");
    write(libraryFile("Boat.pattern.json"), R"({"name":"Boat","grid":[[1,1,0],[1,0,1],[0,1,0]]})");
    write(libraryFile("Bad.pattern.json"), R"({"name":"Bad","grid":[[2]]})");
    write(libraryFile("List.pattern.json"), R"([[1]])");
    write(libraryFile("Other.json"), R"({"name":"Other","grid":[[1]]})");
    LifeStore& s = start();
    ASSERT_EQ(s.userPatterns.size(), 2u);
    EXPECT_EQ(s.userPatterns[0], (UserPattern{"Ring", {"O"}}));
    EXPECT_EQ(s.userPatterns[1], (UserPattern{"Boat", {"OO.", "O.O", ".O."}}));
    EXPECT_EQ(read(sessionFile("patterns.json")), R"([{"name":"Ring","rows":["O"]}])")
        << "nothing is written back";
}

TEST_F(StoreTest, UnreadablePatternListStillTakesTheLibraryFiles) {
    write(sessionFile("patterns.json"), R"({"name":"Ring"})");
    write(libraryFile("Ring.pattern.json"), R"({"name":"Ring","grid":[[1,1],[1,1]]})");
    LifeStore& s = start();
    ASSERT_EQ(s.userPatterns.size(), 1u);
    EXPECT_EQ(s.userPatterns[0], (UserPattern{"Ring", {"OO", "OO"}}));
}

TEST_F(StoreTest, FoldersFollowTheEnvironmentAndInformationEntries) {
    qunsetenv("LIFE_SESSION_DIR");
    qunsetenv("LIFE_DATA_DIR");
    const BundleInfo info{folders.filePath("info-session"), folders.filePath("info-library"),
                          std::nullopt};
    LifeStore s(&host, info, {});
    EXPECT_EQ(s.autosave, folders.filePath("info-session") + "/canvas.life.json");
    EXPECT_TRUE(QFileInfo(folders.filePath("info-library")).isDir());

    // The library is resolved at every use; the session folder only once.
    qputenv("LIFE_DATA_DIR", libraryPath().toUtf8());
    qputenv("LIFE_SESSION_DIR", sessionPath().toUtf8());
    EXPECT_EQ(s.library(), libraryPath());
    EXPECT_EQ(s.base(), folders.filePath("info-session"));
    s.step();
    EXPECT_TRUE(QFileInfo::exists(folders.filePath("info-session/canvas.life.json")));
    EXPECT_TRUE(QFileInfo::exists(folders.filePath("info-session/session.json")));
}
