// SPDX-License-Identifier: GPL-3.0-or-later
// The content of the main window: the side panel beside the main area with the board,
// the tour's spotlight over both, and the dialog over everything while one is open.
// It re-reads the store on every change, applies the theme to every widget, and keeps
// no state of its own. The store, the board view and the application delegate must
// outlive it.
#pragma once

#include <QString>
#include <QWidget>

#include "ui/TourAnchors.h"

namespace diveved::app {
class AppDelegate;
class LifeStore;
}  // namespace diveved::app
namespace diveved::canvas {
class LifeCanvas;
}

namespace diveved::ui {

class MainArea;
class PopupView;
class SidePanel;
class TourSpotlight;

class RootView : public QWidget {
public:
    static constexpr int firstTourDelay = 500;  // milliseconds after the first show

    RootView(app::LifeStore& store, canvas::LifeCanvas& board, app::AppDelegate& delegate,
             QWidget* parent = nullptr);

    const TourAnchors& anchors() const { return anchors_; }
    PopupView* popup() const { return popup_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void applyTheme();

    app::LifeStore& store_;
    app::AppDelegate& delegate_;
    TourAnchors anchors_;
    SidePanel* side_ = nullptr;
    MainArea* main_ = nullptr;
    TourSpotlight* spotlight_ = nullptr;
    PopupView* popup_ = nullptr;
    bool shownBefore_ = false;
};

}  // namespace diveved::ui
