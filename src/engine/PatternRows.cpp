// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PatternRows.h"

#include <algorithm>

namespace diveved::engine {

namespace {
// Decodes the UTF-8 sequence at `at`; returns 0 bytes for an invalid sequence.
size_t decode(std::string_view s, size_t at, char32_t& out) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    if (length == 0 || at + length > s.size()) return 0;
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    out = value;
    return length;
}

// Code points that attach to the character before them rather than standing alone:
// combining marks, variation selectors and joiners.
bool extendsPrevious(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200D ||
           (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0100 && c <= 0xE01EF);
}
}  // namespace

namespace pattern_rows_detail {
size_t characterLength(std::string_view row, size_t at) {
    char32_t c = 0;
    size_t length = decode(row, at, c);
    if (length == 0) return 1;
    bool joined = false;
    while (at + length < row.size()) {
        char32_t next = 0;
        const size_t nextLength = decode(row, at + length, next);
        if (nextLength == 0) break;
        if (!joined && !extendsPrevious(next)) break;
        joined = next == 0x200D;  // a joiner glues the following code point too
        length += nextLength;
    }
    return length;
}
}  // namespace pattern_rows_detail

int64_t characterCount(std::string_view row) {
    int64_t count = 0;
    forEachCharacter(row, [&](int64_t, bool) { ++count; });
    return count;
}

int64_t patternWidth(const std::vector<std::string>& rows) {
    int64_t width = 0;
    for (const auto& row : rows) width = std::max(width, characterCount(row));
    return width;
}

}  // namespace diveved::engine
