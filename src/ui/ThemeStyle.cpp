// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ThemeStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include "ui/ThemeColors.h"

namespace diveved::ui {

namespace {
// Corner radii of buttons and check boxes, and the outline width used while a control has keyboard
// focus; otherwise the outline is 1 wide.
constexpr double buttonCorner = 4;
constexpr double checkBoxCorner = 3;
constexpr double focusWidth = 2;

// The same opaque per-channel blend as the one in ThemeColors.cpp: amount 0 gives `bottom`, 1
// gives `top`, and alpha is dropped.
QColor mix(const QColor& bottom, const QColor& top, double amount) {
    const auto blend = [&](double b, double t) { return static_cast<float>(b + (t - b) * amount); };
    return QColor::fromRgbF(blend(bottom.redF(), top.redF()), blend(bottom.greenF(), top.greenF()),
                            blend(bottom.blueF(), top.blueF()));
}

// Both flags are required, so a control that gained focus through a mouse click does not get the
// thick focus outline.
bool keyboardFocus(const QStyleOption& option) {
    return option.state.testFlag(QStyle::State_HasFocus) &&
           option.state.testFlag(QStyle::State_KeyboardFocusChange);
}
}  // namespace

// The border is the muted colour, and the disabled border is that colour mixed 45% over the panel.
// The mark is the alive colour. Both onMark and field are the background colour, so ticks and
// checked labels read as background on the mark, and an unchecked box matches the background.
ThemeStyle::Colors ThemeStyle::colorsFor(const app::Palette& palette) {
    const QColor muted = themeColor(palette.muted);
    const QColor panel = themeColor(palette.panel);
    return {muted, mix(panel, muted, 0.45), themeColor(palette.alive),
            themeColor(palette.background), themeColor(palette.background)};
}

void ThemeStyle::install() {
    // The qobject_cast check makes repeated calls keep the installed style and its colours instead
    // of creating a fresh one each time.
    if (!qobject_cast<ThemeStyle*>(QApplication::style())) QApplication::setStyle(new ThemeStyle);
}

// QProxyStyle takes ownership of the Fusion base style passed to it.
ThemeStyle::ThemeStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    // Only command-button panels and check-box indicators are drawn here; every other primitive
    // goes to Fusion unchanged.
    switch (element) {
        case PE_PanelButtonCommand:
            drawButton(*option, *painter);
            return;
        case PE_IndicatorCheckBox:
            drawCheckBox(*option, *painter);
            return;
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void ThemeStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // For a checked push button, this copies the option with ButtonText set to onMark, so the
    // label stays readable on the mark fill that drawButton paints.
    if (element == CE_PushButtonLabel && button && button->state.testFlag(State_On)) {
        QStyleOptionButton checked(*button);
        checked.palette.setColor(QPalette::ButtonText, colors_.onMark);
        QProxyStyle::drawControl(element, &checked, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ThemeStyle::drawButton(const QStyleOption& option, QPainter& painter) const {
    const bool enabled = option.state.testFlag(State_Enabled);
    const bool on = option.state.testFlag(State_On);
    const bool down = option.state.testFlag(State_Sunken);
    // Checked buttons are filled with the mark, others with the palette's Button colour. While
    // pressed, a checked fill is darkened by 15% (darker(115)) and an unchecked fill moves 30%
    // towards the border.
    QColor fill = on ? colors_.mark : option.palette.color(QPalette::Button);
    if (down) fill = on ? fill.darker(115) : mix(fill, colors_.border, 0.3);
    const bool focus = keyboardFocus(option);
    const double width = focus ? focusWidth : 1;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Keyboard focus takes priority over the enabled state when choosing the pen colour.
    painter.setPen(QPen(focus     ? colors_.mark
                        : enabled ? colors_.border
                                  : colors_.disabledBorder,
                        width));
    painter.setBrush(fill);
    // Half the pen width keeps the stroke inside option.rect; with the 2-wide focus pen, each side
    // moves in by 1.
    const double inset = width / 2;
    painter.drawRoundedRect(QRectF(option.rect).adjusted(inset, inset, -inset, -inset),
                            buttonCorner, buttonCorner);
    painter.restore();
}

void ThemeStyle::drawCheckBox(const QStyleOption& option, QPainter& painter) const {
    const bool enabled = option.state.testFlag(State_Enabled);
    const bool on = option.state.testFlag(State_On);
    const QColor border = enabled ? colors_.border : colors_.disabledBorder;
    // The half-pixel inset puts the 1-wide outline on pixel centres, so it renders sharp.
    const QRectF box = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(on && enabled ? colors_.mark : border, 1));
    // A checked, enabled box is filled and outlined with the mark. A checked, disabled box is
    // filled with the disabled border colour. An unchecked box shows the field colour inside.
    painter.setBrush(on ? (enabled ? colors_.mark : border) : colors_.field);
    painter.drawRoundedRect(box, checkBoxCorner, checkBoxCorner);
    if (on) {
        QPainterPath tick;
        // The tick's points are fractions of the box, so the tick scales with the indicator size:
        // in a 10 × 10 box the tick starts 2.2 from the left and 5.2 from the top.
        tick.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
        tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
        tick.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.30);
        painter.setPen(QPen(colors_.onMark, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    }
    painter.restore();
}

}  // namespace diveved::ui
