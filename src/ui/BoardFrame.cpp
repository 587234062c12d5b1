#include "BoardFrame.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include "PanelStyle.h"

namespace {
const QFont& hintFont() {
    static const QFont font = panelFont(10);
    return font;
}
}  // namespace

BoardFrame::BoardFrame(QWidget* board) : QWidget(board) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(board->rect());
    board->installEventFilter(this);
}

void BoardFrame::setLook(const QString& hint, const QColor& window, const QColor& hintFill, const QColor& hintText) {
    if (hint == hint_ && window == window_ && hintFill == hintFill_ && hintText == hintText_) return;
    hint_ = hint;
    window_ = window;
    hintFill_ = hintFill;
    hintText_ = hintText;
    update();
}

bool BoardFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        raise();
    }
    return false;
}

void BoardFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath corners;
    corners.setFillRule(Qt::OddEvenFill);
    corners.addRect(QRectF(rect()));
    corners.addRoundedRect(QRectF(rect()), corner, corner);
    painter.fillPath(corners, window_);

    const QFontMetricsF metrics(hintFont());
    const QSizeF text(metrics.horizontalAdvance(hint_), metrics.height());
    const QRectF capsule(hintInset, hintInset, text.width() + 2 * hintPadding, text.height() + 2 * hintPadding);
    painter.setPen(Qt::NoPen);
    painter.setBrush(hintFill_);
    painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    painter.setPen(hintText_);
    painter.setFont(hintFont());
    painter.drawText(capsule, Qt::AlignCenter, hint_);
}
