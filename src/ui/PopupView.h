// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of the dialog shown over the main window while the store's `sheet` names
// one: a panel in the theme's colours, 540 wide, placed clear of the tour's controls,
// over a dimmed window, that takes all input until a button closes it. Escape does not
// dismiss it; Return presses the dialog's marked button, if it has one. What a dialog
// shows is its own class (see `DialogContent`); every field and button is bound to the
// store, and the frame keeps no state of its own beyond which dialog it has built.
#pragma once

#include <QWidget>

#include "app/LifeStore.h"

class QFrame;
class QLabel;
class QVBoxLayout;

namespace diveved::ui {

class DialogContent;
class TourAnchors;

class PopupView : public QWidget {
public:
    static constexpr int panelWidth = 540;

    // Covers `parent` entirely; `store`, `anchors` and `board` must outlive the view.
    // The board gets the keys back whenever the dialog closes.
    PopupView(app::LifeStore& store, const TourAnchors& anchors, QWidget& board, QWidget* parent);

    // Shows, switches or hides the dialog to match the store.
    void refresh();

    // The dialog panel, for placing and for tests.
    QFrame* panel() const { return panel_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Replaces the dialog with the one the store's sheet names.
    void build();
    void placePanel();
    void applyTheme();

    app::LifeStore& store_;
    const TourAnchors& anchors_;
    QWidget& board_;
    QFrame* panel_ = nullptr;
    QVBoxLayout* frame_ = nullptr;  // the panel's stack: the dialog, then the error line
    QLabel* errorLine_ = nullptr;
    DialogContent* dialog_ = nullptr;        // owned by the panel; none for a sheet without one
    decltype(app::LifeStore::sheet) built_;  // the sheet whose dialog is built
};

}  // namespace diveved::ui
