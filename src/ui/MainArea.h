// SPDX-License-Identifier: GPL-3.0-or-later
// The right-hand part of the main window: the header with the board's name and the
// history buttons, the statistics, the population chart, the board itself, the tool
// and run controls and the status line. Every control reads the store on refresh()
// and acts through a store command or the board view.
#pragma once

#include <QWidget>
#include <optional>

#include "app/Palette.h"

class QCheckBox;
class QComboBox;
namespace diveved::ui {
class AdvanceProgress;
}
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;

namespace diveved::app {
class LifeStore;
}
namespace diveved::canvas {
class LifeCanvas;
}

namespace diveved::ui {

class TourAnchors;
class BoardFrame;
class CapsuleButton;
class PopulationGraph;
class RoundedBox;

class MainArea : public QWidget {
public:
    // Speeds are shown as the time one generation takes, in hundredths of a second.
    static constexpr int slowestDuration = 1000;
    static constexpr int fastestDuration = 10;

    // `store` and `board` must outlive the area; the board becomes its child.
    MainArea(app::LifeStore& store, canvas::LifeCanvas& board, TourAnchors& anchors,
             QWidget* parent = nullptr);

    void refresh();

private:
    QWidget* buildHeader(TourAnchors& anchors);
    QWidget* buildStatistics(TourAnchors& anchors);
    QWidget* buildTools(TourAnchors& anchors);
    QWidget* buildRun(TourAnchors& anchors);
    void setDuration(int hundredths);
    QWidget* buildStepSize();

    app::LifeStore& store_;
    canvas::LifeCanvas& board_;
    QLabel* name_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* redo_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* reset_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* chartSize_ = nullptr;
    QPushButton* step_ = nullptr;
    QComboBox* stepSize_ = nullptr;
    QLabel* generation_ = nullptr;
    QLabel* population_ = nullptr;
    QLabel* size_ = nullptr;
    RoundedBox* runDot_ = nullptr;
    QLabel* runState_ = nullptr;
    PopulationGraph* graph_ = nullptr;
    BoardFrame* frame_ = nullptr;
    QPushButton* paint_ = nullptr;
    QPushButton* erase_ = nullptr;
    CapsuleButton* pan_ = nullptr;
    QCheckBox* grid_ = nullptr;
    QPushButton* unselect_ = nullptr;
    QToolButton* zoomOut_ = nullptr;
    QToolButton* zoomIn_ = nullptr;
    QLabel* zoom_ = nullptr;
    CapsuleButton* start_ = nullptr;
    QLabel* duration_ = nullptr;
    QSlider* speed_ = nullptr;
    QCheckBox* wrap_ = nullptr;
    QLabel* status_ = nullptr;
    AdvanceProgress* progress_ = nullptr;
    std::optional<app::Theme> iconsTheme_;  // the theme the symbol icons were drawn for
    bool iconsRunning_ = false;
};

}  // namespace diveved::ui
