// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PopulationGraph.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/ThemeColors.h"

namespace diveved::ui {

namespace {
constexpr auto titleText = QT_TRANSLATE_NOOP("PopulationGraph", "Live cells over time");
// Marked for translation here and translated when used, both as the tooltip and as the start of
// populationHelp.
constexpr auto helpText = QT_TRANSLATE_NOOP(
    "PopulationGraph",
    "Live-cell trend over the latest 2,048 generations. Edits update the current point; "
    "Back and Undo restore earlier history.");
constexpr double cornerRadius = 12;
constexpr int margin = 12;
constexpr int titleGap = 8;
constexpr double lineWidth = 2;
constexpr double dotDiameter = 6;

// The constructor uses this font to fix the widget's height, and the painter uses it for the
// title, so the two agree.
QFont titleFont() {
    QFont font;
    font.setPixelSize(10);
    font.setWeight(QFont::Medium);
    return font;
}

// Gives the chart its accessibility value; the chart has no children to expose.
class PopulationGraphAccessible : public QAccessibleWidget {
public:
    // The Chart role tells assistive tools what kind of control this is.
    explicit PopulationGraphAccessible(PopulationGraph* graph)
        : QAccessibleWidget(graph, QAccessible::Chart) {}

    // Only the Value text is replaced, recomputed from the widget's current series on each query;
    // other kinds come from the base class.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return populationSummary(static_cast<PopulationGraph*>(widget())->values());
        return QAccessibleWidget::text(kind);
    }
};

// The plot is anchored to the bottom, plotHeight tall and inset by margin on the left, right and
// bottom. The title lives above it.
QRectF plotRect(QSize size) {
    return QRectF(margin, size.height() - margin - PopulationGraph::plotHeight,
                  size.width() - 2 * margin, PopulationGraph::plotHeight);
}

// Qt asks this factory about each object. It answers only for PopulationGraph widgets and returns
// null so others get their default interface.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String(PopulationGraph::staticMetaObject.className()) && object &&
        object->isWidgetType()) {
        return new PopulationGraphAccessible(static_cast<PopulationGraph*>(object));
    }
    return nullptr;
}
}  // namespace

QPolygonF populationPlot(const std::vector<int64_t>& values, QSizeF area) {
    // An empty series becomes a single zero, so max_element and the end point always have an
    // entry.
    const std::vector<int64_t> series = values.empty() ? std::vector<int64_t>{0} : values;
    const auto largest = static_cast<double>(*std::max_element(series.begin(), series.end()));
    // At least 1, so that an all-zero series lies flat along the bottom.
    const double top = std::max(1.12 * largest, 1.0);
    // The clamps keep an area smaller than twice the inset from giving a negative width or height.
    const double usableWidth = std::max(area.width() - 2 * populationPlotInset, 0.0);
    const double usableHeight = std::max(area.height() - 2 * populationPlotInset, 0.0);
    // Dividing by at least 1 avoids a zero divisor for a one-entry series, whose point sits at the
    // left inset.
    const auto lastIndex = static_cast<double>(std::max<size_t>(series.size() - 1, 1));
    const auto point = [&](size_t i) {
        return QPointF(
            populationPlotInset + usableWidth * static_cast<double>(i) / lastIndex,
            populationPlotInset + usableHeight * (1 - static_cast<double>(series[i]) / top));
    };

    // A full record has several entries to each pixel, and stroking them all with round
    // joins cost a run most of its frame. Between the first and the last entry, each
    // column of pixels keeps only its lowest and highest entry, so no peak is lost.
    const auto columns = static_cast<size_t>(usableWidth / populationPlotColumn);
    QPolygonF points;
    // A usable width of 400 gives 100 columns, so up to 202 entries are plotted in full.
    if (series.size() <= 2 * columns + 2) {
        points.reserve(static_cast<qsizetype>(series.size()));
        for (size_t i = 0; i < series.size(); ++i) points.append(point(i));
        return points;
    }
    points.reserve(static_cast<qsizetype>(columns) * 2 + 2);
    points.append(point(0));
    const size_t inner = series.size() - 2;  // the entries between the first and the last
    size_t begin = 1;
    for (size_t column = 1; column <= columns; ++column) {
        // With 2,048 entries and 100 columns, inner is 2,046. Column c ends at 1 + 2,046 × c /
        // 100, about 20 entries per range. The last range ends at 2,047, just before the final
        // entry.
        const size_t end = 1 + inner * column / columns;
        const auto [low, high] =
            std::minmax_element(series.begin() + static_cast<std::ptrdiff_t>(begin),
                                series.begin() + static_cast<std::ptrdiff_t>(end));
        // Low and high are appended in index order so the polyline keeps running left to right.
        const auto first = static_cast<size_t>(std::min(low, high) - series.begin());
        const auto second = static_cast<size_t>(std::max(low, high) - series.begin());
        points.append(point(first));
        // A range whose lowest and highest are the same entry adds one point, not two.
        if (second != first) points.append(point(second));
        begin = end;
    }
    // Keeping the last entry puts the end dot on the current value.
    points.append(point(series.size() - 1));
    return points;
}

QString populationSummary(const std::vector<int64_t>& values) {
    // An empty series reports zero live cells.
    const int64_t current = values.empty() ? 0 : values.back();
    return QCoreApplication::translate("PopulationGraph", "%1 live cells; %2 recorded generations")
        .arg(current)
        .arg(values.size());
}

QString populationHelp(int64_t stepSize) {
    QString help = QCoreApplication::translate("PopulationGraph", helpText);
    if (stepSize == 1) return help;
    return help + u' ' +
           PopulationGraph::tr("Each step advances %1 generations and adds one point.")
               .arg(QLocale().toString(qlonglong(stepSize)));
}

PopulationGraph::PopulationGraph(QWidget* parent) : QWidget(parent) {
    // The static initializer installs the accessibility factory once per process, when the first
    // graph is built.
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(factoryInstalled);
    setAccessibleName(QCoreApplication::translate("PopulationGraph", titleText));
    setToolTip(QCoreApplication::translate("PopulationGraph", helpText));
    const int titleHeight = QFontMetrics(titleFont()).height();
    // Fixed height is margin, title line, gap, plot and margin. plotRect measures from the bottom,
    // so the title fits above the plot.
    setFixedHeight(margin + titleHeight + titleGap + plotHeight + margin);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PopulationGraph::setSeries(std::vector<int64_t> values, const app::Palette& palette) {
    // An identical call returns early, with no repaint and no accessibility event.
    if (values == values_ && palette == palette_) return;
    values_ = std::move(values);
    palette_ = palette;
    update();
    // Screen readers receive the new summary on each real change.
    QAccessibleValueChangeEvent event(this, populationSummary(values_));
    QAccessible::updateAccessibility(&event);
}

void PopulationGraph::setStepSize(int64_t stepSize) {
    const QString help = populationHelp(stepSize);
    // An unchanged tooltip is not set again.
    if (toolTip() != help) setToolTip(help);
}

QRectF PopulationGraph::plotArea() const {
    return plotRect(size());
}

void PopulationGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawing goes through the free function so the same chart can be painted outside the widget.
    paintPopulationGraph(painter, size(), values_, palette_);
}

void paintPopulationGraph(QPainter& painter, QSize size, const std::vector<int64_t>& values,
                          const app::Palette& palette) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(themeColor(palette.panel));
    painter.drawRoundedRect(QRectF(QPointF(), size), cornerRadius, cornerRadius);

    painter.setFont(titleFont());
    painter.setPen(themeColor(palette.muted));
    const int titleHeight = painter.fontMetrics().height();
    painter.drawText(QRect(margin, margin, size.width() - 2 * margin, titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("PopulationGraph", titleText));

    const QRectF area = plotRect(size);
    // populationPlot returns area-local points; translating moves them into widget coordinates.
    const QPolygonF points = populationPlot(values, area.size()).translated(area.topLeft());
    const QColor alive = themeColor(palette.alive);
    QPen pen(alive, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points);

    painter.setPen(Qt::NoPen);
    painter.setBrush(alive);
    // populationPlot always returns at least one point, so back() has an element.
    const QPointF end = points.back();
    painter.drawEllipse(
        QRectF(end.x() - dotDiameter / 2, end.y() - dotDiameter / 2, dotDiameter, dotDiameter));
}

}  // namespace diveved::ui
