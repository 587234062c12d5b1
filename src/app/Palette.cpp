// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Palette.h"

#include <QTextBoundaryFinder>
#include <optional>

namespace diveved::app {

namespace {

// Each palette is built on the first call and kept as a function-local static, so Palette::of only
// copies it. Its nine strings follow the field order of Palette, from background to preview.
const Palette& light() {
    static const Palette palette{"#FFFFFF", "#F0F0F0", "#000000", "#000000", "#555555",
                                 "#000000", "#0000FF", "#FF9F1C", "#68D391"};
    return palette;
}

const Palette& dark() {
    static const Palette palette{"#091111", "#121A1A", "#73E8B0", "#E3EDE8", "#8C9F98",
                                 "#73E8B0", "#8AB4FF", "#F5A623", "#A2F2CF"};
    return palette;
}

const Palette& sepia() {
    static const Palette palette{"#F5EAD3", "#EAD8B8", "#5A351D", "#4B2D18", "#6D4A28",
                                 "#5A351D", "#8A5A2B", "#B66A2A", "#9D6B36"};
    return palette;
}

// Gives 0 to 15 for a digit of either case, and -1 for any other character, which makes hexNumber
// reject the whole text.
int hexDigit(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

// A base-16 integer with an optional sign that fits 64 signed bits, nothing else.
std::optional<int64_t> hexNumber(QStringView text) {
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+')) text = text.sliced(1);
    if (text.isEmpty()) return {};
    // The negative side allows one more than the positive side. "-8000000000000000" is read as
    // 2^63, while the same digits without a minus are rejected.
    const uint64_t limit = negative ? uint64_t(1) << 63 : (uint64_t(1) << 63) - 1;
    uint64_t magnitude = 0;
    for (QChar c : text) {
        const int digit = hexDigit(c);
        // The bound is checked before multiplying, so magnitude * 16 + digit never passes `limit`
        // and the unsigned value cannot wrap.
        if (digit < 0 || magnitude > (limit - uint64_t(digit)) / 16) return {};
        magnitude = magnitude * 16 + uint64_t(digit);
    }
    // The unsigned subtraction wraps, so a magnitude of 2^63 becomes the smallest int64_t rather
    // than overflowing a signed negation.
    return negative ? int64_t(0 - magnitude) : int64_t(magnitude);
}

// The text after its first user-perceived character.
QStringView afterFirstCharacter(QStringView text) {
    // Grapheme boundaries drop a first character of several code units, such as a surrogate pair,
    // as one whole. When no boundary follows, the result is an empty view.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.toString());
    const qsizetype next = finder.toNextBoundary();
    return next < 0 ? QStringView() : text.sliced(next);
}

}  // namespace

Palette Palette::of(Theme theme) {
    switch (theme) {
        case Theme::light:
            return light();
        case Theme::dark:
            return dark();
        case Theme::sepia:
            return sepia();
    }
    // Reached only for a value outside the enumerators, and gives Dark, as themeNamed does.
    return dark();
}

QString themeName(Theme theme) {
    switch (theme) {
        case Theme::light:
            // QT_TRANSLATE_NOOP only marks the text for the translation tools, so the returned
            // name stays English.
            return QStringLiteral(QT_TRANSLATE_NOOP("Theme", "Light"));
        case Theme::dark:
            return QStringLiteral(QT_TRANSLATE_NOOP("Theme", "Dark"));
        case Theme::sepia:
            return QStringLiteral(QT_TRANSLATE_NOOP("Theme", "Sepia"));
    }
    return {};
}

Theme themeNamed(QStringView name) {
    // The match is exact and case-sensitive against the English names, so "light" or a translated
    // name falls to Dark.
    for (const Theme theme : allThemes)
        if (name == themeName(theme)) return theme;
    return Theme::dark;
}

Rgb rgbColor(QStringView entry) {
    // For "#1A2B3C" the '#' is dropped, 0x1A2B3C is read, and the bytes are 0x1A, 0x2B and 0x3C. A
    // failed read becomes 0, which is black, and bits above the low 24 are cut off.
    const uint64_t value = uint64_t(hexNumber(afterFirstCharacter(entry)).value_or(0));
    return {uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
}

}  // namespace diveved::app
