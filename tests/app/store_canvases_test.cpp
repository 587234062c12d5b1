// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

#include "StoreFixture.h"
#include "storage/LifeDocument.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;

namespace {

// Cells are selected through changeEngine, the same entry point the tests use for other board
// edits.
void selectCells(LifeStore& s, std::initializer_list<Cell> cells) {
    s.changeEngine([&](LifeEngine& e) {
        for (Cell c : cells) e.select(c.x, c.y);
    });
}

}  // namespace

// The save sheet starts with the board's name. The entry is trimmed and becomes both the board's
// name and the file name in the library, and the board becomes clean. After a restart the link
// comes back from the session record, so saving opens the overwrite sheet instead.
TEST_F(StoreTest, SavingANewCanvasNamesTheBoardAndLinksTheFile) {
    LifeStore& s = start();
    s.step();
    s.saveCanvas();
    EXPECT_EQ(sheetName(s.sheet), "save");
    EXPECT_EQ(s.entry, "Default");
    s.setEntry("  Spirals \n");
    s.writeCanvas(false);
    const QString file = libraryFile("Spirals.life.json");
    EXPECT_EQ(s.engine.name, "Spirals");
    EXPECT_EQ(read(file), QByteArray::fromStdString(document(s.engine)));
    EXPECT_EQ(s.currentFile, file);
    EXPECT_EQ(s.message, "Saved Spirals.");
    EXPECT_FALSE(s.sheet);
    EXPECT_FALSE(s.dirty());

    start();
    EXPECT_EQ(store->currentFile, file) << "the session record keeps the link";
    EXPECT_FALSE(store->dirty());
    store->saveCanvas();
    EXPECT_EQ(sheetName(store->sheet), "overwrite");
}

// Blank names are refused, and '/' and '#' become '_' in the file name. An existing .life.json of
// the same name is refused and left untouched, while a .pattern.json is not a clash. Cyrillic and
// combining characters are kept as typed. A refusal keeps the sheet open and the board named
// "Default".
TEST_F(StoreTest, CanvasNamesAndTheirFiles) {
    struct Case {
        const char* entry;
        const char* existing;  // a file already in the library, or null
        QString error;         // empty: saved
        const char* file;
    };
    const Case cases[] = {
        {"", nullptr, "Enter a name.", nullptr},
        {" \t\n", nullptr, "Enter a name.", nullptr},
        {"a/b", "a_b.life.json", "That name exists. Choose another name or load it to overwrite.",
         nullptr},
        {"a/b", "a_b.pattern.json", "", "a_b.life.json"},
        {"Glider gun #2/b", nullptr, "", "Glider gun _2_b.life.json"},
        {"Жизнь", nullptr, "", "Жизнь.life.json"},
        {"cafe\u0301", nullptr, "", "cafe\u0301.life.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        LifeStore& s = startFresh();
        if (c.existing) write(libraryFile(c.existing), "x");
        s.saveCanvas();
        s.setEntry(c.entry);
        s.writeCanvas(false);
        EXPECT_EQ(s.error, c.error);
        EXPECT_EQ(s.sheet.has_value(), !c.error.isEmpty());
        if (c.file) {
            EXPECT_EQ(s.currentFile, libraryFile(c.file));
        }
        if (!c.file) {
            EXPECT_EQ(s.engine.name, "Default");
        }
        if (c.existing) {
            EXPECT_EQ(read(libraryFile(c.existing)), "x");
        }
    }
}

TEST_F(StoreTest, DanglingLinkTakesTheName) {
    LifeStore& s = start();
    // QFile::link makes a symbolic link whose target does not exist, and even such a dangling link
    // blocks the name.
    QFile::link(libraryFile("gone"), libraryFile("Spirals.life.json"));
    s.setEntry("Spirals");
    s.writeCanvas(false);
    EXPECT_EQ(s.error, "That name exists. Choose another name or load it to overwrite.");
}

// Overwriting writes to the linked file First.life.json even though the board is now named
// Renamed. No file is made under the new name, and the message uses the board's current name.
TEST_F(StoreTest, SaveToSameCanvasRewritesTheLoadedFile) {
    LifeStore& s = start();
    s.setEntry("First");
    s.writeCanvas(false);
    s.step();
    s.changeEngine([](LifeEngine& e) { e.name = "Renamed"; });
    s.saveCanvas();
    ASSERT_EQ(sheetName(s.sheet), "overwrite");
    s.writeCanvas(true);
    EXPECT_EQ(read(libraryFile("First.life.json")), QByteArray::fromStdString(document(s.engine)));
    EXPECT_EQ(s.message, "Saved Renamed.");
    EXPECT_FALSE(QFileInfo::exists(libraryFile("Renamed.life.json")));
    EXPECT_FALSE(s.dirty());
}

// With the library under a plain file the write fails. The save sheet stays open with an error,
// and neither the board name nor the link changes.
TEST_F(StoreTest, FailedCanvasWriteStaysInTheDialog) {
    LifeStore& s = start();
    write(folders.filePath("plain"), "x");
    qputenv("LIFE_DATA_DIR", folders.filePath("plain/library").toUtf8());
    s.saveCanvas();
    s.setEntry("Spirals");
    s.writeCanvas(false);
    EXPECT_EQ(sheetName(s.sheet), "save");
    EXPECT_FALSE(s.error.isEmpty());
    EXPECT_EQ(s.engine.name, "Default") << "the board is renamed only by a save that succeeds";
    EXPECT_FALSE(s.currentFile);
}

// Only *.life.json files are listed, sorted without regard to case: apple, Banana, cherry.
TEST_F(StoreTest, SavedFilesAreTheLibraryCanvasesInOrder) {
    LifeStore& s = start();
    for (const char* name : {"cherry.life.json", "apple.life.json", "Banana.life.json", "notes.txt",
                             "Ring.pattern.json"})
        write(libraryFile(name), "{}");
    EXPECT_EQ(s.savedFiles(),
              QStringList({libraryFile("apple.life.json"), libraryFile("Banana.life.json"),
                           libraryFile("cherry.life.json")}));
}

// Three bad files each set a specific error, keep the load sheet open and leave the board alone.
// The FIFO is refused as not a regular file. A good load then links the file, leaves the board
// clean with no sheet and no pending pattern, fits the view once, keeps the previous message and
// autosaves the same bytes.
TEST_F(StoreTest, LoadingAFile) {
    LifeEngine board;
    board.configureBorders(true, 40, 30);
    board.set(3, 4, true);
    board.name = "Board";
    write(libraryFile("Board.life.json"), QByteArray::fromStdString(document(board)));
    write(libraryFile("Invalid.life.json"),
          R"({"rows":3,"cols":3,"grid":[[0,0,0],[0,0,0],[0,0,0]]})");
    // mkfifo is POSIX, so this test needs a system that provides it.
    ASSERT_EQ(mkfifo(QFile::encodeName(libraryFile("z fifo.life.json")).constData(), 0600), 0);

    struct Case {
        const char* file;
        QString error;
    };
    const Case cases[] = {
        {"Invalid.life.json", "This file has invalid board dimensions or cell data."},
        {"Missing.life.json", "No such file or directory"},
        {"z fifo.life.json", "This is not a regular file, so it cannot be opened."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LifeStore& s = start();
        s.loadCanvas();
        const LifeEngine before = s.engine;
        s.loadFile(libraryFile(c.file));
        EXPECT_EQ(s.error, c.error);
        EXPECT_EQ(sheetName(s.sheet), "load");
        EXPECT_EQ(s.engine, before);
    }

    LifeStore& s = start();
    // With the host reporting a board, placing a pattern and stepping set up state that the load
    // must then clear.
    host.hasBoard = true;
    s.pattern({"Dot", "", "", {"O"}});
    s.step();
    s.loadCanvas();
    const QString message = s.message;
    s.loadFile(libraryFile("Board.life.json"));
    EXPECT_TRUE(s.engine.alive(3, 4));
    EXPECT_EQ(s.currentFile, libraryFile("Board.life.json"));
    EXPECT_FALSE(s.dirty());
    EXPECT_FALSE(s.sheet);
    EXPECT_FALSE(s.pending);
    EXPECT_EQ(s.width + "×" + s.height, "40×30");
    EXPECT_EQ(host.view.fits, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_EQ(s.message, message);
    EXPECT_EQ(read(s.autosave), read(libraryFile("Board.life.json")));
}

// The library holds what the application wrote, and that loads back: beyond the byte
// cap, the cell count and the coordinate limit that guard imported files.
TEST_F(StoreTest, LibraryCanvasesLoadBeyondTheImportLimits) {
    LifeEngine huge;
    // The three boards are a 16-million-character name, cells billions of units from the origin,
    // and 1,000,001 cells on even coordinates in rows of 2,000.
    huge.name = std::string(16'000'000, 'x');
    huge.set(5, 5, true);
    LifeEngine far;
    far.set(-3'000'000'000, 7'000'000'000, true);
    far.set(0, 0, true);
    LifeEngine crowded;
    for (int64_t i = 0; i < 1'000'001; ++i) crowded.set(i % 2000 * 2, i / 2000 * 2, true);

    for (const LifeEngine* board : {&huge, &far, &crowded}) {
        const QByteArray bytes = QByteArray::fromStdString(document(*board));
        write(libraryFile("Board.life.json"), bytes);
        LifeStore& s = start();
        s.loadCanvas();
        s.loadFile(libraryFile("Board.life.json"));
        EXPECT_EQ(s.error, "");
        EXPECT_EQ(s.engine.live(), board->live());
        EXPECT_EQ(s.engine.name, board->name);
        EXPECT_FALSE(s.sheet);

        // The autosave it then wrote is restored at the next start.
        EXPECT_EQ(start().engine.live(), board->live());
    }
}

// Without a selection savePattern opens nothing. With one it opens the pattern sheet named "My
// pattern" and leaves the run going.
TEST_F(StoreTest, SavePatternNeedsASelection) {
    LifeStore& s = start();
    s.savePattern();
    EXPECT_FALSE(s.sheet);
    selectCells(s, {{0, 0}});
    s.toggle();
    s.savePattern();
    EXPECT_EQ(sheetName(s.sheet), "pattern");
    EXPECT_EQ(s.entry, "My pattern");
    EXPECT_TRUE(s.running) << "saving a pattern does not pause";
}

// A glider is drawn at 10..12, and each selecting case selects the 3×3 square around it, so the
// stored rows are the glider. Names are trimmed and compared case-sensitively: " Boat " saves,
// while "Boat" and "Boat " then clash, but "boat" does not. Exactly two patterns end up listed,
// first-saved first.
TEST_F(StoreTest, StoringPatterns) {
    LifeStore& s = start();
    // Clearing first leaves only the glider's cells in the selected square.
    s.clear();
    s.changeEngine([](LifeEngine& e) {
        for (Cell c : {Cell{11, 10}, Cell{12, 11}, Cell{10, 12}, Cell{11, 12}, Cell{12, 12}})
            e.set(c.x, c.y, true);
    });
    struct Case {
        const char* entry;
        bool selected;
        QString error;
    };
    const Case cases[] = {
        {"Boat", false, "Select cells and enter a name."},
        {"  ", true, "Select cells and enter a name."},
        {" Boat ", true, ""},
        {"Boat", true, "That pattern name exists."},
        {"boat", true, ""},
        {"Boat ", true, "That pattern name exists."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        s.unselect();
        if (c.selected) {
            for (int64_t y = 10; y < 13; ++y) selectCells(s, {{10, y}, {11, y}, {12, y}});
        }
        s.setSheet(Sheet::pattern);
        s.setEntry(c.entry);
        // The error is reset so each case's result is its own and not left over from the last
        // case.
        s.setError("");
        s.storePattern();
        EXPECT_EQ(s.error, c.error);
        EXPECT_EQ(s.sheet.has_value(), !c.error.isEmpty());
        if (c.error.isEmpty()) {
            EXPECT_EQ(s.message, "Saved pattern " + QString(c.entry).trimmed() + ".");
        }
    }
    ASSERT_EQ(s.userPatterns.size(), 2u);
    EXPECT_EQ(s.userPatterns[0], (UserPattern{"Boat", {".O.", "..O", "OOO"}}));
    // The pattern file is compared as a JSON object, so key order does not matter.
    EXPECT_EQ(
        QJsonDocument::fromJson(read(libraryFile("Boat.pattern.json"))).object(),
        QJsonDocument::fromJson(
            R"({"name":"Boat","type":"pattern","version":1,"rows":3,"cols":3,"grid":[[0,1,0],[0,0,1],[1,1,1]]})")
            .object());
    EXPECT_EQ(parseUserPatterns(read(sessionFile("patterns.json"))), s.userPatterns);

    const auto stored = s.userPatterns;  // `s` goes with the restart
    start();
    EXPECT_EQ(store->userPatterns, stored);
}

// A pattern is listed only when both its library file and the session's patterns.json are written.
// If either write fails, the sheet stays open and the list stays empty. Retrying after repair
// saves the pattern, and it survives a restart.
TEST_F(StoreTest, PatternIsListedOnlyOnceBothFilesAreWritten) {
    write(folders.filePath("plain"), "x");
    struct Case {
        std::string name;
        std::function<void()> breakWrite;
        std::function<void()> repair;
    };
    const Case cases[] = {
        {"pattern file",
         [&] { qputenv("LIFE_DATA_DIR", folders.filePath("plain/library").toUtf8()); },
         [&] { qputenv("LIFE_DATA_DIR", libraryPath().toUtf8()); }},
        {"pattern list", [&] { QDir().mkpath(sessionFile("patterns.json")); },
         [&] { QDir(sessionFile("patterns.json")).removeRecursively(); }},
    };
    const std::vector<UserPattern> saved{{"My pattern", {"O"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LifeStore& s = startFresh();
        s.changeEngine([](LifeEngine& e) { e.set(0, 0, true); });
        selectCells(s, {{0, 0}});
        c.breakWrite();
        s.savePattern();
        s.storePattern();
        EXPECT_FALSE(s.error.isEmpty());
        EXPECT_EQ(sheetName(s.sheet), "pattern");
        EXPECT_TRUE(s.userPatterns.empty()) << "not listed as if saved";

        c.repair();
        s.storePattern();
        EXPECT_FALSE(s.sheet);
        EXPECT_EQ(s.message, "Saved pattern My pattern.");
        EXPECT_EQ(s.userPatterns, saved);
        start();
        EXPECT_EQ(store->userPatterns, saved);
    }
}

// "a/b", "a?b" and "a*b" all map to a_b.pattern.json. A new pattern is refused when that file
// belongs to a listed pattern, holds foreign content or holds another pattern's name. It is
// accepted when the file already holds the same name, or when the name maps to another file. A
// refusal leaves the file and the list unchanged.
TEST_F(StoreTest, PatternNamesSharingAFileAreRefused) {
    struct Case {
        std::string name;
        const char* first;     // saved first, or null
        const char* existing;  // content of a_b.pattern.json before, or null
        const char* entry;
        QString error;  // empty: saved
    };
    const QString inUse = "The file “a_b.pattern.json” is in use. Choose another name.";
    const Case cases[] = {
        {"listed pattern", "a/b", nullptr, "a?b", inUse},
        {"foreign file", nullptr, "x", "a?b", inUse},
        {"file of another pattern", nullptr, R"({"name":"a*b","grid":[[1]]})", "a?b", inUse},
        {"file of the same pattern", nullptr, R"({"name":"a?b","grid":[[1]]})", "a?b", ""},
        {"other base", "a/b", nullptr, "a b", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LifeStore& s = startFresh();
        selectCells(s, {{0, 0}});
        if (c.first) {
            s.setEntry(c.first);
            s.storePattern();
            ASSERT_EQ(s.error, "");
        }
        // Written after the start, so that start-up does not list it.
        if (c.existing) write(libraryFile("a_b.pattern.json"), c.existing);
        const QByteArray before = read(libraryFile("a_b.pattern.json"));
        const auto listed = s.userPatterns;
        s.setSheet(Sheet::pattern);
        s.setEntry(c.entry);
        s.storePattern();
        EXPECT_EQ(s.error, c.error);
        if (!c.error.isEmpty()) {
            EXPECT_EQ(sheetName(s.sheet), "pattern");
            EXPECT_EQ(read(libraryFile("a_b.pattern.json")), before);
            EXPECT_EQ(s.userPatterns, listed);
        }
    }
}
