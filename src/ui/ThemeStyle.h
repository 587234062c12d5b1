// SPDX-License-Identifier: GPL-3.0-or-later
// The application's widget style: Fusion, with the buttons and check boxes drawn so that
// their borders and state marks stand out in every theme. Fusion derives its outlines
// from the window colour, which leaves them nearly invisible on a dark background, and
// shows a checked button only a few shades darker. The main view sets its colours on
// every theme change; owned by the application.
#pragma once

#include <QColor>
#include <QProxyStyle>

#include "app/Palette.h"

namespace diveved::ui {

class ThemeStyle : public QProxyStyle {
    Q_OBJECT

public:
    struct Colors {
        QColor border;          // outlines of buttons and check boxes
        QColor disabledBorder;  // the same while the control is disabled
        QColor mark;            // a checked control's fill, and the keyboard focus
        QColor onMark;          // text and tick on `mark`
        QColor field;           // an unchecked check box's inside

        friend bool operator==(const Colors&, const Colors&) = default;
    };

    static Colors colorsFor(const app::Palette& palette);
    // Makes a ThemeStyle the application's style, unless one is already: the one place
    // that sets the style, before any window is built and again by the main view.
    static void install();

    ThemeStyle();

    void setColors(const Colors& colors) { colors_ = colors; }
    const Colors& colors() const { return colors_; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

private:
    void drawButton(const QStyleOption& option, QPainter& painter) const;
    void drawCheckBox(const QStyleOption& option, QPainter& painter) const;

    Colors colors_ = colorsFor(app::Palette::of(app::Theme::dark));
};

}  // namespace diveved::ui
