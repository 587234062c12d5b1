// SPDX-License-Identifier: GPL-3.0-or-later
// The small chart of live cells per generation, which MainArea holds between the
// statistics row and the board. It draws whatever series and palette it was last given
// (the engine's population series, at most 2,048 entries); the plot geometry is a pure
// function so it is tested without painting.
#pragma once

#include <QPolygonF>
#include <QSizeF>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "app/Palette.h"

class QPainter;

namespace diveved::ui {

// Keeps the stroke and the end dot inside the plot area.
inline constexpr double populationPlotInset = 3;

// The width, in pixels, of the columns in which a long series keeps only its extremes:
// two points to four pixels, as each point of the round-joined stroke costs about 7 µs.
inline constexpr double populationPlotColumn = 4;

// Entries spread evenly from the left edge to the right edge; the largest value sits at
// 1 / 1.12 of the usable height. An empty series plots as a single zero. A series with
// more entries than the area has room for keeps its first and last entry and, in each
// column of pixels, its lowest and highest: at most one point to two pixels.
QPolygonF populationPlot(const std::vector<int64_t>& values, QSizeF area);

// The chart's accessibility value: the current count and how many generations the
// series holds, in plain digits.
QString populationSummary(const std::vector<int64_t>& values);

// The chart's help tooltip, which names the step size when it is not 1: a point of the
// record is one step, however many generations it advanced.
QString populationHelp(int64_t stepSize);

// Paints the whole chart (background, title, curve and end dot) into a `size` area.
void paintPopulationGraph(QPainter& painter, QSize size, const std::vector<int64_t>& values,
                          const app::Palette& palette);

class PopulationGraph : public QWidget {
    Q_OBJECT

public:
    static constexpr int plotHeight = 44;

    explicit PopulationGraph(QWidget* parent = nullptr);

    void setSeries(std::vector<int64_t> values, const app::Palette& palette);
    void setStepSize(int64_t stepSize);

    const std::vector<int64_t>& values() const { return values_; }
    // Where the curve is drawn, in widget coordinates.
    QRectF plotArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<int64_t> values_;
    app::Palette palette_ = app::Palette::of(app::Theme::dark);
};

}  // namespace diveved::ui
