// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-width column on the left of the main window: the pattern library, the
// theme and help, random fill, the rules and the canvas files. Every control reads
// the store on refresh() and acts through a store command.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "app/Palette.h"
#include "storage/UserPattern.h"

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace diveved::app {
class LifeStore;
}

namespace diveved::ui {

class TourAnchors;
class PatternRow;
class RoundedBox;

class SidePanel : public QWidget {
public:
    static constexpr int panelWidth = 252;

    // `store` and `board` must outlive the panel; the panel marks its controls in
    // `anchors` and leaves the keys to `board`.
    SidePanel(app::LifeStore& store, QWidget& board, TourAnchors& anchors,
              QWidget* parent = nullptr);

    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildTitle();
    QWidget* buildPatternList(TourAnchors& anchors);
    QWidget* buildRandomFill(TourAnchors& anchors);
    QWidget* buildRules(TourAnchors& anchors);
    QWidget* buildCanvasFiles(TourAnchors& anchors);
    void rebuildUserRows();
    void refreshIcons();

    app::LifeStore& store_;
    QWidget& board_;
    QVBoxLayout* patternRows_ = nullptr;
    std::vector<PatternRow*> builtInRows_;
    std::vector<PatternRow*> userRows_;
    std::vector<storage::UserPattern> shownUserPatterns_;  // what userRows_ were built from
    QPushButton* savePattern_ = nullptr;
    std::vector<QWidget*> boardControls_;  // off while an advance holds the board
    QComboBox* theme_ = nullptr;
    QLabel* density_ = nullptr;
    QToolButton* fewer_ = nullptr;
    QToolButton* more_ = nullptr;
    QPushButton* generate_ = nullptr;
    RoundedBox* randomBox_ = nullptr;
    QLabel* rules_ = nullptr;
    std::optional<app::Theme> iconsTheme_;  // the theme the symbol icons were drawn for
};

}  // namespace diveved::ui
