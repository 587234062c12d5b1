// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RootView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>

#include "app/AppDelegate.h"
#include "app/LifeStore.h"
#include "canvas/LifeCanvas.h"
#include "ui/MainArea.h"
#include "ui/PopupView.h"
#include "ui/SidePanel.h"
#include "ui/ThemeColors.h"
#include "ui/ThemeStyle.h"
#include "ui/TourSpotlight.h"

namespace diveved::ui {

namespace {

// The side panel in a column that scrolls where the screen is too low for it.
QWidget* scrolling(SidePanel* side) {
    auto* scroll = new QScrollArea;
    scroll->setWidget(side);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedWidth(SidePanel::panelWidth);
    // A click on a control inside would otherwise give this column the keys.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->viewport()->setAutoFillBackground(false);
    side->setAutoFillBackground(false);
    return scroll;
}

}  // namespace

RootView::RootView(app::LifeStore& store, canvas::LifeCanvas& board, app::AppDelegate& delegate,
                   QWidget* parent)
    : QWidget(parent), store_(store), delegate_(delegate) {
    // One style everywhere, so that the theme's palette looks the same on every desktop.
    ThemeStyle::install();
    applyTheme();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    side_ = new SidePanel(store_, board, anchors_);
    main_ = new MainArea(store_, board, anchors_);
    row->addWidget(scrolling(side_));
    row->addWidget(main_, 1);
    spotlight_ = new TourSpotlight(store_, anchors_, this);
    popup_ = new PopupView(store_, anchors_, board, this);

    connect(&store_, &app::LifeStore::changed, this, &RootView::refresh);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { store_.persist(); });
    refresh();
}

void RootView::refresh() {
    applyTheme();
    side_->refresh();
    main_->refresh();
    spotlight_->refresh();
    popup_->refresh();
}

void RootView::applyTheme() {
    // Compared with what the application has rather than remembered: the window's
    // background is also set through the store's host, in an order we do not control.
    const QPalette wanted = widgetPalette(store_.palette, store_.theme == app::Theme::dark);
    if (auto* style = qobject_cast<ThemeStyle*>(QApplication::style()))
        style->setColors(ThemeStyle::colorsFor(store_.palette));
    if (QApplication::palette() == wanted) return;
    QApplication::setPalette(wanted);
    update();
}

void RootView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shownBefore_) return;
    shownBefore_ = true;
    delegate_.store = &store_;
    QTimer::singleShot(firstTourDelay, &store_, [store = &store_] { store->firstTour(); });
}

void RootView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    spotlight_->refresh();
    popup_->refresh();
}

void RootView::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), themeColor(store_.palette.background));
}

}  // namespace diveved::ui
