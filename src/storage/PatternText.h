// SPDX-License-Identifier: GPL-3.0-or-later
// Text helpers the pattern readers share: line splitting that accepts LF and CRLF,
// trimming, and the errors they report.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Cell.h"
#include "storage/LifeError.h"

namespace diveved::storage {

namespace pattern_text {

inline bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

inline std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Takes the next line off `text` (without its line end).
inline std::string_view takeLine(std::string_view& text) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// Whether the line is an RLE header ("x = 3, y = 4..."), and whether the text has one.
bool isRleHeader(std::string_view line);
bool hasRleHeader(std::string_view text);

// The text with its line breaks made spaces, fit for a comment or name line.
std::string oneLine(std::string_view text);

LifeError tooManyCells();
LifeError tooLarge();

// Moves the cells so that the least x and the least y are 0, sorted row-major, and
// returns the box's width and height.
std::pair<int64_t, int64_t> normalize(std::vector<engine::Cell>& cells);

}  // namespace pattern_text

}  // namespace diveved::storage
