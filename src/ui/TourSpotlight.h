// SPDX-License-Identifier: GPL-3.0-or-later
// The guided tour's highlight, laid over the whole window while a tour step is shown:
// the window dimmed, with rounded holes around the controls of the step's area and an
// outline on each of them. It never takes pointer input, so clicks reach what is below.
#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QWidget>

namespace diveved::app {
class LifeStore;
}

namespace diveved::ui {

class TourAnchors;

// The dimmed region: the whole window minus a rounded hole around each control, grown
// by 4 points (filled with the odd-even rule; overlapping holes are merged).
QPainterPath spotlightPath(const QRectF& window, const QList<QRectF>& controls);

class TourSpotlight : public QWidget {
    Q_OBJECT

public:
    static constexpr double dimOpacity = 0.6;

    // `store` and `anchors` must outlive the spotlight.
    TourSpotlight(const app::LifeStore& store, const TourAnchors& anchors, QWidget* parent);

    // Shows or hides the layer to match the store; it repaints on every call while shown.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const app::LifeStore& store_;
    const TourAnchors& anchors_;
};

}  // namespace diveved::ui
