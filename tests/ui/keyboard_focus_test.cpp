// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QSlider>
#include <QTemporaryDir>
#include <functional>

#include "UiTestSupport.h"
#include "ui/BoardFrame.h"
#include "ui/LifeApp.h"
#include "ui/PatternRow.h"
#include "ui/PopupView.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;
using namespace diveved::canvas;
using namespace diveved::ui;

namespace {

// A key typed by the user: it goes to whichever widget has the keyboard focus, after
// the window's shortcuts have had their turn.
void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // A null widget lets QTest deliver the key to the application's focus widget, so each test
    // sees where keys really land rather than forcing them onto a chosen widget.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key(key), modifiers);
}

// Fixture that activates the main window and starts every test with the keyboard focus on the
// board.
class KeyboardFocusTest : public MainViewTest {
protected:
    void SetUp() override {
        MainViewTest::SetUp();
        QApplication::setActiveWindow(&view->window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view->window));
        view->board.setFocus();
    }

    QWidget* focus() const { return QApplication::focusWidget(); }
    LifeCanvas* board() const { return &view->board; }
    PopupView* popup() const { return view->root.popup(); }

    // Finds a pattern row by its label. An unknown name records a failure and returns null.
    PatternRow* row(const QString& name) const {
        for (auto* candidate : view->root.findChildren<PatternRow*>())
            if (candidate->text() == name) return candidate;
        ADD_FAILURE() << "no pattern row " << name.toStdString();
        return nullptr;
    }

    // Picks `name` in the theme box the way a pointer does: open the list, click it.
    void chooseTheme(const QString& name) const {
        // Takes the first combo box under the root as the theme picker.
        auto* picker = view->root.findChild<QComboBox*>();
        ASSERT_NE(picker, nullptr);
        QTest::mouseClick(picker, Qt::LeftButton);
        QAbstractItemView* list = picker->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        const QRect item = list->visualRect(picker->model()->index(picker->findText(name), 0));
        // The list ignores a release that comes too soon after it opened, unless the
        // pointer moved in between.
        QTest::mouseMove(list->viewport(), item.center());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }));
    }
};

// Uses a real LifeApp rather than the shared fixture. Preferences are written into the redirected
// library folder before the app is built.
TEST(StartUpFocusTest, TheBoardHasTheKeysOnceTheWindowIsShown) {
    testApplication();
    QTemporaryDir session;
    QTemporaryDir library;
    qputenv("LIFE_SESSION_DIR", session.path().toUtf8());
    qputenv("LIFE_DATA_DIR", library.path().toUtf8());
    QFile preferences(library.filePath("preferences.json"));
    ASSERT_TRUE(preferences.open(QIODevice::WriteOnly));
    preferences.write(R"({"theme":"Dark","tour_seen":true})");
    preferences.close();

    LifeApp app;
    app.show();
    QApplication::setActiveWindow(&app.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    // The board canvas holds the focus right after the window shows, with no click needed.
    EXPECT_EQ(QApplication::focusWidget(), &app.window().canvas());
    // Down changes only the cursor row, so one more than the starting row proves the key reached
    // the board.
    const int64_t row = app.store().engine.cursorY;
    type(Qt::Key_Down);
    EXPECT_EQ(app.store().engine.cursorY, row + 1) << "Down moves the board's cursor";
    app.window().hide();
}

// The frame draws its focus cue only after the keyboard brought the focus there. Tab moves off the
// board and Backtab returns, while a mouse click clears the cue again.
TEST_F(KeyboardFocusTest, TheBoardShowsTheFocusThatTabGaveIt) {
    auto* frame = board()->findChild<BoardFrame*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->focusShown()) << "a click or the start gives focus quietly";
    type(Qt::Key_Tab);
    ASSERT_NE(focus(), board());
    type(Qt::Key_Backtab);
    ASSERT_EQ(focus(), board());
    EXPECT_TRUE(frame->focusShown());
    QTest::mouseClick(board(), Qt::LeftButton, Qt::AltModifier);
    EXPECT_FALSE(frame->focusShown());
}

TEST_F(KeyboardFocusTest, ClickedControlsLeaveTheKeysWithTheBoard) {
    // Each case clicks a control, then types a key that the control would have used had it kept
    // the focus. The check proves the board received that key.
    struct Case {
        const char* name;
        std::function<void()> click;
        std::function<void()> check;  // a board key that the control would have taken
    };
    // The last three cases only check that the focus stayed on the board.
    const Case cases[] = {
        {"Step", [&] { view->click("Step"); },
         [&] {
             type(Qt::Key_Space);
             // Step has already moved to generation 1. Space must leave it at 1, which proves the
             // Step button did not keep the focus.
             EXPECT_EQ(view->store.engine.generation, 1) << "Space inverts, it does not step";
         }},
        {"a pattern row", [&] { QTest::mouseClick(row("Glider"), Qt::LeftButton); },
         [&] {
             ASSERT_TRUE(view->store.pending);
             type(Qt::Key_Escape);
             EXPECT_FALSE(view->store.pending) << "Escape cancels the pending pattern";
         }},
        {"the theme box", [&] { chooseTheme("Sepia"); },
         [&] {
             // Had the combo kept the focus, Down would have moved it past Sepia to another theme.
             type(Qt::Key_Down);
             EXPECT_EQ(themeName(view->store.theme), "Sepia");
         }},
        {"the duration slider",
         [&] {
             auto* slider = view->root.findChild<QSlider*>();
             QTest::mouseClick(slider, Qt::LeftButton, {},
                               QPoint(slider->width() - 2, slider->height() / 2));
         },
         [&] {
             const double speed = view->store.engine.speed;
             type(Qt::Key_Right);
             // Had the slider kept the focus, Right would have changed the speed.
             EXPECT_EQ(view->store.engine.speed, speed);
         }},
        {"Grid", [&] { view->click("Grid"); }, [] {}},
        {"Erase", [&] { view->click("Erase"); }, [] {}},
        {"Start", [&] { view->click("Start"); }, [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The focus is reset before each case so that one case's outcome cannot carry into the
        // next.
        board()->setFocus();
        c.click();
        EXPECT_EQ(focus(), board());
        c.check();
    }
}

// A control that holds the focus through Tab still hands it to the board after Space activates it,
// so the next key goes to the board.
TEST_F(KeyboardFocusTest, ControlsReachedByTabHandTheKeysBackOnceTheyAct) {
    QAbstractButton* step = view->button("Step");
    ASSERT_NE(step, nullptr);
    step->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Space);
    EXPECT_EQ(view->store.engine.generation, 1);
    EXPECT_EQ(focus(), board());

    // A button that disables itself by acting hands the keys to the board too.
    view->store.changeEngine([](LifeEngine& e) { e.select(3, 3); });
    QAbstractButton* unselect = view->button("Unselect");
    unselect->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Space);
    EXPECT_FALSE(view->store.engine.hasSelection());
    EXPECT_EQ(focus(), board());
}

// Opening a dialog focuses its first field. Cancel on the rules dialog and Skip on the tour both
// return the focus to the board.
TEST_F(KeyboardFocusTest, ClosingADialogGivesTheKeysToTheBoard) {
    QAbstractButton* rules = view->button("Edit Rules");
    ASSERT_NE(rules, nullptr);
    rules->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Space);
    ASSERT_EQ(sheetName(view->store.sheet), "rules");
    EXPECT_TRUE(qobject_cast<QLineEdit*>(focus())) << "the dialog's first field takes the keys";
    view->click("Cancel", popup()->panel());
    EXPECT_EQ(focus(), board());

    view->click("Help");
    ASSERT_EQ(sheetName(view->store.sheet), "tour");
    view->click("Skip", popup()->panel());
    EXPECT_EQ(focus(), board());
}

// While the rules dialog is open, neither Period nor Ctrl+O advances the board or replaces the
// dialog.
TEST_F(KeyboardFocusTest, KeysUnderADialogStayInTheDialog) {
    view->click("Edit Rules");
    view->click("Reset to Classic Conway", popup()->panel());
    type(Qt::Key_Period);
    type(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(view->store.engine.generation, 0);
    EXPECT_EQ(sheetName(view->store.sheet), "rules");
}

// A selection is made first so that "Save to Pattern Library" is enabled. Both save dialogs open
// with the name field focused and fully selected, so typing replaces the whole name.
TEST_F(KeyboardFocusTest, NamesInTheSaveDialogsAreSelectedForRetyping) {
    view->store.changeEngine([](LifeEngine& e) { e.select(3, 3); });
    for (const char* opener : {"Save Canvas", "Save to Pattern Library"}) {
        SCOPED_TRACE(opener);
        view->click(opener);
        auto* field = popup()->panel()->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        ASSERT_EQ(focus(), field);
        EXPECT_EQ(field->selectedText(), field->text());
        QTest::keyClicks(static_cast<QWidget*>(nullptr), "Mine");
        EXPECT_EQ(field->text(), "Mine");
        view->click("Cancel", popup()->panel());
    }
}

}  // namespace
