// SPDX-License-Identifier: GPL-3.0-or-later
// The colour themes: a palette is nine colours written as "#RRGGBB" text, one palette
// per theme. Plain values; the store holds the current one and every view draws
// with it. Colours here are plain bytes so that this layer needs no GUI module.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

namespace diveved::app {

enum class Theme {
    light,
    dark,
    sepia,
};

// Every theme, in the order the theme picker lists them.
inline constexpr Theme allThemes[] = {Theme::light, Theme::dark, Theme::sepia};

// The name the preferences file holds, "Light", "Dark" or "Sepia"; the theme picker shows
// its translation in the context "Theme".
QString themeName(Theme theme);
// The theme of a name, matched exactly; every other text is Dark.
Theme themeNamed(QStringView name);

// An opaque sRGB colour.
struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Palette {
    QString background;  // the board, the main window and the dialogs' input fields
    QString panel;       // the side panel and the dialogs
    QString alive;       // live cells
    QString text;
    QString muted;  // the edge of a bordered board and the input fields' outline
    QString grid;
    QString cursor;
    QString selection;
    QString preview;  // a pattern being placed

    static Palette of(Theme theme);

    friend bool operator==(const Palette&, const Palette&) = default;
};

// The colour of one palette entry: the first character is dropped and the rest read
// as a base-16 number (an optional sign allowed); anything unreadable is black.
Rgb rgbColor(QStringView entry);

}  // namespace diveved::app
