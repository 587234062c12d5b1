// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QTimer>
#include <functional>

#include "UiTestSupport.h"
#include "ui/BoardFrame.h"
#include "ui/CapsuleButton.h"
#include "ui/PatternRow.h"
#include "ui/ThemeColors.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;
using namespace diveved::canvas;
using namespace diveved::ui;

namespace {

using RootViewTest = MainViewTest;

// When disable is null, the control must already be disabled on a fresh start; otherwise disable
// puts it in that state first.
struct EnabledCase {
    const char* control;
    std::function<void(LifeStore&)> disable;  // none: disabled on a fresh start
    std::function<void(LifeStore&)> enable;
};

void select(LifeStore& store) {
    store.changeEngine([](LifeEngine& e) { e.select(80, 50); });
}

// Each case rebuilds the view over emptied test folders, so history or saved state from an earlier
// case cannot make a control start enabled.
TEST_F(RootViewTest, ControlsAreEnabledOnlyWhenTheyCanAct) {
    const EnabledCase cases[] = {
        {"Back", nullptr, [](LifeStore& s) { s.step(); }},
        {"Undo", nullptr, [](LifeStore& s) { s.clear(); }},
        {"Redo", nullptr,
         [](LifeStore& s) {
             s.clear();
             s.undo();
         }},
        {"Reset Gen 0", [](LifeStore& s) { s.clear(); }, [](LifeStore& s) { s.step(); }},
        {"Unselect", nullptr, select},
        {"Save to Pattern Library", nullptr, select},
        {"Wrap edges", nullptr,
         [](LifeStore& s) {
             s.changeEngine([](LifeEngine& e) { e.configureBorders(true, 40, 40); });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // The old view is destroyed before its folders are emptied and a new view is built.
        view.reset();
        emptyTestFolders();
        view = std::make_unique<MainView>();
        view->window.show();
        if (c.disable) c.disable(view->store);
        QAbstractButton* control = view->button(c.control);
        ASSERT_NE(control, nullptr);
        EXPECT_FALSE(control->isEnabled());
        c.enable(view->store);
        EXPECT_TRUE(control->isEnabled());
    }
}

// The start board has 48 live cells. Clear empties it, Undo restores the 48 with a message, and
// Redo empties it again.
TEST_F(RootViewTest, HistoryButtonsAct) {
    view->click("Clear");
    EXPECT_EQ(view->store.engine.population(), 0);
    view->click("Undo");
    EXPECT_EQ(view->store.engine.population(), 48);
    EXPECT_EQ(view->store.message, "Undid the latest change.");
    view->click("Redo");
    EXPECT_EQ(view->store.engine.population(), 0);
}

// A fresh board shows "Infinite" and "Paused". A bounded 160 × 100 board with a 60 × 20 block
// shows its size and 1,200 live cells, grouped by locale.
TEST_F(RootViewTest, StatisticsFollowTheBoard) {
    EXPECT_TRUE(view->showsLabel("Infinite"));
    EXPECT_TRUE(view->showsLabel("Paused"));
    view->store.changeEngine([](LifeEngine& e) {
        e.configureBorders(true, 160, 100);
        e.clear();
        for (int64_t x = 0; x < 60; ++x)
            for (int64_t y = 0; y < 20; ++y) e.set(x, y, true);
    });
    EXPECT_TRUE(view->showsLabel("160 × 100"));
    EXPECT_TRUE(view->showsLabel("1,200")) << "live cells use the locale's digit grouping";
    view->click("Start");
    EXPECT_TRUE(view->showsLabel("Running"));
    EXPECT_NE(view->button("Stop"), nullptr);
    view->click("Stop");
    EXPECT_FALSE(view->store.running);
}

// The hint follows the tool and pan mode. H on the board turns pan on, which fills the Pan button
// with the live-cell colour, and the Pan button turns it off again.
TEST_F(RootViewTest, HintAndPanButtonFollowTheKeyboard) {
    auto* frame = view->board.findChild<BoardFrame*>();
    ASSERT_NE(frame, nullptr);
    auto* pan = static_cast<CapsuleButton*>(view->button("Pan"));
    const QColor mint = themeColor(view->store.palette.alive);
    EXPECT_EQ(frame->hint(), "Drag to paint · Scroll to zoom");
    EXPECT_EQ(pan->look().fill.alpha(), 0);

    view->click("Erase");
    EXPECT_EQ(toolName(view->store.tool), "Erase");
    EXPECT_EQ(frame->hint(), "Drag to erase · Scroll to zoom");

    view->board.setFocus();
    QTest::keyClick(&view->board, Qt::Key_H);
    EXPECT_TRUE(view->store.pan);
    EXPECT_EQ(frame->hint(), "Drag to explore");
    EXPECT_EQ(pan->look().fill, mint);

    view->click("Pan");
    EXPECT_FALSE(view->store.pan);
    EXPECT_EQ(frame->hint(), "Drag to erase · Scroll to zoom");
}

// The hint's fill is composited over the board background before measuring, and a ratio of at
// least 4.5 is required. Dark comes twice to check a return to a theme already used.
TEST_F(RootViewTest, HintIsReadableInEveryThemeFromTheStart) {
    auto* frame = view->board.findChild<BoardFrame*>();
    ASSERT_NE(frame, nullptr);
    for (const char* theme : {"Dark", "Light", "Sepia", "Dark"}) {
        SCOPED_TRACE(theme);
        view->store.setTheme(themeNamed(QString::fromLatin1(theme)));
        const BoardFrame::Look& look = frame->look();
        const QColor capsule = composite(look.hintFill, themeColor(view->store.palette.background));
        EXPECT_GE(contrastRatio(look.hintText, capsule), 4.5);
    }
}

// The pairs shown fit speed = 100 / value, with the label showing value / 100 seconds: 50 gives 2
// generations per second at 0.50 s, and the extremes give speeds 10 and 0.1.
TEST_F(RootViewTest, DurationSliderSetsTheSpeedAndRestartsARun) {
    auto* slider = view->root.findChild<QSlider*>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), 50) << "2 generations per second last 0.50 s";
    EXPECT_TRUE(view->showsLabel("0.50"));

    slider->setValue(slider->minimum());
    EXPECT_DOUBLE_EQ(view->store.engine.speed, 10);
    EXPECT_TRUE(view->showsLabel("0.10"));
    slider->setValue(slider->maximum());
    EXPECT_DOUBLE_EQ(view->store.engine.speed, 0.1);
    EXPECT_TRUE(view->showsLabel("10.00"));

    // The run is started first, so Home, which moves the slider to its minimum (speed 10), must
    // restart the run timer at 100 ms.
    view->store.toggle();
    QTest::keyClick(slider, Qt::Key_Home);
    ASSERT_NE(view->store.runTimer(), nullptr);
    EXPECT_EQ(view->store.runTimer()->interval(), 100);
}

// There is one row per built-in pattern. A row is marked current when its name matches the
// engine's, and clicking a row makes that pattern's rows pending.
TEST_F(RootViewTest, PatternRowsTintTheBoardsPatternAndPlaceOnClick) {
    const auto rows = view->root.findChildren<PatternRow*>();
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(patterns().size()));
    const auto current = [&] {
        QStringList names;
        for (auto* row : rows)
            if (row->current()) names << row->text();
        return names;
    };
    EXPECT_TRUE(current().isEmpty()) << "the start board is called Default";
    view->store.changeEngine([](LifeEngine& e) { e.name = "Glider"; });
    EXPECT_EQ(current(), QStringList{"Glider"});

    QTest::mouseClick(rows[0], Qt::LeftButton);
    ASSERT_TRUE(view->store.pending.has_value());
    EXPECT_EQ(*view->store.pending, patterns()[0].rows);
}

TEST_F(RootViewTest, ThemePickerRecoloursEveryWidget) {
    auto* picker = view->root.findChild<QComboBox*>();
    ASSERT_NE(picker, nullptr);
    const int light = picker->findText("Light");
    ASSERT_GE(light, 0);
    picker->setFocus();
    while (picker->currentIndex() > light) QTest::keyClick(picker, Qt::Key_Up);
    while (picker->currentIndex() < light) QTest::keyClick(picker, Qt::Key_Down);
    EXPECT_EQ(themeName(view->store.theme), "Light");
    // A theme change sets the application palette, so widgets that are not direct children of the
    // picker pick up the new colours too.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor("#FFFFFF"));
    QCoreApplication::processEvents();  // a palette change may reach the widgets as a posted event
    EXPECT_EQ(view->button("Clear")->palette().color(QPalette::ButtonText), QColor("#000000"));
    EXPECT_EQ(view->root.palette().color(QPalette::Window), QColor("#FFFFFF"));
}

}  // namespace
