// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Palette.h"

#include <gtest/gtest.h>

#include "QtPrinters.h"

using namespace diveved::app;

// Each named theme must give exactly these nine entries, compared as whole Palette values. The
// grid colour must also equal the alive colour in every theme.
TEST(PaletteTest, ThemesHaveTheirNineColours) {
    struct Case {
        const char* theme;
        Palette palette;
    };
    const Case cases[] = {
        {"Light",
         {"#FFFFFF", "#F0F0F0", "#000000", "#000000", "#555555", "#000000", "#0000FF", "#FF9F1C",
          "#68D391"}},
        {"Dark",
         {"#091111", "#121A1A", "#73E8B0", "#E3EDE8", "#8C9F98", "#73E8B0", "#8AB4FF", "#F5A623",
          "#A2F2CF"}},
        {"Sepia",
         {"#F5EAD3", "#EAD8B8", "#5A351D", "#4B2D18", "#6D4A28", "#5A351D", "#8A5A2B", "#B66A2A",
          "#9D6B36"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        const Palette palette = Palette::of(themeNamed(QString(c.theme)));
        EXPECT_EQ(palette, c.palette);
        EXPECT_EQ(palette.grid, palette.alive);
    }
}

// themeNamed matches exactly: other case, surrounding spaces or unknown names fall back to the
// dark theme.
TEST(PaletteTest, AnyOtherNameGivesDark) {
    for (const char* name : {"light", "SEPIA", "", "Blue", " Dark", "Light "}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Palette::of(themeNamed(QString(name))), Palette::of(Theme::dark));
    }
}

TEST(PaletteTest, EveryThemeIsFoundByItsName) {
    // Each theme in allThemes must come back from its own name.
    for (const Theme theme : allThemes) EXPECT_EQ(themeNamed(themeName(theme)), theme);
}

// rgbColor drops the first character and reads the rest as a signed hexadecimal 64-bit value,
// keeping the low 24 bits. For example, "#1ABCDEF" becomes 0xABCDEF, which is 171, 205, 239. "#-1"
// has all bits set, giving 255, 255, 255. Unparseable or overflowing text gives black.
TEST(PaletteTest, ColourOfAnEntry) {
    struct Case {
        const char* entry;
        Rgb colour;
    };
    const Case cases[] = {
        {"#73E8B0", {115, 232, 176}},
        {"#FF0000", {255, 0, 0}},
        {"#ff00ff", {255, 0, 255}},
        {"x00FF00", {0, 255, 0}},       // any first character is dropped
        {"#+0000FF", {0, 0, 255}},      // a sign is allowed
        {"#-1", {255, 255, 255}},       // a negative value keeps its low bits
        {"#1ABCDEF", {171, 205, 239}},  // bits above 23 are ignored
        {"#7FFFFFFFFFFFFFFF", {255, 255, 255}},
        {"#10000000000000000", {0, 0, 0}},  // beyond 64 bits
        {"#", {0, 0, 0}},
        {"", {0, 0, 0}},
        {"#GG0000", {0, 0, 0}},
        {"# FF0000", {0, 0, 0}},
        {"#0xFF", {0, 0, 0}},
        {"#+", {0, 0, 0}},
        {"é00FF00", {0, 255, 0}},  // the first character is a character, not a byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(rgbColor(QString(c.entry)), c.colour);
    }
}
