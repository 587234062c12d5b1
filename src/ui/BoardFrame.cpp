// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoardFrame.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/PanelStyle.h"

namespace diveved::ui {

namespace {
constexpr double focusRingWidth = 2;

const QFont& hintFont() {
    static const QFont font = panelFont(10);
    return font;
}
}  // namespace

// The frame is an overlay child covering the whole board. It lets mouse events through to the
// board, and it follows the board's size and focus through an event filter.
BoardFrame::BoardFrame(QWidget* board) : QWidget(board) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(board->rect());
    board->installEventFilter(this);
}

void BoardFrame::setLook(const Look& look) {
    // An unchanged look causes no repaint.
    if (look == look_) return;
    look_ = look;
    update();
}

// The focus ring shows only when the board's focus came by Tab or Backtab and the board still has
// it.
bool BoardFrame::focusShown() const {
    return focusByTab_ && parentWidget()->hasFocus();
}

bool BoardFrame::eventFilter(QObject* watched, QEvent* event) {
    // The filter always returns false, so the board still handles every event itself.
    if (watched != parent()) return false;
    switch (event->type()) {
        case QEvent::Resize:
            setGeometry(parentWidget()->rect());
            // raise() keeps the overlay above any children the board added after it.
            raise();
            break;
        case QEvent::FocusIn: {
            // Leaving and re-entering the window keeps the ring as it was.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason)
                focusByTab_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
            update();
            break;
        }
        case QEvent::FocusOut:
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
                focusByTab_ = false;
            update();
            break;
        // A click clears the keyboard flag, so focusing the board with the mouse hides the ring.
        case QEvent::MouseButtonPress:
            focusByTab_ = false;
            update();
            break;
        default:
            break;
    }
    return false;
}

void BoardFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath corners;
    // With odd-even filling, the rectangle minus its rounded copy leaves only the four corner
    // slivers. These are painted in the window colour so the board looks rounded.
    corners.setFillRule(Qt::OddEvenFill);
    corners.addRect(QRectF(rect()));
    corners.addRoundedRect(QRectF(rect()), corner, corner);
    painter.fillPath(corners, look_.window);
    if (focusShown()) {
        painter.setPen(QPen(look_.focusRing, focusRingWidth));
        painter.setBrush(Qt::NoBrush);
        // The stroke is inset by half the pen width so it lies wholly inside the widget, and the
        // radius shrinks by the same amount to stay concentric with the corners.
        const double inset = focusRingWidth / 2;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                                corner - inset, corner - inset);
    }

    const QFontMetricsF metrics(hintFont());
    const QSizeF text(metrics.horizontalAdvance(look_.hint), metrics.height());
    // The hint capsule sits hintInset from the top-left corner, and a radius of half its height
    // gives it round ends.
    const QRectF capsule(hintInset, hintInset, text.width() + 2 * hintPadding,
                         text.height() + 2 * hintPadding);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look_.hintFill);
    painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    painter.setPen(look_.hintText);
    painter.setFont(hintFont());
    painter.drawText(capsule, Qt::AlignCenter, look_.hint);
}

}  // namespace diveved::ui
