// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "TestApplication.h"
#include "app/LifeStore.h"
#include "ui/LifeApp.h"
#include "ui/MainWindow.h"
#include "ui/SidePanel.h"

using namespace diveved::engine;
using namespace diveved::storage;
using namespace diveved::app;
using namespace diveved::canvas;
using namespace diveved::ui;

namespace {

// Returns the first child button whose text matches exactly. When none does, it records a
// non-fatal failure and returns nullptr, so each caller asserts before using the result.
QAbstractButton* button(QWidget& within, const QString& text) {
    for (auto* candidate : within.findChildren<QAbstractButton*>())
        if (candidate->text() == text) return candidate;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

// On a laptop screen of 1366 × 768, smaller than the window's usual minimum, the window
// fits the screen and every control can be reached.
TEST(SmallScreenTest, TheWindowFitsAndEveryControlCanBeReached) {
    QTemporaryDir session;
    QTemporaryDir library;
    // Both folders are set in the environment before LifeApp is built below, so the app starts
    // from empty temporary folders.
    qputenv("LIFE_SESSION_DIR", session.path().toUtf8());
    qputenv("LIFE_DATA_DIR", library.path().toUtf8());
    QFile preferences(library.filePath("preferences.json"));
    ASSERT_TRUE(preferences.open(QIODevice::WriteOnly));
    // Marking the tour as seen keeps it from opening over the controls being checked.
    preferences.write(R"({"theme":"Dark","tour_seen":true})");
    preferences.close();

    LifeApp app;
    MainWindow& window = app.window();
    app.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    // The size comes from the test application built in main. Asserting it keeps the test from
    // passing on a larger screen, where everything would fit anyway.
    ASSERT_EQ(screen.size(), QSize(1366, 768));
    EXPECT_LE(window.minimumHeight(), screen.height());
    EXPECT_TRUE(screen.contains(window.frameGeometry())) << "the window opens within the screen";

    // Maps the widget's top-left corner to global coordinates and requires its whole rectangle
    // inside the available area, so a control cut off at an edge fails.
    const auto onScreen = [&](const QWidget* widget) {
        return screen.contains(QRect(widget->mapToGlobal(QPoint()), widget->size()));
    };
    for (const char* text : {"Start", "Step", "Wrap edges", "Fit"}) {
        SCOPED_TRACE(text);
        QAbstractButton* control = button(window, text);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(onScreen(control));
    }
    EXPECT_TRUE(onScreen(window.findChild<QSlider*>()));
    const QLabel* status = nullptr;
    // The status line is found by its text matching the store's current message; the last matching
    // label is kept.
    for (const auto* label : window.findChildren<QLabel*>())
        if (label->text() == app.store().message) status = label;
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(onScreen(status)) << "the status line";

    // The side panel scrolls to its last controls.
    QAbstractButton* exportButton = button(window, "Export");
    ASSERT_NE(exportButton, nullptr);
    const SidePanel* side = nullptr;  // not a Q_OBJECT: findChild() cannot tell it apart
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if (const auto* panel = dynamic_cast<const SidePanel*>(widget)) side = panel;
    ASSERT_NE(side, nullptr);
    // QScrollArea holds its widget inside a viewport widget, so the scrolling area is the panel's
    // grandparent, not its parent.
    auto* scroll = qobject_cast<QScrollArea*>(side->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr) << "the side panel lies in a scrolling area";
    // Scrolls the panel until the button lies in the viewport; only then must the button be on
    // screen.
    scroll->ensureWidgetVisible(exportButton);
    EXPECT_TRUE(onScreen(exportButton));
    window.hide();
}

}  // namespace

int main(int argc, char** argv) {
    // Builds the application with the 1366 × 768 screen that the test asserts, before Google Test
    // starts.
    testApplication({1366, 768});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
