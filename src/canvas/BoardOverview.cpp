// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/BoardOverview.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "app/LifeStore.h"

namespace diveved::canvas {

namespace {

// Milliseconds between two maps of a changing board, once a map takes long enough to
// build that a map for every generation of a run would show: at least 200, and ten times
// what the last map took, so that the map never takes more than a tenth of the time.
constexpr qint64 rebuildInterval = 200;
constexpr qint64 costlyRebuild = 2;
constexpr qint64 rebuildShare = 10;
constexpr int padding = 6;
constexpr double smallestMark = 6.0;
constexpr double corner = 8.0;
constexpr double backgroundOpacity = 0.86;

QColor paletteColor(QStringView entry) {
    const app::Rgb rgb = app::rgbColor(entry);
    return QColor(rgb.r, rgb.g, rgb.b);
}

CellBox visibleBox(const Viewport& viewport) {
    const engine::CellRegion region = viewport.visibleRegion();
    return {region.x, region.y, region.x + region.width - 1, region.y + region.height - 1};
}

bool contains(const CellBox& outer, const CellBox& inner) {
    return inner.minX >= outer.minX && inner.maxX <= outer.maxX && inner.minY >= outer.minY &&
           inner.maxY <= outer.maxY;
}

CellBox united(const CellBox& a, const CellBox& b) {
    return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX),
            std::max(a.maxY, b.maxY)};
}

// Extents in floating point: a box may span nearly the whole 64-bit plane.
double spanX(const CellBox& box) {
    return double(box.maxX) - double(box.minX) + 1;
}

double spanY(const CellBox& box) {
    return double(box.maxY) - double(box.minY) + 1;
}

}  // namespace

BoardOverview::BoardOverview(const app::LifeStore& store, const Viewport& viewport,
                             std::function<void(QPointF)> centre, QWidget* parent)
    : QWidget(parent), store_(store), viewport_(viewport), centre_(std::move(centre)) {
    setAccessibleName(tr("Overview"));
    setToolTip(tr("Where the live cells are. Click or drag to move the view."));
    setCursor(Qt::PointingHandCursor);
    pendingRebuild_.setSingleShot(true);
    connect(&pendingRebuild_, &QTimer::timeout, this, [this] { sync(); });
    hide();
}

std::optional<CellBox> BoardOverview::area() const {
    if (dragArea_) return dragArea_;
    if (!map_.bounds) return std::nullopt;
    return united(*map_.bounds, visibleBox(viewport_));
}

void BoardOverview::sync() {
    const engine::LifeEngine& engine = store_.engine;
    const bool current = engine.cells.sharesStorageWith(mappedCells_) &&
                         engine.outside.sharesStorageWith(mappedOutside_);
    if (!current) {
        const qint64 interval = rebuildCost_ < costlyRebuild
                                    ? 0
                                    : std::max(rebuildInterval, rebuildShare * rebuildCost_);
        if (!sinceRebuild_.isValid() || sinceRebuild_.elapsed() >= interval) {
            rebuild();
        } else if (!pendingRebuild_.isActive()) {
            pendingRebuild_.start(int(interval - sinceRebuild_.elapsed()));
        }
    }
    const auto spanned = area();
    const bool wanted =
        spanned && map_.bounds && (dragArea_ || !contains(visibleBox(viewport_), *map_.bounds));
    if (!wanted || !parentWidget()) {
        hide();
        return;
    }
    // The longer edge is `largest`; the shorter follows the area's shape, within reason.
    const double ratio = std::clamp(spanY(*spanned) / spanX(*spanned), 0.25, 4.0);
    const QSize size = ratio <= 1 ? QSize(largest, std::max(int(largest * ratio), 40))
                                  : QSize(std::max(int(largest / ratio), 40), largest);
    const QSize room = parentWidget()->size();
    setGeometry(room.width() - size.width() - inset, room.height() - size.height() - inset,
                size.width(), size.height());
    show();
    raise();
    update();
}

void BoardOverview::rebuild() {
    sinceRebuild_.start();
    map_ = OverviewMap::of(store_.engine);
    rebuildCost_ = sinceRebuild_.elapsed();
    mappedCells_ = store_.engine.cells;
    mappedOutside_ = store_.engine.outside;
}

QRectF BoardOverview::boxRect(const CellBox& box, const CellBox& spanned) const {
    const QRectF inner = QRectF(rect()).adjusted(padding, padding, -padding, -padding);
    const double scale = std::min(inner.width() / spanX(spanned), inner.height() / spanY(spanned));
    // The area is centred in the overview, keeping cells square.
    const QPointF origin(inner.center().x() - spanX(spanned) * scale / 2,
                         inner.center().y() - spanY(spanned) * scale / 2);
    return {origin.x() + (double(box.minX) - double(spanned.minX)) * scale,
            origin.y() + (double(box.minY) - double(spanned.minY)) * scale, spanX(box) * scale,
            spanY(box) * scale};
}

void BoardOverview::paintEvent(QPaintEvent*) {
    const auto spanned = area();
    if (!spanned || !map_.bounds) return;
    const app::Palette& palette = store_.palette;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor background = paletteColor(palette.panel);
    background.setAlphaF(backgroundOpacity);
    painter.setPen(QPen(paletteColor(palette.muted), 1));
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), corner, corner);

    // The occupancy bitmap, painted in the live-cell colour through its alpha.
    QImage cells(map_.occupancy.size(), QImage::Format_ARGB32_Premultiplied);
    cells.fill(paletteColor(palette.alive));
    {
        QPainter mask(&cells);
        mask.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        mask.drawImage(0, 0, map_.occupancy);
    }
    QRectF live = boxRect(*map_.bounds, *spanned);
    // However small the live region is here, it stays visible.
    if (live.width() < 2) live.adjust(-1, 0, 1, 0);
    if (live.height() < 2) live.adjust(0, -1, 0, 1);
    painter.drawImage(live, cells);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(paletteColor(palette.text), 1.5));
    // The view may be far smaller than a pixel here; it is drawn no smaller than a mark.
    const QRectF shown = boxRect(visibleBox(viewport_), *spanned);
    const QSizeF mark = shown.size().expandedTo(QSizeF(smallestMark, smallestMark));
    painter.drawRect(
        QRectF(QPointF(), mark)
            .translated(shown.center() - QPointF(mark.width() / 2, mark.height() / 2)));
}

void BoardOverview::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return event->ignore();
    // The area stays as it is during the drag, so that the view follows the pointer
    // steadily instead of the map shifting under it.
    dragArea_ = area();
    centreAt(event->position());
}

void BoardOverview::mouseMoveEvent(QMouseEvent* event) {
    if (dragArea_) centreAt(event->position());
}

void BoardOverview::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragArea_) return event->ignore();
    dragArea_.reset();
    sync();
}

void BoardOverview::centreAt(QPointF point) {
    const auto spanned = area();
    if (!spanned) return;
    const QRectF whole = boxRect(*spanned, *spanned);
    const double scale = whole.width() / spanX(*spanned);
    centre_({double(spanned->minX) + (point.x() - whole.left()) / scale,
             double(spanned->minY) + (point.y() - whole.top()) / scale});
    update();
}

}  // namespace diveved::canvas
