// The colour themes: a palette is nine colours written as "#RRGGBB" text, chosen by
// theme name. Plain values; the store holds the current one and every view draws
// with it. Colours here are plain bytes so that this layer needs no GUI module.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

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

    // "Light" and "Sepia" give their palettes; every other text, matched exactly, Dark.
    static Palette forName(QStringView theme);

    friend bool operator==(const Palette&, const Palette&) = default;
};

// The theme names offered to the user, in the order the theme picker lists them.
const QStringList& themeNames();

// The colour of one palette entry: the first character is dropped and the rest read
// as a base-16 number (an optional sign allowed); anything unreadable is black.
Rgb rgbColor(QStringView entry);
