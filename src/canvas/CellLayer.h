// SPDX-License-Identifier: GPL-3.0-or-later
// One layer of filled cells, written straight into an image of the view's device pixels
// and then laid over the board in a single blit. Tens of thousands of separate rectangle
// fills cost more than a frame; writing the same pixels directly costs a fraction of one.
// Rectangles are snapped to device pixels, so neighbouring cells never overlap or leave
// hairline gaps at fractional scales. Short-lived: made, filled and painted in one draw.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace diveved::canvas {

class CellLayer {
public:
    // `devicePixels` is the view's size in device pixels, `pixelRatio` device pixels per point.
    CellLayer(QSize devicePixels, qreal pixelRatio, QColor color);

    // Fills the part of the rectangle between these edges (in points) that lies inside
    // the view. Edges rather than a QRectF: its right() is left + width, which need not
    // round to the same pixel as the neighbour's left edge.
    void fill(qreal left, qreal top, qreal right, qreal bottom);
    // Lays the filled pixels over what `painter` has drawn so far.
    void paintOnto(QPainter& painter, qreal opacity) const;

private:
    QSize devicePixels_;
    qreal pixelRatio_;
    quint32 pixel_;
    QImage image_;               // made at the first fill, so an empty layer costs nothing
    quint32* pixels_ = nullptr;  // image_'s first scan line
    qsizetype pixelsPerLine_ = 0;
    QRect painted_;  // device pixels written so far
};

// `rect` with its edges moved to the nearest device pixel boundaries.
QRectF snappedToDevice(const QRectF& rect, qreal pixelRatio);

}  // namespace diveved::canvas
