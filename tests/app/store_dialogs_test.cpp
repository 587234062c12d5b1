// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "app/NumberField.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;

namespace {

// This parses the field text the same way the dialogs do. It is called only for cases that
// applied, where a value exists. For example, "+2" gives 2.
int64_t numberOf(const char* field) {
    return numberField(QString(field)).value();
}

}  // namespace

// Counts must be whole numbers from 0 to 8 with low ≤ high. A leading space, a fraction, an empty
// field, 9 or a negative number are all rejected, while a leading plus is accepted. Birth at 0 is
// allowed only on a finite board.
TEST_F(StoreTest, RulesAreValidatedBeforeTheyApply) {
    struct Case {
        const char* low;
        const char* high;
        const char* birth;
        bool finite;
        bool applies;
    };
    const Case cases[] = {
        {"2", "3", "3", false, true},   {"2", "3", "3", true, true},
        {"+2", "3", "3", false, true},  {"0", "8", "0", true, true},
        {"0", "8", "0", false, false},  {"3", "2", "3", true, false},
        {"-1", "3", "3", true, false},  {" 2", "3", "3", true, false},
        {"2", "9", "3", true, false},   {"2", "3", "9", true, false},
        {"2", "3", "", true, false},    {"8", "8", "8", false, true},
        {"2", "3", "3.0", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.low) + "/" + c.high + "/" + c.birth +
                     (c.finite ? " finite" : " infinite"));
        LifeStore& s = startFresh();
        // The board's bounds follow the case, so the birth-at-zero check sees a finite or an
        // infinite canvas.
        s.changeEngine([&](LifeEngine& e) { e.configureBorders(c.finite, 50, 50); });
        s.openRules();
        s.setLow(c.low);
        s.setHigh(c.high);
        s.setBirth(c.birth);
        const LifeEngine before = s.engine;
        s.applyRules();
        if (c.applies) {
            EXPECT_FALSE(s.sheet);
            EXPECT_EQ(s.engine.survivalMin, numberOf(c.low));
            EXPECT_EQ(s.engine.birthCount, numberOf(c.birth));
            EXPECT_EQ(s.error, "");
        } else {
            // A rejected rule keeps the sheet open, leaves the board as it was and shows one
            // shared error.
            EXPECT_EQ(sheetName(s.sheet), "rules");
            EXPECT_EQ(s.engine, before);
            EXPECT_EQ(s.error,
                      "Use counts 0–8 with minimum ≤ maximum. Birth at 0 needs a finite canvas.");
        }
    }
}

// Sizes must be whole numbers from 5 to 512. A leading plus or zero is accepted, while a fraction
// or an empty field is rejected.
TEST_F(StoreTest, BordersAreFiveToFiveHundredTwelve) {
    struct Case {
        const char* width;
        const char* height;
        bool applies;
    };
    const Case cases[] = {{"512", "5", true},    {"5", "512", true},      {"513", "100", false},
                          {"4", "100", false},   {"100.0", "100", false}, {"100", "", false},
                          {"+100", "0100", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " × " + c.height);
        LifeStore& s = startFresh();
        host.hasBoard = true;
        // The view's fit requests persist on the host across cases, so they are cleared before
        // each one.
        host.view.fits.clear();
        s.openBorders();
        // Opening the dialog fills the fields with the fresh board's size, 160 by 100.
        EXPECT_EQ(s.width, "160");
        EXPECT_EQ(s.height, "100");
        s.setWidth(c.width);
        s.setHeight(c.height);
        s.applyBorders();
        EXPECT_EQ(s.sheet.has_value(), !c.applies);
        EXPECT_EQ(s.engine.borders, c.applies);
        EXPECT_EQ(s.error, c.applies ? "" : "Width and height must be 5–512.");
        using Fits = std::vector<std::pair<bool, bool>>;
        // Only an applied size asks the view to fit, exactly once.
        const Fits fitted = c.applies ? Fits{{true, false}} : Fits();
        EXPECT_EQ(host.view.fits, fitted);
    }
}

// An infinite canvas is refused while the birth count is 0. Once the count is 3 it is applied,
// ignores the size fields and keeps the old column count.
TEST_F(StoreTest, InfiniteNeedsABirthCount) {
    LifeStore& s = start();
    s.changeEngine([](LifeEngine& e) {
        e.configureBorders(true, 30, 20);
        e.configureRules(2, 3, 0);
    });
    s.openBorders();
    s.applyInfinite();
    EXPECT_EQ(s.error, "Reset birth count above zero before choosing Infinite.");
    EXPECT_TRUE(s.engine.borders);
    EXPECT_EQ(sheetName(s.sheet), "borders");

    s.changeEngine([](LifeEngine& e) { e.configureRules(2, 3, 3); });
    s.setWidth("7");
    s.applyInfinite();
    EXPECT_FALSE(s.engine.borders);
    EXPECT_EQ(s.engine.cols, 30) << "the size fields are ignored";
    EXPECT_FALSE(s.sheet);
}

// Opening a dialog keeps the run going, but applying it pauses the run with the usual message.
TEST_F(StoreTest, ApplyingWhileRunningPauses) {
    LifeStore& s = start();
    s.toggle();
    s.openRules();
    EXPECT_TRUE(s.running) << "opening a dialog does not pause";
    s.applyRules();
    EXPECT_FALSE(s.running);
    EXPECT_EQ(s.message, "Paused.");
}

// Opening the rules clears an old error and fills the fields from the engine. Resetting fills them
// with 2, 3 and 3, but only the fields change. Dismissing the sheet leaves the engine at 1, 5 and
// 2.
TEST_F(StoreTest, ResetFieldsThenCancelChangesNoRule) {
    LifeStore& s = start();
    s.changeEngine([](LifeEngine& e) { e.configureRules(1, 5, 2); });
    s.setError("old");
    s.openRules();
    EXPECT_EQ(s.error, "");
    EXPECT_EQ(s.low + s.high + s.birth, "152");
    s.resetRuleFields();
    EXPECT_EQ(s.low + s.high + s.birth, "233");
    s.dismissSheet();
    EXPECT_FALSE(s.sheet);
    EXPECT_EQ(s.engine.survivalMin, 1);
    EXPECT_EQ(s.engine.birthCount, 2);
}
