// SPDX-License-Identifier: GPL-3.0-or-later
// The symbols of the panel's buttons (shuffle, minus, plus, play, pause) and the
// application's own icon. Symbols come from the desktop's icon theme when it has them
// and are drawn here in the button's text colour otherwise.
#pragma once

#include <QColor>
#include <QIcon>

namespace diveved::ui {

enum class Symbol { shuffle, minus, plus, play, pause };

QIcon symbolIcon(Symbol symbol, const QColor& color);

// The icon of the application, from the bundled resources.
QIcon applicationIcon();

}  // namespace diveved::ui
