// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the store's palette into what Qt paints with: single colours, and the widget
// palette that gives every standard control the theme's colours (dark or light).
#pragma once

#include <QColor>
#include <QPalette>
#include <QStringView>

#include "app/Palette.h"

namespace diveved::ui {

QColor themeColor(QStringView entry);

// `color` with its opacity scaled, for the translucent fills and outlines of the panels.
QColor withOpacity(QColor color, double opacity);

QPalette widgetPalette(const app::Palette& palette, bool dark);

// The colour of secondary text on the panels, straight from the theme: for what is
// painted by hand, which must not wait for the widget palette to reach it.
QColor secondaryTextColor(const app::Palette& palette);

// Secondary text (notes, captions, small labels) uses the placeholder role of the
// widget palette, which widgetPalette() sets to the text colour at reduced strength.
inline constexpr QPalette::ColorRole secondaryTextRole = QPalette::PlaceholderText;

}  // namespace diveved::ui
