// SPDX-License-Identifier: GPL-3.0-or-later
// What the main-view tests share: one QApplication for the process, and a window's
// content built the way the application builds it (a store, the board view and the
// main view), with a tour of two steps and empty session and library folders.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <cmath>
#include <memory>

#include "TestApplication.h"
#include "app/AppDelegate.h"
#include "app/LifeStore.h"
#include "canvas/LifeCanvas.h"
#include "ui/MainWindow.h"
#include "ui/QtHost.h"
#include "ui/RootView.h"

// Empties the session and library folders that the test runner points the store to.
// Refuses to run without them, so a test can never touch the user's own files.
inline void emptyTestFolders() {
    for (const char* variable : {"LIFE_SESSION_DIR", "LIFE_DATA_DIR"}) {
        const QString folder = qEnvironmentVariable(variable);
        ASSERT_FALSE(folder.isEmpty()) << variable << " must name a scratch folder";
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }
}

// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black on white),
// as accessibility guidelines define it.
inline double contrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `top`, with its opacity, painted over the opaque `bottom`.
inline QColor composite(const QColor& top, const QColor& bottom) {
    const double a = top.alphaF();
    const auto mixed = [a](double t, double b) { return static_cast<float>(t * a + b * (1 - a)); };
    return QColor::fromRgbF(mixed(top.redF(), bottom.redF()), mixed(top.greenF(), bottom.greenF()),
                            mixed(top.blueF(), bottom.blueF()));
}

inline constexpr char twoStepTour[] =
    R"([{"title":"History","area":"Undo","text":"Undo with {MOD}-Z."},)"
    R"({"title":"The board","area":"Canvas","text":"Draw here."}])";

// The window as the application builds it: the store with its Qt host, the main
// window with its board view, and the main view as the window's content.
struct MainView {
    explicit MainView(QByteArrayView tour = twoStepTour)
        : store(&host, diveved::storage::BundleInfo{}, tour),
          window(store, host),
          root(*new diveved::ui::RootView(store, window.canvas(), delegate)),
          board(window.canvas()) {
        window.setContentWidget(&root);
    }

    // The visible button with this text inside `within` (the whole view by default).
    QAbstractButton* button(const QString& text, QWidget* within = nullptr) const {
        for (auto* candidate : (within ? within : &root)->findChildren<QAbstractButton*>()) {
            if (candidate->text() == text && candidate->isVisibleTo(&root)) return candidate;
        }
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    bool showsLabel(const QString& text) const {
        for (auto* label : root.findChildren<QLabel*>()) {
            if (label->text() == text && label->isVisibleTo(&root)) return true;
        }
        return false;
    }

    void click(const QString& text, QWidget* within = nullptr) const {
        QAbstractButton* target = button(text, within);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton);
    }

    diveved::ui::QtHost host;
    diveved::app::LifeStore store;
    diveved::app::AppDelegate delegate;
    diveved::ui::MainWindow window;
    diveved::ui::RootView& root;  // owned by the window
    diveved::canvas::LifeCanvas& board;
};

class MainViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        testApplication();
        emptyTestFolders();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        view = std::make_unique<MainView>();
        // The tour offered at first start would cover the controls under test.
        view->store.preferences.tour_seen = true;
        view->window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view->window));
    }

    std::unique_ptr<MainView> view;
};
