// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that come from below the window (storage's errors, the pattern catalogue)
// are shown in the user's language, while the board keeps its English data.
#include "FakeTranslation.h"
#include "StoreFixture.h"
#include "app/ShownText.h"
#include "engine/LifePattern.h"

using namespace diveved::app;
using namespace diveved::engine;

TEST_F(StoreTest, StorageErrorsAreShownTranslated) {
    const FakeTranslation german({
        {{"LifeError", "This file has invalid board dimensions or cell data."},
         "Die Datei hat ungültige Maße oder Zellen."},
        {{"LifeError", "Expected %1 for %2, found %3."}, "%2: %1 erwartet, %3 gefunden."},
        {{"LifeError", "an integer"}, "eine ganze Zahl"},
        {{"LifeError", "a string"}, "eine Zeichenkette"},
    });
    struct Case {
        QByteArray file;
        QString error;
    };
    const Case cases[] = {
        {R"({"cols":5,"rows":5,"grid":[[0]]})", "Die Datei hat ungültige Maße oder Zellen."},
        // The key is the file's own text and stays as it is.
        {R"({"cols":"five","rows":5})",
         "\"cols\": eine ganze Zahl erwartet, eine Zeichenkette gefunden."},
        // A text the translation does not know stays English.
        {"{\"rows\":", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        LifeStore& s = startFresh();
        write(folders.filePath("import.json"), c.file);
        host.openAnswer = folders.filePath("import.json");
        s.open();
        if (c.error.isEmpty()) {
            EXPECT_TRUE(s.error.startsWith("The data is not valid JSON: "))
                << s.error.toStdString();
        } else {
            EXPECT_EQ(s.error, c.error);
        }
    }
}

TEST_F(StoreTest, CatalogueNamesAreShownTranslatedAndKeptInEnglish) {
    const FakeTranslation german({{{"Catalogue", "Glider"}, "Gleiter"}});
    LifeStore& s = startFresh();
    const LifePattern& glider = patterns().at(0);
    ASSERT_EQ(glider.name, "Glider");
    s.pattern(glider);
    EXPECT_EQ(s.message, "Move the preview and click to place Gleiter. Esc cancels.");
    EXPECT_EQ(s.pendingName, "Glider");
    EXPECT_EQ(shownCatalogueText("Glider"), "Gleiter");
    // A saved pattern's own name is never looked up, even where a translation has it.
    EXPECT_EQ(shownCatalogueText("My Glider"), "My Glider");
}
