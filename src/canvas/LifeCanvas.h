// SPDX-License-Identifier: GPL-3.0-or-later
// The board view: draws the store's board and turns pointer, wheel, pinch and key
// input into store commands. It holds only its viewport and the state of the press in
// progress; the board itself always lives in the store. Created by the main window,
// which also hands it to the store's host as the store's board view.
#pragma once

#include <QPointF>
#include <QWidget>
#include <optional>

#include "app/LifeHost.h"
#include "canvas/Viewport.h"
#include "engine/CellEdit.h"

namespace diveved::app {
class LifeStore;
}

namespace diveved::canvas {

class BoardOverview;

class LifeCanvas : public QWidget, public app::BoardView {
    Q_OBJECT

public:
    // `store` must outlive the canvas.
    explicit LifeCanvas(app::LifeStore& store, QWidget* parent = nullptr);

    // What the store asks of its board view.
    void redraw() override { update(); }
    engine::Cell pointerCell() const override { return pointer_; }
    engine::CellRegion visibleRegion() const override;
    void fit(bool living, bool defaultZoom = false) override;
    void focus() override;

    // Commands of the keys and the zoom buttons.
    void zoom(double factor, std::optional<QPointF> at = std::nullopt);
    // Moves the board's cursor, optionally extending the selection, and keeps it in view.
    void navigate(int64_t dx, int64_t dy, bool select);
    // Edits the selected cells, or the cursor cell when none is selected.
    void editSelected(engine::CellEdit change);
    // Moves the view so that `cells` (a board point, in cells) is in its middle.
    void centreOn(QPointF cells);

    const Viewport& viewport() const { return viewport_; }
    const BoardOverview& overview() const { return *overview_; }
    bool keyboardCursor() const { return keyboardCursor_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Repaints after the viewport moved, and lets the overview follow.
    void viewChanged();
    void updateZoom();
    void updatePointer(QPointF point);
    void paint(QPointF point);
    void select(QPointF point);
    bool handleNamedKey(QKeyEvent* event);
    bool handleCharacterKey(QKeyEvent* event);
    void placeAtCursor();

    app::LifeStore& store_;
    Viewport viewport_;
    BoardOverview* overview_;                 // a child widget
    QPointF lastPoint_;                       // pointer position at the previous event of a press
    std::optional<engine::Cell> lastCell_;    // cell last painted or selected in this stroke
    std::optional<Qt::MouseButton> pressed_;  // the button of the press in progress
    bool panning_ = false;                    // this press moves the viewport
    bool selecting_ = false;                  // this press extends the selection
    bool placed_ = false;                     // this press placed a pending pattern
    bool keyboardCursor_ = true;              // the board's cursor cell is outlined
    engine::Cell pointer_{80, 50};            // last valid cell under the pointer
    bool cursorCentered_ = false;             // the first fit has moved the cursor to the centre
    bool initialized_ = false;                // the first usable size has been seen and fitted
};

}  // namespace diveved::canvas
