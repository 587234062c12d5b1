// SPDX-License-Identifier: GPL-3.0-or-later
// The navigator in the board's corner: the whole live region scaled down, with the
// rectangle the board view shows. A click or drag in it centres the view there. It is
// shown only while live cells lie beyond the view. Owned by the board view, whose
// viewport it reads and moves; the map is rebuilt only when the board's storage
// changes, and at a slower pace once building it takes a while, so a running board of
// a million cells costs little.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "canvas/OverviewMap.h"

namespace diveved::app {
class LifeStore;
}

namespace diveved::canvas {

class BoardOverview : public QWidget {
    Q_OBJECT

public:
    static constexpr int largest = 180;  // the longer edge, in points
    static constexpr int inset = 12;     // from the board view's corner

    // `store` and `viewport` must outlive the overview; `centre` moves the view so that
    // the given board point (in cells) is in the middle.
    BoardOverview(const app::LifeStore& store, const Viewport& viewport,
                  std::function<void(QPointF)> centre, QWidget* parent);

    // Re-reads the board and the viewport: rebuilds the map when due, and shows, hides
    // and places the overview in its parent's bottom-right corner.
    void sync();

    // The cells the overview spans: the live bounds and the visible region together.
    std::optional<CellBox> area() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void rebuild();
    QRectF boxRect(const CellBox& box, const CellBox& area) const;
    void centreAt(QPointF point);

    const app::LifeStore& store_;
    const Viewport& viewport_;
    std::function<void(QPointF)> centre_;
    OverviewMap map_;
    engine::BitGrid mappedCells_;  // the storage the map was built from
    engine::CellSet mappedOutside_;
    QElapsedTimer sinceRebuild_;
    qint64 rebuildCost_ = 0;           // milliseconds the last map took
    QTimer pendingRebuild_;            // a rebuild held back to keep the pace
    std::optional<CellBox> dragArea_;  // the area fixed for the drag in progress
};

}  // namespace diveved::canvas
