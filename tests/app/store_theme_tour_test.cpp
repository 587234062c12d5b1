// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;

namespace {

// Three steps in the order Canvas, Undo, Help, so tourArea() shows which step is open: index 0 is
// Canvas and index 1 is Undo. Every step has a title, area and text, so the tour parses as
// non-empty.
const QByteArray threeSteps = R"([{"title":"One","area":"Canvas","text":"a"},
                                  {"title":"Two","area":"Undo","text":"{MOD}-Z"},
                                  {"title":"Three","area":"Help","text":"c"}])";

}  // namespace

// host.hasBoard is left unset here, so the store is expected to change its palette and save
// preferences but send nothing to the window.
TEST_F(StoreTest, ThemeBeforeTheWindowChangesPaletteAndPreferencesOnly) {
    LifeStore& s = start();
    s.setTheme(Theme::sepia);
    EXPECT_EQ(s.palette, Palette::of(Theme::sepia));
    // The theme is saved by its display name, and tour_seen stays false because no tour has been
    // offered yet.
    EXPECT_EQ(read(libraryFile("preferences.json")), R"({"theme":"Sepia","tour_seen":false})");
    EXPECT_TRUE(host.appearances.empty());
}

TEST_F(StoreTest, ThemeSetsTheWindowBackgroundAndAppearance) {
    struct Case {
        const char* theme;
        Rgb background;
        bool dark;
    };
    // Each theme's expected window background as RGB, and whether the window should be told it is
    // dark.
    const Case cases[] = {{"Sepia", {0xF5, 0xEA, 0xD3}, false},
                          {"Light", {0xFF, 0xFF, 0xFF}, false},
                          {"Dark", {0x09, 0x11, 0x11}, true}};
    LifeStore& s = start();
    // Once a board exists, each setTheme is expected to reach the window exactly once.
    host.hasBoard = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        host.appearances.clear();
        // The redraw count is read per case, so each theme must add exactly one redraw rather than
        // a running total.
        const int redraws = host.view.redraws;
        s.setTheme(themeNamed(QString::fromLatin1(c.theme)));
        ASSERT_EQ(host.appearances.size(), 1u);
        EXPECT_EQ(host.appearances[0].first, c.background);
        EXPECT_EQ(host.appearances[0].second, c.dark);
        EXPECT_EQ(host.view.redraws, redraws + 1);
    }
}

TEST_F(StoreTest, TourIsOfferedOnceAndSkippingRemembersIt) {
    LifeStore& s = start(threeSteps);
    host.hasBoard = true;
    // toggle() starts the run, so the check below shows that offering the first tour pauses it.
    s.toggle();
    s.firstTour();
    EXPECT_FALSE(s.running);
    EXPECT_EQ(sheetName(s.sheet), "tour");
    EXPECT_EQ(s.tourIndex, 0);
    EXPECT_EQ(tourAreaName(s.tourArea()), "Canvas");
    s.finishTour();
    EXPECT_FALSE(s.sheet);
    EXPECT_FALSE(s.tourArea());
    // Finishing the tour is expected to hand focus back to the board view once.
    EXPECT_EQ(host.view.focuses, 1);
    // The saved theme is Dark although no theme was set in this test. Finishing the tour is what
    // sets tour_seen to true.
    EXPECT_EQ(read(libraryFile("preferences.json")), R"({"theme":"Dark","tour_seen":true})");

    // A second store reads the preferences saved above, so firstTour offers nothing, while
    // startTour still opens the tour on request.
    LifeStore& again = start(threeSteps);
    again.firstTour();
    EXPECT_FALSE(again.sheet);
    again.startTour();
    EXPECT_EQ(sheetName(again.sheet), "tour");
}

TEST_F(StoreTest, TourStepsMoveWithinTheTour) {
    LifeStore& s = start(threeSteps);
    s.startTour();
    // Stepping back from index 0 stays at 0. Forward goes 0 → 1 (Undo) → 2, and a third step
    // forward stays at 2, the last index.
    s.previousTourStep();
    EXPECT_EQ(s.tourIndex, 0);
    s.nextTourStep();
    EXPECT_EQ(tourAreaName(s.tourArea()), "Undo");
    s.nextTourStep();
    s.nextTourStep();
    EXPECT_EQ(s.tourIndex, 2);
    s.previousTourStep();
    EXPECT_EQ(s.tourIndex, 1);

    // Another dialog replacing the tour ends it without marking it seen.
    s.openRules();
    EXPECT_FALSE(s.tourArea());
    EXPECT_FALSE(s.preferences.tour_seen);
}

TEST_F(StoreTest, WithoutStepsTheTourNeverOpens) {
    // The only step has no "text", so the whole tour parses as empty and neither call below opens
    // a sheet or pauses the run.
    LifeStore& s = start(R"([{"title":"One","area":"Canvas"}])");
    EXPECT_TRUE(s.tour.empty());
    s.toggle();
    s.firstTour();
    s.startTour();
    EXPECT_FALSE(s.sheet);
    EXPECT_TRUE(s.running);
}

TEST_F(StoreTest, UnwritablePreferencesAreReportedOnce) {
    LifeStore& s = start(threeSteps);
    // "plain" is a file, so "plain/library" cannot be created as a folder, and saving preferences
    // fails with "Not a directory".
    write(folders.filePath("plain"), "x");
    // The data folder is redirected after start, so only later saves see the broken path.
    qputenv("LIFE_DATA_DIR", folders.filePath("plain/library").toUtf8());
    s.setTheme(Theme::sepia);
    EXPECT_EQ(s.message, "Could not save preferences: Not a directory.");
    EXPECT_EQ(s.palette, Palette::of(Theme::sepia)) << "the theme applies all the same";

    // The theme, tour start and tour finish below all save preferences into the same broken
    // folder. The unchanged "Later." shows that the failure was reported only the first time.
    s.setMessage("Later.");
    s.setTheme(Theme::light);
    s.startTour();
    s.finishTour();
    EXPECT_EQ(s.message, "Later.") << "said once, not at every change";
}
