// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "storage/LifeDocument.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;

namespace {

constexpr char gliderRle[] = "#N Glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n";
const std::vector<std::string> gliderRows = {".O.", "..O", "OOO"};

}  // namespace

TEST_F(StoreTest, ImportedPatternsThatFitArePlacedWithAClick) {
    const std::pair<QString, QByteArray> files[] = {
        {"glider.rle", gliderRle},
        {"glider.cells", "!Name: Glider\n.O.\n..O\nOOO\n"},
        {"glider.mc", "[M2] (x)\n#N Glider\n.*$..*$***$\n4 1 0 0 0\n"},
        {"glider.txt", gliderRle},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name.toStdString());
        LifeStore& s = startFresh();
        s.clear();
        host.hasBoard = true;
        write(folders.filePath(name), bytes);
        host.openAnswer = folders.filePath(name);
        const LifeEngine before = s.engine;
        s.open();
        EXPECT_FALSE(s.sheet);
        EXPECT_EQ(s.pending, gliderRows);
        EXPECT_EQ(s.pendingName, "Glider");
        EXPECT_EQ(s.message, "Move the preview and click to place Glider. Esc cancels.");
        EXPECT_EQ(s.engine, before);

        host.view.pointer = {10, 20};
        s.place();
        EXPECT_TRUE(s.engine.alive(10, 19));  // centred on the pointer, as library patterns are
        EXPECT_TRUE(s.engine.alive(11, 21));
        EXPECT_EQ(s.engine.population(), 5);
    }
}

TEST_F(StoreTest, ImportedPatternsLargerThanTheBoardOpenAsAFreshCanvas) {
    LifeStore& s = startFresh();
    s.changeEngine([](LifeEngine& e) { e.configureBorders(true, 20, 20); });
    write(folders.filePath("line.rle"), "x = 30, y = 1, rule = B3/S1234\n30o!");
    host.openAnswer = folders.filePath("line.rle");
    s.open();
    EXPECT_FALSE(s.sheet);
    EXPECT_FALSE(s.pending);
    EXPECT_FALSE(s.engine.borders);
    EXPECT_EQ(s.engine.population(), 30);
    EXPECT_EQ(s.engine.survivalMax, 4);
    EXPECT_EQ(s.engine.name, "line");
    EXPECT_TRUE(s.engine.history.empty());
    EXPECT_FALSE(s.dirty());
    EXPECT_EQ(s.message, "Opened line as a new canvas.");

    // A pattern that names its own board brings it along.
    write(folders.filePath("torus.rle"), "x = 3, y = 1, rule = B3/S23:T64,32\n3o!");
    host.openAnswer = folders.filePath("torus.rle");
    s.open();
    EXPECT_TRUE(s.engine.borders);
    EXPECT_TRUE(s.engine.wrap);
    EXPECT_EQ(s.engine.cols, 64);
    EXPECT_EQ(s.engine.rows, 32);
    EXPECT_EQ(s.engine.population(), 3);
}

TEST_F(StoreTest, RefusedPatternFilesLeaveTheBoardAsItWas) {
    const std::pair<QByteArray, QString> cases[] = {
        {"x = 1, y = 1, rule = B36/S23\no!",
         "Rule B36/S23 is not supported: Diveved runs rules that give birth at exactly one "
         "neighbour count and keep cells alive over one range of counts."},
        {"x = 3, y = 1\n3o", "The RLE pattern ends before its closing “!”."},
        {"x = 1, y = 1\n!", "This pattern has no live cells."},
        {"[M2]\n*$\n4 1 0 0 0\n5 3 0 0 0\n",
         "The Macrocell pattern refers to a node that is not defined before it on line 4."},
        {"x = 1000001, y = 1\n1000001o!",
         "This pattern has more than 1,000,000 live cells, more than a canvas holds."},
        {"x = 1000000001, y = 1\no999999999bo!",
         "This pattern spans more than 1,000,000,000 cells, more than a canvas holds."},
    };
    for (const auto& [bytes, error] : cases) {
        LifeStore& s = startFresh();
        s.changeEngine([](LifeEngine& e) { e.set(3, 3, true); });
        const LifeEngine before = s.engine;
        write(folders.filePath("bad.rle"), bytes);
        host.openAnswer = folders.filePath("bad.rle");
        s.open();
        EXPECT_EQ(sheetName(s.sheet), "error");
        EXPECT_EQ(s.error, error);
        EXPECT_EQ(s.engine, before);
        EXPECT_FALSE(s.pending);
    }
}

TEST_F(StoreTest, ExportWritesTheFormatOfTheChosenName) {
    LifeStore& s = startFresh();
    s.changeEngine([](LifeEngine& e) {
        e.clear();
        e.name = "Pair";
        e.set(0, 0, true);
        e.set(200, 1, true);
    });
    // Too wide for a portable JSON file, so Export opens its dialog; RLE takes any size.
    s.save();
    EXPECT_EQ(sheetName(s.sheet), "export");
    host.saveAnswer = folders.filePath("pair.rle");
    host.proposedFiles.clear();
    s.exportPattern();
    ASSERT_EQ(host.proposedFiles.size(), 1u);
    EXPECT_EQ(QFileInfo(host.proposedFiles[0]).fileName(), "Pair.rle");
    EXPECT_FALSE(s.sheet);
    EXPECT_EQ(s.message, "Exported canvas.");
    EXPECT_EQ(read(*host.saveAnswer), "#N Pair\nx = 201, y = 2, rule = B3/S23\no$200bo!\n");

    host.saveAnswer = folders.filePath("pair.cells");
    s.exportPattern();
    EXPECT_EQ(read(*host.saveAnswer), "!Name: Pair\nO\n" + QByteArray(200, '.') + "O\n");

    host.saveAnswer = folders.filePath("pair.json");
    s.exportPattern();
    EXPECT_FALSE(QFile::exists(*host.saveAnswer));
    EXPECT_EQ(s.message,
              "Portable files support up to 100 × 100. Choose RLE or plaintext for larger "
              "canvases.");
}

TEST_F(StoreTest, RegionExportWritesPatternFormatsToo) {
    LifeStore& s = startFresh();
    s.changeEngine([](LifeEngine& e) {
        e.name = "Spot";
        e.set(5, 5, true);
        e.set(7, 6, true);
        e.select(5, 5);
        e.select(7, 6);
    });
    host.saveAnswer = folders.filePath("region.rle");
    s.exportRegion();
    EXPECT_EQ(read(*host.saveAnswer), "#N Spot\nx = 3, y = 2, rule = B3/S23\no$2bo!\n");

    // Beyond the portable size, the pattern export takes the selection.
    s.changeEngine([](LifeEngine& e) {
        e.set(205, 5, true);
        e.select(205, 5);
    });
    s.exportRegion();
    EXPECT_EQ(s.error, "Select a region no larger than 100 × 100.");
    host.saveAnswer = folders.filePath("wide.rle");
    s.exportPattern();
    EXPECT_EQ(read(*host.saveAnswer), "#N Spot\nx = 201, y = 2, rule = B3/S23\no199bo$2bo!\n");
    host.saveAnswer = folders.filePath("wide.json");
    s.exportPattern();
    EXPECT_FALSE(QFile::exists(*host.saveAnswer));

    s.changeEngine([](LifeEngine& e) { e.select(5, 100000); });
    s.exportPattern();
    EXPECT_EQ(s.error, "Select a region of at most 262,144 cells (512 × 512).");
}

TEST_F(StoreTest, CopyOffersRleBesideTheLifePatternText) {
    LifeStore& s = startFresh();
    s.changeEngine([](LifeEngine& e) {
        for (const Cell c : {Cell{1, 0}, Cell{2, 1}, Cell{0, 2}, Cell{1, 2}, Cell{2, 2}}) {
            e.set(c.x + 10, c.y + 10, true);
            e.select(c.x + 10, c.y + 10);
        }
    });
    s.copySelection();
    EXPECT_EQ(host.clipboard, R"(life-pattern:[".O.","..O","OOO"])");
    EXPECT_EQ(host.clipboardRle, "#N Default\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n");
}

TEST_F(StoreTest, PastedPatternTextBecomesThePatternToPlace) {
    const std::pair<QString, std::string> texts[] = {
        {gliderRle, "Glider"},
        {"Here is a glider I found:\r\n\r\n#C found today\r\nx = 3, y = 3\r\nbo$2bo$3o!\r\nEnjoy.",
         "the pasted pattern"},
        {"A glider, as plaintext:\n.O.\n..O\nOOO\n", "the pasted pattern"},
        {"bo$2bo$3o!", "the pasted pattern"},
    };
    for (const auto& [text, name] : texts) {
        SCOPED_TRACE(text.toStdString());
        LifeStore& s = startFresh();
        const LifeEngine before = s.engine;
        host.clipboard = text;
        s.pasteSelection();
        EXPECT_EQ(s.pending, gliderRows);
        EXPECT_EQ(s.pendingName, name);
        EXPECT_EQ(s.engine, before);
    }
}

TEST_F(StoreTest, PastedTextThatIsNoPatternLeavesTheBoard) {
    const std::pair<QString, QString> texts[] = {
        {"Just a sentence.", "Copy a Life selection first."},
        {"...\n...", "Copy a Life selection first."},
        {"x = 1, y = 1, rule = B36/S23\no!",
         "Rule B36/S23 is not supported: Diveved runs rules that give birth at exactly one "
         "neighbour count and keep cells alive over one range of counts."},
        {"x = 600, y = 1\n600o!",
         "This pattern is larger than 512 × 512. Import it from a file to open it as a canvas."},
    };
    for (const auto& [text, message] : texts) {
        SCOPED_TRACE(text.toStdString());
        LifeStore& s = startFresh();
        s.changeEngine([](LifeEngine& e) { e.set(1, 1, true); });
        const LifeEngine before = s.engine;
        host.clipboard = text;
        s.pasteSelection();
        EXPECT_FALSE(s.pending);
        EXPECT_EQ(s.message, message);
        EXPECT_EQ(s.engine, before);
    }
}
