// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>

#include "UiTestSupport.h"
#include "app/AdvanceJob.h"
#include "canvas/BoardOverview.h"
#include "ui/PopulationGraph.h"
#include "ui/PopupView.h"

using namespace diveved::engine;
using namespace diveved::app;
using namespace diveved::ui;

using diveved::canvas::BoardOverview;
using diveved::canvas::CellBox;

namespace {

// Fixture over MainViewTest that makes the main window active, so shortcuts such as Ctrl+G and key
// clicks on the board reach it. It also provides helpers for menu items, the go-to dialog's field,
// a large random board and the board's overview.
class FarAdvanceTest : public MainViewTest {
protected:
    void SetUp() override {
        MainViewTest::SetUp();
        // The window gets a known size before anything on the board is measured, so the overview's
        // placement and click points are computed against that size.
        view->window.resize(1220, 800);
        QApplication::setActiveWindow(&view->window);
        // ASSERT in SetUp stops the test at once if the window never becomes active, because the
        // window's shortcuts only fire in an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view->window));
    }

    // Looks only at the direct actions of each menu-bar menu and needs an exact text match,
    // including any trailing ellipsis. It returns nullptr when nothing matches.
    QAction* menuItem(const QString& text) const {
        for (QAction* top : view->window.menuBar()->actions())
            for (QAction* action : top->menu()->actions())
                if (action->text() == text) return action;
        return nullptr;
    }

    // Returns the first QLineEdit inside the popup's panel, or null when the open popup has no
    // text field.
    QLineEdit* field() const { return view->root.popup()->panel()->findChild<QLineEdit*>(); }

    // A bounded 512 × 512 board filled by randomize(0.25) gives every generation real work, so an
    // advance to a far target is still running while the test inspects the controls.
    void fillLargeBoard() const {
        view->store.changeEngine([](LifeEngine& e) {
            e.configureBorders(true, 512, 512);
            e.randomize(0.25);
        });
    }

    const BoardOverview& overview() const { return view->board.overview(); }
};

// A target equal to the current generation (0) is refused with a message and the sheet stays open.
// A target of 30 runs to completion, closes the sheet and adds exactly one history entry.
TEST_F(FarAdvanceTest, GoToGenerationOpensWithCtrlGAndRefusesBadTargets) {
    const QAction* item = menuItem(QString::fromUtf8("Go to Generation…"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+G"));
    view->board.setFocus();
    QTest::keyClick(&view->board, Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(view->store.sheet, Sheet::goTo);
    ASSERT_TRUE(field());
    EXPECT_TRUE(view->showsLabel("The board is at generation 0."));
    QTest::keyClicks(field(), "0");
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_TRUE(view->showsLabel("Choose a generation after 0."));
    // Selecting the old text first makes "30" replace the "0" rather than append to it, which
    // would give "030".
    field()->selectAll();
    QTest::keyClicks(field(), "30");
    QTest::keyClick(field(), Qt::Key_Return);
    // The advance runs asynchronously: store.advance() stays non-null while a job is in flight, so
    // the test waits for it to clear before checking the result.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->store.advance(); }));
    EXPECT_FALSE(view->store.sheet);
    EXPECT_EQ(view->store.engine.generation, 30);
    EXPECT_EQ(view->store.engine.history.size(), 1u);
}

TEST_F(FarAdvanceTest, LongAdvanceShowsProgressHoldsTheBoardAndEscCancels) {
    fillLargeBoard();
    // A copy of the engine as it was before the advance; neither the click nor the cancelled
    // advance may change it.
    const LifeEngine before = view->store.engine;
    view->store.openGoTo();
    // A target of 10^12 generations cannot finish within the test, so the job is certainly still
    // running when the controls are checked and when Escape arrives.
    view->store.setTarget("1000000000000");
    view->store.applyGoTo();
    ASSERT_TRUE(view->store.boardBusy());
    auto* bar = view->root.findChild<QProgressBar*>();
    ASSERT_TRUE(bar);
    // Waits until the bar is both visible and holding a non-negative value, not just until it
    // exists.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->isVisible() && bar->value() >= 0; }));
    // reached() > 0 shows that the job has computed generations, not merely been queued.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->store.advance()->reached() > 0; }));
    // While the board is busy, the editing and history commands are disabled in both the toolbar
    // and the menus, while view commands such as Fit Live Cells stay enabled.
    EXPECT_FALSE(view->button("Step")->isEnabled());
    EXPECT_FALSE(view->button("Clear")->isEnabled());
    EXPECT_FALSE(menuItem("Step")->isEnabled());
    EXPECT_FALSE(menuItem("Undo")->isEnabled());
    EXPECT_TRUE(menuItem("Fit Live Cells")->isEnabled()) << "the view still moves";
    // A drag on the board pans instead of painting.
    QTest::mouseClick(&view->board, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(view->store.engine, before);

    // Escape on the board cancels the job. The engine must equal the saved copy, the bar must hide
    // and the disabled controls must come back.
    QTest::keyClick(&view->board, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->store.advance(); }));
    EXPECT_EQ(view->store.engine, before);
    EXPECT_EQ(view->store.message, "Cancelled the advance. The board is unchanged.");
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(view->button("Step")->isEnabled());
    EXPECT_TRUE(menuItem("Step")->isEnabled());
}

TEST_F(FarAdvanceTest, StepSizeControlSetsTheSizeAndTheChartNamesIt) {
    // Takes any combo box as a fallback, then prefers the one whose accessible name is "Step
    // size". If none carries that name, the fallback stays.
    auto* sizes = view->root.findChild<QComboBox*>(QString(), Qt::FindChildrenRecursively);
    for (auto* combo : view->root.findChildren<QComboBox*>())
        if (combo->accessibleName() == "Step size") sizes = combo;
    ASSERT_TRUE(sizes);
    // There are 31 entries. Index 0 is a step of 1 and index 10 is a step of 1,024 = 2^10.
    ASSERT_EQ(sizes->count(), 31);
    EXPECT_EQ(sizes->itemText(10), QString::fromUtf8("× 1,024"));
    // Emitting activated directly stands in for a user's choice, since setCurrentIndex alone does
    // not emit activated.
    sizes->activated(10);
    EXPECT_EQ(view->store.stepSize(), 1024);
    auto* chart = view->root.findChild<PopulationGraph*>();
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->toolTip().contains("Each step advances 1,024 generations"));
    // Step advances by the chosen step size through the same asynchronous job, hence the wait
    // before checking generation 1,024.
    view->click("Step");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->store.advance(); }));
    EXPECT_EQ(view->store.engine.generation, 1024);
    EXPECT_EQ(view->store.message, "Advanced 1,024 generations.");
    // Setting the size on the store must flow back to the widgets: the combo returns to index 0
    // and the chart's tooltip returns to the plain help text for a step of 1.
    view->store.setStepSize(1);
    EXPECT_EQ(sizes->currentIndex(), 0);
    EXPECT_EQ(chart->toolTip(), populationHelp(1));
    EXPECT_FALSE(chart->toolTip().contains("Each step"));
}

// The overview appears only while some live cell lies outside the visible region. It sits in the
// board's bottom-right corner, and a click on it moves the view to the clicked cells.
TEST_F(FarAdvanceTest, OverviewShowsCellsBeyondTheViewAndMovesItThere) {
    ASSERT_FALSE(overview().isVisible()) << "the pulsar fits in the view";
    const Cell far{3000, 1500};
    // A single cell at (3000, 1500) lies well outside the initial view, so the overview must
    // appear.
    view->store.changeEngine([&](LifeEngine& e) { e.set(far.x, far.y, true); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return overview().isVisible(); }));
    const QRect placed = overview().geometry();
    // QRect::right() is left + width − 1, so the −1 makes the overview end exactly inset pixels
    // from the board's right edge; the same holds for the bottom edge.
    EXPECT_EQ(placed.right(), view->board.width() - BoardOverview::inset - 1);
    EXPECT_EQ(placed.bottom(), view->board.height() - BoardOverview::inset - 1);

    // Where the far cell is drawn: the area fills the overview's padded inside, centred,
    // with square cells.
    const CellBox area = *overview().area();
    // Mirrors the overview's drawing. The inside is the widget rect shrunk by 6 px per side, and
    // the scale is the smaller of the two fit ratios, so cells stay square. For example, a 100 ×
    // 50 inside and a 200 × 50-cell area give scale = min(0.5, 1) = 0.5.
    const QRectF inside = QRectF(overview().rect()).adjusted(6, 6, -6, -6);
    const double spanX = double(area.maxX - area.minX + 1);
    const double spanY = double(area.maxY - area.minY + 1);
    const double scale = std::min(inside.width() / spanX, inside.height() / spanY);
    // The cell's centre (x + 0.5), measured from the middle of the area, is multiplied by the
    // scale and added to the inside's centre.
    const QPointF drawn(inside.center().x() + (far.x + 0.5 - area.minX - spanX / 2) * scale,
                        inside.center().y() + (far.y + 0.5 - area.minY - spanY / 2) * scale);
    // overview() returns a const reference, while QTest::mouseClick needs a mutable widget.
    QTest::mouseClick(const_cast<BoardOverview*>(&overview()), Qt::LeftButton, {}, drawn.toPoint());
    const CellRegion shown = view->board.visibleRegion();
    EXPECT_TRUE(far.x >= shown.x && far.x < shown.x + shown.width) << shown.x << " " << shown.width;
    EXPECT_TRUE(far.y >= shown.y && far.y < shown.y + shown.height)
        << shown.y << " " << shown.height;
    // After the move, the pulsar is outside the view, so the overview must stay visible.
    EXPECT_TRUE(overview().isVisible()) << "the pulsar is out of view now";

    // Once the far cell is removed and the view is refitted, every live cell is in view again and
    // the overview hides.
    view->store.changeEngine([&](LifeEngine& e) { e.set(far.x, far.y, false); });
    view->board.fit(true, false);
    EXPECT_FALSE(overview().isVisible());
}

}  // namespace
