// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "storage/LifeDocument.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;

namespace {

std::string boardDocument(int64_t cols, int64_t rows, bool finite = true) {
    LifeEngine board;
    board.configureBorders(finite, cols, rows);
    board.set(1, 2, true);
    board.name = "Portable";
    return document(board);
}

}  // namespace

TEST_F(StoreTest, ImportBranches) {
    const QString sizeText = "This canvas exceeds 100 × 100. Please import a smaller canvas.";
    struct Case {
        std::string name;
        std::optional<QByteArray> file;  // none: the chooser is cancelled
        std::optional<QString> error;    // none: imported; empty: any description
        bool sizeMessage = false;
    };
    const Case cases[] = {
        {"cancelled", std::nullopt, std::nullopt},
        {"not json", QByteArray("{\"rows\":"), QString()},
        {"not a board", QByteArray("[1,2]"), QString()},
        {"cols 101", QByteArray(R"({"cols":101,"rows":5,"grid":[]})"), sizeText, true},
        {"rows 101 beside a fraction", QByteArray(R"({"cols":5.5,"rows":101})"), sizeText, true},
        {"beyond 64 bits", QByteArray(R"({"cols":18446744073709551615})"), sizeText, true},
        {"refused document", QByteArray(R"({"cols":5,"rows":5,"grid":[[0]]})"),
         "This file has invalid board dimensions or cell data."},
        {"100 × 100", QByteArray::fromStdString(boardDocument(100, 100)), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LifeStore& s = startFresh();
        s.clear();
        s.changeEngine([](LifeEngine& e) { e.name = "Before"; });
        host.openAnswer.reset();
        if (c.file) {
            write(folders.filePath("import.json"), *c.file);
            host.openAnswer = folders.filePath("import.json");
        }
        host.chooserTitles.clear();
        const QString message = s.message;
        s.open();
        EXPECT_EQ(host.chooserTitles, std::vector<QString>{"Import"});
        const bool imported = c.file && !c.error;
        EXPECT_EQ(s.engine.name, imported ? "Portable" : "Before");
        if (c.error) {
            EXPECT_EQ(sheetName(s.sheet), "error");
            EXPECT_FALSE(s.error.isEmpty());
            if (!c.error->isEmpty()) {
                EXPECT_EQ(s.error, *c.error);
            }
            EXPECT_EQ(s.message, c.sizeMessage ? sizeText : message);
        } else {
            EXPECT_FALSE(s.sheet);
        }
    }
}

TEST_F(StoreTest, ImportReplacesTheWholeBoardAsSaved) {
    LifeStore& s = start();
    host.hasBoard = true;
    s.setEntry("Mine");
    s.writeCanvas(false);
    s.step();
    s.pattern({"Dot", "", "", {"O"}});
    write(folders.filePath("import.json"), QByteArray::fromStdString(boardDocument(30, 20)));
    host.openAnswer = folders.filePath("import.json");
    s.open();
    EXPECT_EQ(s.message, "Imported canvas.");
    EXPECT_TRUE(s.engine.history.empty());
    EXPECT_FALSE(s.currentFile);
    EXPECT_FALSE(s.dirty());
    EXPECT_FALSE(s.pending);
    EXPECT_EQ(host.view.fits, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_EQ(read(s.autosave), QByteArray::fromStdString(boardDocument(30, 20)));
}

TEST_F(StoreTest, ImportKeepsAnAutosaveFailureInView) {
    write(folders.filePath("plain"), "x");
    qputenv("LIFE_SESSION_DIR", folders.filePath("plain/session").toUtf8());
    LifeStore& s = start();
    write(folders.filePath("import.json"), QByteArray::fromStdString(boardDocument(30, 20)));
    host.openAnswer = folders.filePath("import.json");
    s.open();
    EXPECT_EQ(s.engine.name, "Portable");
    EXPECT_TRUE(s.message.startsWith("Could not autosave: ")) << s.message.toStdString();
}

TEST_F(StoreTest, ExportWritesPortableBoardsWhole) {
    struct Case {
        std::string name;
        std::function<void(LifeEngine&)> board;
        bool whole;
    };
    const Case cases[] = {
        {"finite 100 × 100", [](LifeEngine& e) { e.configureBorders(true, 100, 100); }, true},
        {"finite 101 × 100", [](LifeEngine& e) { e.configureBorders(true, 101, 100); }, false},
        {"infinite 90 × 40 in a 160 × 100 window",
         [](LifeEngine& e) {
             e.clear();
             e.set(-10, 5, true);
             e.set(79, 44, true);
         },
         true},
        {"infinite 101 wide",
         [](LifeEngine& e) {
             e.clear();
             e.set(0, 0, true);
             e.set(100, 0, true);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LifeStore& s = startFresh();
        s.changeEngine(c.board);
        const std::string saved = s.savedFingerprint;
        host.saveAnswer = folders.filePath("export.life.json");
        QFile::remove(*host.saveAnswer);
        host.proposedFiles.clear();
        s.save();
        EXPECT_EQ(s.sheet.has_value(), !c.whole);
        if (c.whole) {
            EXPECT_EQ(host.proposedFiles, std::vector<QString>{libraryFile("Default.life.json")});
            EXPECT_EQ(read(*host.saveAnswer), QByteArray::fromStdString(document(s.engine)));
            EXPECT_EQ(s.message, "Exported canvas.");
        } else {
            EXPECT_EQ(sheetName(s.sheet), "export");
            EXPECT_TRUE(host.proposedFiles.empty());
        }
        EXPECT_EQ(s.savedFingerprint, saved);
        EXPECT_FALSE(s.currentFile);
    }
}

TEST_F(StoreTest, CancelledOrFailedExportClosesTheDialog) {
    LifeStore& s = start();
    s.setSheet(Sheet::exportChoice);
    s.setMessage("Kept.");
    s.exportDocument(document(s.engine));
    EXPECT_FALSE(s.sheet);
    EXPECT_EQ(s.message, "Kept.");

    write(folders.filePath("plain"), "x");
    host.saveAnswer = folders.filePath("plain/export.life.json");
    s.setSheet(Sheet::exportChoice);
    s.exportDocument(document(s.engine));
    EXPECT_FALSE(s.sheet);
    EXPECT_EQ(s.message, "Could not export “export.life.json”: Not a directory.");
}

TEST_F(StoreTest, ExportProposesTheNamesFileInTheLibraryOrHome) {
    struct Case {
        const char* name;
        bool library;  // whether the library folder exists
        QString proposed;
    };
    const Case cases[] = {
        {"x/y", true, "/x_y.life.json"},
        {"Glider gun #2", true, "/Glider gun _2.life.json"},
        {"x/y", false, "/x_y.life.json"},
    };
    write(folders.filePath("plain"), "x");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.library ? " in the library" : " at home"));
        LifeStore& s = startFresh();
        if (!c.library) qputenv("LIFE_DATA_DIR", folders.filePath("plain/library").toUtf8());
        s.changeEngine([&](LifeEngine& e) { e.name = c.name; });
        host.proposedFiles.clear();
        host.saveAnswer.reset();
        s.save();
        const QString folder = c.library ? libraryPath() : QDir::homePath();
        EXPECT_EQ(host.proposedFiles, std::vector<QString>{folder + c.proposed});
        qputenv("LIFE_DATA_DIR", libraryPath().toUtf8());
    }
}

TEST_F(StoreTest, RegionExportMakesASmallFiniteBoard) {
    LifeStore& s = start();
    s.step();
    s.step();  // the exported board starts at its own generation 0 all the same
    s.changeEngine([](LifeEngine& e) {
        e.configureRules(1, 4, 2);
        e.name = "Region";
        e.set(40, 30, true);
        e.set(42, 31, true);
        for (int64_t x = 40; x < 43; ++x) {
            e.select(x, 30);
            e.select(x, 31);
        }
    });
    const LifeEngine before = s.engine;
    host.saveAnswer = folders.filePath("region.life.json");
    s.setSheet(Sheet::exportChoice);
    s.exportRegion();
    EXPECT_FALSE(s.sheet);
    EXPECT_EQ(s.engine, before);

    LifeEngine region;
    ASSERT_FALSE(load(region, read(*host.saveAnswer).toStdString()));
    EXPECT_TRUE(region.borders);
    EXPECT_EQ(region.cols, 5);
    EXPECT_EQ(region.rows, 5);
    EXPECT_EQ(region.name, "Region");
    EXPECT_EQ(region.survivalMin, 1);
    EXPECT_EQ(region.survivalMax, 4);
    EXPECT_EQ(region.birthCount, 2);
    EXPECT_EQ(region.generation, 0);
    EXPECT_TRUE(region.wrap);
    EXPECT_EQ(region.speed, 2.0);
    EXPECT_EQ(region.population(), 2);
    EXPECT_TRUE(region.alive(0, 0));
    EXPECT_TRUE(region.alive(2, 1));
    EXPECT_EQ(region.initialLive().size(), 2);
}

TEST_F(StoreTest, RegionExportNeedsASmallSelection) {
    LifeStore& s = start();
    s.setSheet(Sheet::exportChoice);
    s.exportRegion();
    EXPECT_EQ(s.error, "Select a region no larger than 100 × 100.");
    s.changeEngine([](LifeEngine& e) {
        e.select(0, 0);
        e.select(100, 0);
    });
    s.exportRegion();
    EXPECT_EQ(s.error, "Select a region no larger than 100 × 100.");
    EXPECT_EQ(sheetName(s.sheet), "export");
    EXPECT_TRUE(host.proposedFiles.empty());

    s.changeEngine([](LifeEngine& e) {
        e.unselect();
        e.select(0, 0);
        e.select(99, 99);
    });
    host.saveAnswer = folders.filePath("region.life.json");
    s.exportRegion();
    EXPECT_FALSE(s.sheet);
    EXPECT_EQ(s.message, "Exported canvas.");
}
