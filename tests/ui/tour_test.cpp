// SPDX-License-Identifier: GPL-3.0-or-later
#include "../app/FakeTranslation.h"
#include "UiTestSupport.h"
#include "ui/PatternRow.h"
#include "ui/PopupView.h"
#include "ui/TourSpotlight.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;
using namespace diveved::canvas;
using namespace diveved::ui;

namespace {

using TourTest = MainViewTest;

TEST_F(TourTest, CaptionAndButtonsFollowTheSteps) {
    // The window is made active so that focus can move, which the closing check on the board's
    // focus depends on.
    view->window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view->window));
    view->click("Help");
    ASSERT_EQ(sheetName(view->store.sheet), "tour");
    QWidget* dialog = view->root.popup()->panel();
    // The default tour has two steps; the counter shows the current step and the total.
    EXPECT_TRUE(view->showsLabel("GUIDED TOUR · 1 / 2"));
    EXPECT_TRUE(view->showsLabel("History"));
    // On the first step there is nothing to go back to.
    EXPECT_FALSE(view->button("Back", dialog)->isEnabled());

    QTest::keyClick(view->root.popup(), Qt::Key_Return);  // "Next" is the default
    EXPECT_TRUE(view->showsLabel("GUIDED TOUR · 2 / 2"));
    EXPECT_TRUE(view->button("Back", dialog)->isEnabled());
    // Back lowers the index to 0. Next then returns to the last step, whose forward button reads
    // Finish.
    view->click("Back", dialog);
    EXPECT_EQ(view->store.tourIndex, 0);
    view->click("Next", dialog);
    view->click("Finish", dialog);
    // Finishing both closes the sheet and records the tour as seen in the preferences.
    EXPECT_FALSE(view->store.sheet.has_value());
    EXPECT_TRUE(view->store.preferences.tour_seen);
    EXPECT_TRUE(view->board.hasFocus()) << "keys reach the board again";
}

TEST_F(TourTest, OneStepTourFinishesAtOnceAndNamesTheCommandKey) {
    // The default view is destroyed and the folders are emptied before a view is built with a
    // one-step tour given as JSON.
    view.reset();
    emptyTestFolders();
    view = std::make_unique<MainView>(
        R"([{"title":"Only","area":"Fit","text":"Press {MOD}-Z, then {MOD}-Y."}])");
    view->window.show();
    // The tour is started directly, without going through Help.
    view->store.startTour();
    QWidget* dialog = view->root.popup()->panel();
    EXPECT_TRUE(view->showsLabel("GUIDED TOUR · 1 / 1"));
    EXPECT_FALSE(view->button("Back", dialog)->isEnabled());
    // The only step is also the last, so it offers Finish at once.
    EXPECT_NE(view->button("Finish", dialog), nullptr);
    bool named = false;
    for (auto* label : dialog->findChildren<QLabel*>())
        named |= label->text().contains("Press Ctrl-Z, then Ctrl-Y.");
    EXPECT_TRUE(named);
}

// The tour and the catalogue are data, not code, and still reach the user translated;
// the command key is named after the translation has placed it.
TEST_F(TourTest, TourTextsAndPatternNamesAreShownTranslated) {
    view.reset();
    emptyTestFolders();
    // Each entry maps a context and a source text to its translation; the object stays alive to
    // the end of the test.
    const FakeTranslation german({{{"Tour", "Only"}, "Einzig"},
                                  {{"Tour", "Press {MOD}-Z."}, "Drücke {MOD}-Z."},
                                  {{"Catalogue", "Glider"}, "Gleiter"}});
    // Both the title and the text are looked up in the Tour context. The German text still holds
    // {MOD}, which is replaced only after translating.
    view = std::make_unique<MainView>(R"([{"title":"Only","area":"Fit","text":"Press {MOD}-Z."}])");
    view->window.show();
    view->store.startTour();
    EXPECT_TRUE(view->showsLabel("Einzig"));
    QWidget* dialog = view->root.popup()->panel();
    bool named = false;
    for (auto* label : dialog->findChildren<QLabel*>())
        named |= label->text().contains("Drücke Ctrl-Z.");
    EXPECT_TRUE(named);
    bool listed = false;
    for (auto* row : view->window.findChildren<PatternRow*>())
        listed |= row->text() == "Gleiter" && row->pattern().name == "Glider";
    EXPECT_TRUE(listed);
    view.reset();  // built under the translation, so gone before it
}

TEST_F(TourTest, TourIsOfferedOnceShortlyAfterTheFirstShow) {
    view.reset();
    emptyTestFolders();
    // A fresh view and fresh folders mean the tour has not been seen yet.
    view = std::make_unique<MainView>();
    // The simulation is started so the test can check that offering the tour stops it.
    view->store.toggle();
    view->window.show();
    EXPECT_EQ(view->delegate.store, &view->store);
    EXPECT_FALSE(view->store.sheet.has_value()) << "not before half a second";
    // The tour opens on a timer; waiting up to three seconds leaves room for the half-second
    // delay.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheetName(view->store.sheet) == "tour"; }, 3000));
    EXPECT_FALSE(view->store.running);
    view->click("Skip", view->root.popup()->panel());
    EXPECT_TRUE(view->store.preferences.tour_seen);
}

TEST_F(TourTest, SpotlightLeavesEveryControlOfTheAreaInTheLight) {
    view->click("Help");
    auto* spotlight = view->root.findChild<TourSpotlight*>();
    ASSERT_NE(spotlight, nullptr);
    ASSERT_TRUE(spotlight->isVisible());
    // The spotlight covers the whole root widget and dims everything except its holes.
    EXPECT_EQ(spotlight->geometry(), view->root.rect());

    // The spotlight is a sibling of the controls: map through the window.
    const auto inSpotlight = [&](const QWidget& widget, QPoint point) {
        return QPointF(spotlight->mapFrom(&view->window, widget.mapTo(&view->window, point)));
    };
    // These are the rectangles of the first step's area, in the spotlight's coordinates.
    const QList<QRectF> controls = view->root.anchors().rects(TourArea::undo, spotlight);
    ASSERT_EQ(controls.size(), 4) << "Back, Redo, Undo and Reset Gen 0";
    const QPainterPath dimmed = spotlightPath(QRectF(spotlight->rect()), controls);
    for (const QRectF& control : controls) {
        EXPECT_FALSE(dimmed.contains(control.center()));
        // A point 3 to the left of a control's edge still lies in its hole, which extends 4 beyond
        // the control.
        EXPECT_FALSE(dimmed.contains(control.topLeft() + QPointF(-3, control.height() / 2)))
            << "grown by 4";
    }
    // The board is outside the first step's area, so its centre is dimmed.
    EXPECT_TRUE(dimmed.contains(inSpotlight(view->board, view->board.rect().center())));

    view->click("Next", view->root.popup()->panel());
    // value(0) yields an empty rectangle if the list is empty, so the check fails instead of
    // reading past the end.
    const QRectF board = view->root.anchors().rects(TourArea::canvas, spotlight).value(0);
    EXPECT_EQ(board, QRectF(inSpotlight(view->board, QPoint()), view->board.size()));
    view->click("Finish", view->root.popup()->panel());
    EXPECT_FALSE(spotlight->isVisible());
}

// The path is the window with one hole per control, and odd-even fill is what cuts the holes out.
// The first control spans x 100 to 150, so its hole spans 96 to 154: 97 is clear and 95 is dimmed.
// The second hole spans 196 to 254, and the third, from the control at 254 to 274, spans 250 to
// 278. At x 252 the two overlap, and under odd-even fill a doubly covered point would be dimmed
// again, so the holes must be merged.
TEST(SpotlightPathTest, HolesAreRoundedAndGrown) {
    const QRectF window(0, 0, 400, 300);
    const QList<QRectF> controls{{100, 100, 50, 20}, {200, 100, 50, 20}, {254, 100, 20, 20}};
    const QPainterPath dimmed = spotlightPath(window, controls);
    EXPECT_EQ(dimmed.fillRule(), Qt::OddEvenFill);
    EXPECT_TRUE(dimmed.contains(QPointF(175, 110))) << "between the two holes";
    EXPECT_FALSE(dimmed.contains(QPointF(125, 110)));
    EXPECT_FALSE(dimmed.contains(QPointF(225, 110)));
    EXPECT_FALSE(dimmed.contains(QPointF(97, 110))) << "the hole reaches 4 beyond the control";
    EXPECT_TRUE(dimmed.contains(QPointF(95, 110)));
    EXPECT_TRUE(dimmed.contains(QPointF(96.5, 96.5))) << "the hole's corners are rounded";
    EXPECT_FALSE(dimmed.contains(QPointF(252, 110))) << "overlapping holes stay clear";
    // With no controls, the whole window is dimmed.
    EXPECT_TRUE(spotlightPath(window, {}).contains(QPointF(200, 150)));
}

}  // namespace
