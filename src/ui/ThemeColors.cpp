// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ThemeColors.h"

namespace diveved::ui {

namespace {
// Blends `top` over `bottom`, as an opaque colour: disabled and secondary texts must
// stay readable where the style ignores alpha.
QColor mix(const QColor& bottom, const QColor& top, double amount) {
    // Blends each channel on a straight line, so amount 0 gives `bottom` and 1 gives `top`: a
    // bottom red of 0.2, a top red of 1.0 and an amount of 0.75 give 0.2 + 0.8 × 0.75 = 0.8. Both
    // alphas are dropped, because fromRgbF with three channels yields a fully opaque colour.
    const auto blend = [&](double b, double t) { return b + (t - b) * amount; };
    return QColor::fromRgbF(static_cast<float>(blend(bottom.redF(), top.redF())),
                            static_cast<float>(blend(bottom.greenF(), top.greenF())),
                            static_cast<float>(blend(bottom.blueF(), top.blueF())));
}
}  // namespace

// The palette entry is resolved through app::rgbColor, and the three-argument QColor constructor
// leaves the result fully opaque.
QColor themeColor(QStringView entry) {
    const app::Rgb rgb = app::rgbColor(entry);
    return QColor(rgb.r, rgb.g, rgb.b);
}

// Multiplies the existing alpha instead of replacing it, so a colour that is already translucent
// fades in proportion: alpha 0.5 with opacity 0.4 gives 0.2.
QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

QColor secondaryTextColor(const app::Palette& palette) {
    // Strong enough for small text on the panel in every theme: Sepia's soft browns
    // need three quarters of the text colour to stay above 4.5:1.
    return mix(themeColor(palette.panel), themeColor(palette.text), 0.75);
}

// Background fills the window and the input fields, panel fills the alternate rows and the
// tooltips, text fills every text role, and the alive colour serves as highlight and link.
QPalette widgetPalette(const app::Palette& palette, bool dark) {
    const QColor background = themeColor(palette.background);
    const QColor panel = themeColor(palette.panel);
    const QColor text = themeColor(palette.text);
    const QColor alive = themeColor(palette.alive);
    // The button face is the panel tinted towards the text colour: 10% on dark themes and 6% on
    // light ones, so it stays close to the panel but can still be told apart from it.
    const QColor button = mix(panel, text, dark ? 0.10 : 0.06);

    QPalette result;
    result.setColor(QPalette::Window, background);
    result.setColor(QPalette::WindowText, text);
    result.setColor(QPalette::Base, background);
    result.setColor(QPalette::AlternateBase, panel);
    result.setColor(QPalette::Text, text);
    result.setColor(QPalette::Button, button);
    result.setColor(QPalette::ButtonText, text);
    result.setColor(QPalette::BrightText, alive);
    result.setColor(QPalette::Highlight, alive);
    result.setColor(QPalette::HighlightedText, background);
    result.setColor(QPalette::Link, alive);
    result.setColor(QPalette::ToolTipBase, panel);
    result.setColor(QPalette::ToolTipText, text);
    result.setColor(QPalette::PlaceholderText, secondaryTextColor(palette));
    // The bevel roles are derived from the button face. Light and Midlight lean towards the text,
    // and Mid and Dark lean towards the background, so Fusion's shading follows the theme.
    result.setColor(QPalette::Light, mix(button, text, 0.25));
    result.setColor(QPalette::Midlight, mix(button, text, 0.12));
    result.setColor(QPalette::Mid, mix(button, background, 0.5));
    result.setColor(QPalette::Dark, mix(button, background, 0.7));
    result.setColor(QPalette::Shadow, QColor(0, 0, 0, dark ? 160 : 60));
    // The two-argument setColor calls above filled every colour group. These calls override only
    // the Disabled group, with one shared colour 35% of the way from the panel to the text.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        result.setColor(QPalette::Disabled, role, mix(panel, text, 0.35));
    }
    // A disabled button is only 4% away from the panel, so it nearly merges with it.
    result.setColor(QPalette::Disabled, QPalette::Button, mix(panel, text, 0.04));
    return result;
}

}  // namespace diveved::ui
