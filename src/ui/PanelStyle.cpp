// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PanelStyle.h"

#include <QLabel>
#include <QPainter>

#include "ui/ThemeColors.h"

namespace diveved::ui {

QFont panelFont(int pixelSize, QFont::Weight weight, double tracking) {
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    // Letter spacing is set only for a nonzero tracking, so the default leaves the font's own
    // spacing alone. The tracking is absolute pixels, not a percentage.
    if (tracking != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return font;
}

QLabel* panelLabel(const QString& text, const QFont& font, bool secondary, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    // Plain text keeps names and other store strings from being read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    if (secondary) label->setForegroundRole(secondaryTextRole);
    return label;
}

void setTextIfChanged(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

RoundedBox::RoundedBox(double radius, QWidget* parent) : QWidget(parent), radius_(radius) {}

void RoundedBox::setFill(const QColor& fill) {
    // An equal colour returns early, so re-reading an unchanged store causes no repaint.
    if (fill == fill_) return;
    fill_ = fill;
    update();
}

void RoundedBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // There is no pen, so the box is fill only. Its edge is exactly the widget's rectangle, with
    // corners of radius_.
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill_);
    painter.drawRoundedRect(QRectF(rect()), radius_, radius_);
}

}  // namespace diveved::ui
