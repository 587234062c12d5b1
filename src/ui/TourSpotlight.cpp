// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TourSpotlight.h"

#include <QPainter>

#include "app/LifeStore.h"
#include "ui/ThemeColors.h"
#include "ui/TourAnchors.h"

namespace diveved::ui {

namespace {
// The outline sits 3 out from the control with a width of 3, so it spans 1.5 to 4.5 and covers the
// edge of the hole at 4.
constexpr double holeGrowth = 4;
constexpr double holeCorner = 9;
constexpr double outlineGrowth = 3;
constexpr double outlineCorner = 9;
constexpr double outlineWidth = 3;
}  // namespace

QPainterPath spotlightPath(const QRectF& window, const QList<QRectF>& controls) {
    // Holes of neighbouring controls can overlap; merged first, an overlap stays clear
    // instead of being dimmed again by the odd-even rule.
    QPainterPath holes;
    for (const QRectF& control : controls) {
        QPainterPath hole;
        hole.addRoundedRect(control.adjusted(-holeGrowth, -holeGrowth, holeGrowth, holeGrowth),
                            holeCorner, holeCorner);
        // Holes are united one at a time; an empty control list leaves `holes` empty, and then the
        // whole window is dimmed.
        holes = holes.united(hole);
    }
    QPainterPath path;
    // With the odd-even rule, points inside the window rectangle and also inside a hole are
    // covered twice, so they stay unfilled.
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(window);
    path.addPath(holes);
    return path;
}

TourSpotlight::TourSpotlight(const app::LifeStore& store, const TourAnchors& anchors,
                             QWidget* parent)
    : QWidget(parent), store_(store), anchors_(anchors) {
    // The layer lets pointer input through to the controls beneath, and it skips the system
    // background so the window stays visible under the dimming.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // The layer stays hidden until refresh finds a tour area in the store.
    hide();
}

void TourSpotlight::refresh() {
    const bool showing = store_.tourArea().has_value();
    if (showing) {
        // The layer is resized to the parent and raised on each refresh, so it still covers the
        // window after a resize or after siblings are added on top.
        setGeometry(parentWidget()->rect());
        raise();
        update();
    }
    setVisible(showing);
}

void TourSpotlight::paintEvent(QPaintEvent*) {
    const auto area = store_.tourArea();
    if (!area) return;
    // The rectangles are taken at paint time in this widget's coordinates, so they follow controls
    // that have moved.
    const QList<QRectF> controls = anchors_.rects(*area, this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(spotlightPath(QRectF(rect()), controls),
                     QColor::fromRgbF(0, 0, 0, dimOpacity));

    // Each control gets an outline in the theme's alive colour over the clear hole.
    painter.setPen(QPen(themeColor(store_.palette.alive), outlineWidth));
    painter.setBrush(Qt::NoBrush);
    for (const QRectF& control : controls) {
        painter.drawRoundedRect(
            control.adjusted(-outlineGrowth, -outlineGrowth, outlineGrowth, outlineGrowth),
            outlineCorner, outlineCorner);
    }
}

}  // namespace diveved::ui
