// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "UiTestSupport.h"
#include "ui/PatternRow.h"
#include "ui/PopupView.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;
using namespace diveved::canvas;
using namespace diveved::ui;

namespace {

// Each test starts from the shown main window with an empty session folder and an empty library.
class DialogsTest : public MainViewTest {
protected:
    // The dialog is the popup's panel, and the popup's visibility tells whether a sheet is shown.
    QFrame* dialog() const { return view->root.popup()->panel(); }
    bool dialogShown() const { return view->root.popup()->isVisible(); }

    // Tests index the fields by position, so the order in which they are found is part of what the
    // tests check.
    QList<QLineEdit*> fields() const { return dialog()->findChildren<QLineEdit*>(); }

    // Selecting all and deleting first makes the typed text replace the preset value instead of
    // being added to it.
    void type(QLineEdit* field, const QString& text) const {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    // Searching only inside the panel keeps a button with the same text elsewhere in the main view
    // from being clicked.
    void clickInDialog(const QString& text) const { view->click(text, dialog()); }

    // This is the library folder the test runner points the store to, which SetUp has emptied.
    QString library() const { return qEnvironmentVariable("LIFE_DATA_DIR"); }
};

// The minimum and maximum survival counts, the birth count, and whether Apply must accept them and
// close the dialog.
struct RulesCase {
    const char* low;
    const char* high;
    const char* birth;
    bool applies;
};

TEST_F(DialogsTest, RulesDialogAppliesOnlyValidCountsAndOnlyByItsButton) {
    // These are refused: a minimum above its maximum, a negative count, a leading space, and the
    // counts 0, 8 and 0. "+2" is accepted and read as 2, which matches std::stoi below.
    const RulesCase cases[] = {
        {"3", "2", "3", false}, {"-1", "3", "3", false}, {" 2", "3", "3", false},
        {"0", "8", "0", false}, {"+2", "3", "3", true},  {"1", "5", "2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.low) + "/" + c.high + "/" + c.birth);
        // Keeps a copy of the engine, to show that a refused Apply changes nothing.
        const LifeEngine before = view->store.engine;
        view->click("Edit Rules");
        ASSERT_TRUE(dialogShown());
        EXPECT_TRUE(view->showsLabel("Edit Rules"));
        ASSERT_EQ(fields().size(), 3);
        type(fields()[0], c.low);
        type(fields()[1], c.high);
        type(fields()[2], c.birth);
        // Return in the last field must not apply the counts; only the Apply button does.
        QTest::keyClick(fields()[2], Qt::Key_Return);
        EXPECT_TRUE(dialogShown()) << "Return is no shortcut for Apply";
        clickInDialog("Apply");
        // The dialog closes exactly when the counts are accepted.
        EXPECT_EQ(!dialogShown(), c.applies);
        if (c.applies) {
            EXPECT_EQ(view->store.engine.survivalMin, std::stoi(c.low));
            EXPECT_EQ(view->store.engine.survivalMax, std::stoi(c.high));
            EXPECT_EQ(view->store.engine.birthCount, std::stoi(c.birth));
            // The next case opens the dialog afresh, so the refusal checks below are skipped.
            continue;
        }
        EXPECT_TRUE(view->showsLabel(
            "Use counts 0–8 with minimum ≤ maximum. Birth at 0 needs a finite canvas."));
        EXPECT_EQ(view->store.engine.survivalMin, before.survivalMin);
        // Reset only refills the fields, for example the minimum becomes "2". Cancel follows, so
        // the engine keeps its earlier birth count.
        clickInDialog("Reset to Classic Conway");
        EXPECT_EQ(fields()[0]->text(), "2");
        clickInDialog("Cancel");
        EXPECT_FALSE(dialogShown());
        // Cancel must also clear the error that the refused Apply set in the store.
        EXPECT_EQ(view->store.error, "") << "the error goes with its dialog";
        EXPECT_EQ(view->store.engine.birthCount, before.birthCount);
    }
}

TEST_F(DialogsTest, BordersDialogResizesOrFreesTheBoard) {
    view->click("Specify Chart Size");
    ASSERT_EQ(fields().size(), 2);
    // The dialog opens with the current board size of 160 × 100. A width of 513 is refused, and
    // 512 × 5 is accepted and then shown as a label.
    EXPECT_EQ(fields()[0]->text(), "160");
    EXPECT_EQ(fields()[1]->text(), "100");
    type(fields()[0], "513");
    clickInDialog("Apply");
    EXPECT_TRUE(view->showsLabel("Width and height must be 5–512."));
    type(fields()[0], "512");
    type(fields()[1], "5");
    QTest::keyClick(fields()[1], Qt::Key_Return);
    EXPECT_TRUE(dialogShown());
    clickInDialog("Apply");
    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(view->showsLabel("512 × 5"));

    // A birth count of 0 makes the Infinite choice refused, so the board keeps its borders.
    view->store.changeEngine([](LifeEngine& e) { e.configureRules(2, 3, 0); });
    view->click("Specify Chart Size");
    EXPECT_FALSE(view->showsLabel("Width and height must be 5–512."))
        << "opening clears the old error";
    clickInDialog("Infinite");
    EXPECT_TRUE(view->showsLabel("Reset birth count above zero before choosing Infinite."));
    EXPECT_TRUE(view->store.engine.borders);
}

TEST_F(DialogsTest, EscapeDoesNotDismissAndOnlyTheDefaultButtonTakesReturn) {
    // With nothing selected, the region export is disabled. Neither Escape nor Return closes this
    // sheet; only Close does.
    view->store.setSheet(Sheet::exportChoice);
    ASSERT_TRUE(dialogShown());
    EXPECT_FALSE(view->button("Export Selected Region", dialog())->isEnabled());
    QTest::keyClick(view->root.popup(), Qt::Key_Escape);
    QTest::keyClick(view->root.popup(), Qt::Key_Return);
    EXPECT_TRUE(dialogShown());
    clickInDialog("Close");
    EXPECT_FALSE(dialogShown());
}

TEST_F(DialogsTest, ReturnPressesEachDialogsMarkedButtonAndNoOther) {
    struct Case {
        Sheet sheet;
        const char* marked;  // none where Return must do nothing
    };
    const Case cases[] = {
        {Sheet::tour, "Next"},          {Sheet::save, "Save"},   {Sheet::pattern, "Save"},
        {Sheet::overwrite, nullptr},    {Sheet::load, nullptr},  {Sheet::close, "Save"},
        {Sheet::replace, "Save"},       {Sheet::rules, nullptr}, {Sheet::borders, nullptr},
        {Sheet::exportChoice, nullptr}, {Sheet::error, nullptr},
    };
    // A recorder is connected to every push button before Return is pressed on the popup. Only the
    // marked default button may fire, and where there is none, the sheet must still be showing.
    for (const Case& c : cases) {
        SCOPED_TRACE(sheetName(c.sheet).toStdString());
        view->store.setSheet(c.sheet);
        ASSERT_TRUE(dialogShown());
        QStringList pressed;
        for (auto* button : dialog()->findChildren<QPushButton*>()) {
            QObject::connect(button, &QPushButton::clicked,
                             [&pressed, text = button->text()] { pressed << text; });
        }
        QTest::keyClick(view->root.popup(), Qt::Key_Return);
        if (c.marked) {
            EXPECT_EQ(pressed, QStringList{c.marked});
        } else {
            EXPECT_EQ(pressed, QStringList{});
            EXPECT_EQ(view->store.sheet, c.sheet);
        }
        // Hiding the sheet lets each case start with no dialog open.
        view->store.setSheet(std::nullopt);
    }
}

TEST_F(DialogsTest, SaveOverwriteLoadAndReplaceEndToEnd) {
    view->click("Save Canvas");
    ASSERT_TRUE(view->showsLabel("Save Canvas"));
    ASSERT_EQ(fields().size(), 1);
    EXPECT_EQ(fields()[0]->text(), "Default");
    EXPECT_EQ(fields()[0]->placeholderText(), "Name");
    // Surrounding spaces are trimmed, so the file and the message both use "Spirals". Return saves
    // here because Save is the default button.
    type(fields()[0], "  Spirals ");
    QTest::keyClick(fields()[0], Qt::Key_Return);
    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(QFile::exists(library() + "/Spirals.life.json"));
    EXPECT_EQ(view->store.message, "Saved Spirals.");

    // Saving again offers to overwrite; a new canvas under a taken name is refused.
    view->click("Save Canvas");
    EXPECT_TRUE(view->showsLabel("Save changes to Spirals?"));
    // The name field starts filled in with the name that is already taken, so pressing Return at
    // once is refused.
    clickInDialog("Save as New Canvas");
    ASSERT_EQ(fields().size(), 1);
    QTest::keyClick(fields()[0], Qt::Key_Return);
    EXPECT_TRUE(view->showsLabel("That name exists. Choose another name or load it to overwrite."));
    clickInDialog("Cancel");
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(view->store.error, "");

    // Loading over unsaved changes asks first.
    view->click("Clear");
    view->click("Load Canvas");
    clickInDialog("Spirals");
    EXPECT_TRUE(view->showsLabel("Save your canvas changes?"));
    EXPECT_EQ(sheetName(view->store.sheet), "replace");
    clickInDialog("Discard");
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(view->store.engine.population(), 48);
    EXPECT_FALSE(view->store.dirty());
}

TEST_F(DialogsTest, LoadDialogWithoutCanvasesSaysSo) {
    view->click("Load Canvas");
    EXPECT_TRUE(view->showsLabel("No saved canvases yet."));
    clickInDialog("Cancel");
    EXPECT_FALSE(dialogShown());
}

TEST_F(DialogsTest, LoadListShowsItsScrollBarOnlyWhenItScrolls) {
    // The second pass writes Canvas 0 to Canvas 29 into the same library, so 30 canvases are
    // listed in all. With one canvas the scroll bar is hidden and the whole button fits; with
    // thirty the bar shows and is at least five buttons tall.
    for (const int count : {1, 30}) {
        SCOPED_TRACE(count);
        for (int i = 0; i < count; ++i) {
            QFile file(QStringLiteral("%1/Canvas %2.life.json").arg(library()).arg(i));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        view->click("Load Canvas");
        auto* list = dialog()->findChild<QScrollArea*>();
        ASSERT_NE(list, nullptr);
        QAbstractButton* first = view->button("Canvas 0", dialog());
        ASSERT_NE(first, nullptr);
        const QScrollBar* bar = list->verticalScrollBar();
        if (count == 1) {
            EXPECT_FALSE(bar->isVisible());
            EXPECT_GE(list->viewport()->height(), first->height()) << "the one canvas shows whole";
        } else {
            EXPECT_TRUE(bar->isVisible());
            EXPECT_GE(bar->height(), 5 * first->height()) << "the scroll bar has room to scroll";
        }
        // Closing the dialog lets the next pass open it again with the new list.
        clickInDialog("Cancel");
    }
}

TEST_F(DialogsTest, CloseQuestionCancelsDiscardsOrSavesFirst) {
    // Clearing leaves unsaved changes, so each close request asks first. Cancel keeps the callback
    // from running, and Discard runs it at once.
    view->click("Clear");
    bool closed = false;
    const auto close = [&] { view->store.requestClose([&] { closed = true; }); };

    close();
    EXPECT_TRUE(view->showsLabel("Your current canvas has unsaved changes."));
    clickInDialog("Cancel");
    EXPECT_FALSE(closed);
    EXPECT_FALSE(dialogShown());

    close();
    clickInDialog("Discard");
    EXPECT_TRUE(closed);

    // Resetting the flag lets the third round show that the save path also runs the callback, and
    // only after the save has finished.
    closed = false;
    close();
    QTest::keyClick(view->root.popup(), Qt::Key_Return);  // "Save" is the default
    ASSERT_EQ(sheetName(view->store.sheet), "save");
    type(fields()[0], "Empty");
    clickInDialog("Save");
    EXPECT_TRUE(closed) << "the close waits for the save and then goes ahead";
    EXPECT_TRUE(QFile::exists(library() + "/Empty.life.json"));
}

TEST_F(DialogsTest, SelectionSavedToThePatternLibraryJoinsTheList) {
    // The two selected cells are saved under the name "Pair", replacing the suggested "My
    // pattern", and the new row must come last in the pattern list.
    view->store.changeEngine([](LifeEngine& e) {
        e.select(80, 50);
        e.select(81, 50);
    });
    view->click("Save to Pattern Library");
    EXPECT_EQ(fields()[0]->text(), "My pattern");
    type(fields()[0], "Pair");
    clickInDialog("Save");
    EXPECT_FALSE(dialogShown());
    QStringList names;
    for (auto* row : view->root.findChildren<PatternRow*>()) names << row->text();
    EXPECT_EQ(names.back(), "Pair");
}

}  // namespace
