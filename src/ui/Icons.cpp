// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ApplicationIdentity.h"

namespace diveved::ui {

namespace {

// Maps each symbol to an icon-theme name. The empty string is reached only for a value outside the
// enum.
const char* themeName(Symbol symbol) {
    switch (symbol) {
        case Symbol::shuffle:
            return "media-playlist-shuffle";
        case Symbol::minus:
            return "list-remove";
        case Symbol::plus:
            return "list-add";
        case Symbol::play:
            return "media-playback-start";
        case Symbol::pause:
            return "media-playback-pause";
    }
    return "";
}

// Draws a symbol in a 16 × 16 box, scaled to the requested size, so it is sharp at
// any size and screen density.
void drawSymbol(QPainter& painter, Symbol symbol, const QColor& color) {
    // The widths are in units of the 16-unit box, so they scale with the icon. A 1.8 stroke
    // becomes 3.6 px at 32 px.
    QPen stroke(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (symbol) {
        case Symbol::minus:
            painter.setPen(stroke);
            painter.drawLine(QPointF(3.5, 8), QPointF(12.5, 8));
            break;
        case Symbol::plus:
            painter.setPen(stroke);
            painter.drawLine(QPointF(3.5, 8), QPointF(12.5, 8));
            painter.drawLine(QPointF(8, 3.5), QPointF(8, 12.5));
            break;
        // The 1-unit round-joined pen around the filled triangle softens its three corners.
        case Symbol::play: {
            QPainterPath triangle;
            triangle.moveTo(4, 2.5);
            triangle.lineTo(13.5, 8);
            triangle.lineTo(4, 13.5);
            triangle.closeSubpath();
            painter.setPen(QPen(color, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(color);
            painter.drawPath(triangle);
            break;
        }
        case Symbol::pause:
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            // Two bars 3.2 units wide with a 2.6 gap span 3.5 to 12.5, centred on 8 like the other
            // symbols.
            painter.drawRoundedRect(QRectF(3.5, 2.5, 3.2, 11), 1, 1);
            painter.drawRoundedRect(QRectF(9.3, 2.5, 3.2, 11), 1, 1);
            break;
        case Symbol::shuffle: {
            // Two lanes that cross, each ending in an arrowhead on the right.
            painter.setPen(stroke);
            QPainterPath lanes;
            lanes.moveTo(2, 4.5);
            // Each lane runs from one side's height to the other's, so the two cross at the
            // middle, (7.5, 8).
            lanes.cubicTo(7, 4.5, 8, 11.5, 13, 11.5);
            lanes.moveTo(2, 11.5);
            lanes.cubicTo(7, 11.5, 8, 4.5, 13, 4.5);
            // Two open arrowheads with their tips at x = 13.2, at the ends of the lanes.
            lanes.moveTo(11, 2.5);
            lanes.lineTo(13.2, 4.5);
            lanes.lineTo(11, 6.5);
            lanes.moveTo(11, 9.5);
            lanes.lineTo(13.2, 11.5);
            lanes.lineTo(11, 13.5);
            painter.drawPath(lanes);
            break;
        }
    }
}

class SymbolEngine : public QIconEngine {
public:
    SymbolEngine(Symbol symbol, QColor color) : symbol_(symbol), color_(color) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        QColor color = color_;
        // A disabled icon keeps its colour at 35 % of its alpha.
        if (mode == QIcon::Disabled) color.setAlphaF(color.alphaF() * 0.35f);
        // Draws in the largest square centred in `rect`. Example: a 20 × 14 rect gives side 14, a
        // 3 px horizontal offset and a scale of 0.875.
        const double side = std::min(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.x() + (rect.width() - side) / 2,
                           rect.y() + (rect.height() - side) / 2);
        painter->scale(side / 16, side / 16);
        drawSymbol(*painter, symbol_, color);
        painter->restore();
    }

    // Plain pixmaps take the scaled path at ratio 1.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The pixmap is sized in device pixels with a matching device pixel ratio while painting
        // stays in logical size, so a 14 × 14 icon at scale 2 gets 28 × 28 sharp pixels.
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    // `QIcon` copies its engine through `clone`, so the copy must carry the symbol and the colour.
    QIconEngine* clone() const override { return new SymbolEngine(symbol_, color_); }

private:
    Symbol symbol_;
    QColor color_;
};

}  // namespace

QIcon symbolIcon(Symbol symbol, const QColor& color) {
    // When the theme has the name, the theme's icon is used and `color` has no effect. Otherwise
    // the drawn symbol is used.
    return QIcon::fromTheme(themeName(symbol), QIcon(new SymbolEngine(symbol, color)));
}

QIcon applicationIcon() {
    QIcon icon;
    // Registers three sizes from the resources; `QIcon` picks among them for the size asked.
    for (const int size : {64, 128, 256}) {
        icon.addFile(
            QStringLiteral(":/icons/%1-%2.png").arg(QLatin1String(applicationId)).arg(size),
            QSize(size, size));
    }
    return icon;
}

}  // namespace diveved::ui
