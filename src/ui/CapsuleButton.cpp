// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CapsuleButton.h"

#include <QPainter>

namespace diveved::ui {

namespace {
constexpr double disabledOpacity = 0.45;  // a button that waits is shown faded
constexpr int iconGap = 6;
// Becomes the icon size, so a symbol from `symbolIcon` is painted 14 × 14, centred in line with
// the text.
constexpr QSize symbolSize{14, 14};
}  // namespace

// `StrongFocus` lets a click or Tab give the focus. `leaveKeysToBoard` lowers it to `TabFocus`
// when the button stands beside the board.
CapsuleButton::CapsuleButton(const QString& text, double corner, QMargins padding, QWidget* parent)
    : QAbstractButton(parent), corner_(corner), padding_(padding) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setIconSize(symbolSize);
}

void CapsuleButton::setLook(const Look& look) {
    if (look == look_) return;
    look_ = look;
    update();
}

// The width is the text's advance, plus the icon and its gap when there is an icon. The height is
// the taller of the font line and the icon; the padding goes around both. Example: text 40 px with
// an icon gives 40 + 14 + 6 = 60 px before padding.
QSize CapsuleButton::sizeHint() const {
    const QFontMetrics metrics(font());
    int width = metrics.horizontalAdvance(text());
    if (!icon().isNull()) width += iconSize().width() + iconGap;
    const int height = std::max(metrics.height(), icon().isNull() ? 0 : iconSize().height());
    return QSize(width, height).grownBy(padding_);
}

void CapsuleButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(disabledOpacity);
    // The half-pixel inset puts the 1 px outline on pixel centres, so it stays inside the widget
    // and is not cut at the edges.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = look_.fill;
    // A pressed transparent button takes the outline's colour at alpha 40 so the press still
    // shows. A filled one is drawn a shade darker.
    if (isDown())
        fill = fill.alpha() == 0
                   ? QColor(look_.outline.red(), look_.outline.green(), look_.outline.blue(), 40)
                   : fill.darker(115);
    painter.setPen(look_.outline.alpha() == 0 ? QPen(Qt::NoPen) : QPen(look_.outline, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(frame, corner_, corner_);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The ring is inset 2 px and its radius is cut by 2, so it runs parallel to the outer
        // curve.
        painter.drawRoundedRect(frame.adjusted(2, 2, -2, -2), corner_ - 2, corner_ - 2);
    }

    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(text());
    const int contentWidth = textWidth + (icon().isNull() ? 0 : iconSize().width() + iconGap);
    // Icon and text are centred as one block. Example: width 100 and content 60 give x = 20; the
    // text then starts at 40 when there is an icon.
    int x = (width() - contentWidth) / 2;
    if (!icon().isNull()) {
        const QRect iconRect(QPoint(x, (height() - iconSize().height()) / 2), iconSize());
        icon().paint(&painter, iconRect);
        x += iconSize().width() + iconGap;
    }
    painter.setPen(look_.text);
    painter.drawText(QRect(x, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     text());
}

}  // namespace diveved::ui
