// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/CellLayer.h"

#include <algorithm>
#include <cmath>

namespace diveved::canvas {

namespace {

// Converts points to a device pixel index, clamped to 0..limit so that edges outside the view are
// cut to the image. For example, −3.2 points become 0.
int devicePixel(qreal points, qreal pixelRatio, int limit) {
    return static_cast<int>(
        std::clamp(std::round(points * pixelRatio), 0.0, static_cast<double>(limit)));
}

}  // namespace

CellLayer::CellLayer(QSize devicePixels, qreal pixelRatio, QColor color)
    : devicePixels_(devicePixels), pixelRatio_(pixelRatio), pixel_(qPremultiply(color.rgba())) {}

void CellLayer::fill(qreal leftEdge, qreal topEdge, qreal rightEdge, qreal bottomEdge) {
    const int left = devicePixel(leftEdge, pixelRatio_, devicePixels_.width());
    const int right = devicePixel(rightEdge, pixelRatio_, devicePixels_.width());
    const int top = devicePixel(topEdge, pixelRatio_, devicePixels_.height());
    const int bottom = devicePixel(bottomEdge, pixelRatio_, devicePixels_.height());
    // Rectangles that are empty or wholly outside the view return before the image is ever
    // allocated.
    if (left >= right || top >= bottom) return;
    if (image_.isNull()) {
        image_ = QImage(devicePixels_, QImage::Format_ARGB32_Premultiplied);
        image_.fill(Qt::transparent);
        pixels_ = reinterpret_cast<quint32*>(image_.bits());
        // The stride in 32-bit pixels, taken from bytesPerLine so that any padding at the end of a
        // scan line is skipped.
        pixelsPerLine_ = image_.bytesPerLine() / 4;
    }
    for (int y = top; y < bottom; ++y) {
        quint32* line = pixels_ + y * pixelsPerLine_;
        std::fill(line + left, line + right, pixel_);
    }
    // painted_ grows to the bounding rectangle of every fill, so paintOnto copies only that part
    // of the image.
    painted_ |= QRect(left, top, right - left, bottom - top);
}

void CellLayer::paintOnto(QPainter& painter, qreal opacity) const {
    if (painted_.isEmpty()) return;
    // The painted area converted back from device pixels to points. For example, pixels 20..40 at
    // ratio 2 become points 10..20.
    const QRectF target(QPointF(painted_.topLeft()) / pixelRatio_,
                        QSizeF(painted_.size()) / pixelRatio_);
    painter.save();
    painter.setOpacity(opacity);
    // The source rectangle stays in device pixels, so each image pixel maps onto one device pixel.
    painter.drawImage(target, image_, QRectF(painted_));
    painter.restore();
}

// Each edge is rounded on its own and the size comes from the rounded edges, so the right edge is
// never off by a separately rounded width.
QRectF snappedToDevice(const QRectF& rect, qreal pixelRatio) {
    const qreal left = std::round(rect.left() * pixelRatio) / pixelRatio;
    const qreal top = std::round(rect.top() * pixelRatio) / pixelRatio;
    const qreal right = std::round(rect.right() * pixelRatio) / pixelRatio;
    const qreal bottom = std::round(rect.bottom() * pixelRatio) / pixelRatio;
    return {left, top, right - left, bottom - top};
}

}  // namespace diveved::canvas
