// SPDX-License-Identifier: GPL-3.0-or-later
// Reading pattern rows. Widths and positions count user-perceived characters, not
// bytes: rows read from files may hold any UTF-8 text, so a letter with combining
// marks is one character, and so is each byte that is not valid UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace diveved::engine {

// Calls f(position, isLive) for every character of the row.
template <class F>
void forEachCharacter(std::string_view row, F&& f);

int64_t characterCount(std::string_view row);
int64_t patternWidth(const std::vector<std::string>& rows);

namespace pattern_rows_detail {
// Length in bytes of the character starting at `at`.
size_t characterLength(std::string_view row, size_t at);
}  // namespace pattern_rows_detail

template <class F>
void forEachCharacter(std::string_view row, F&& f) {
    int64_t position = 0;
    for (size_t at = 0; at < row.size(); ++position) {
        const size_t length = pattern_rows_detail::characterLength(row, at);
        f(position, length == 1 && row[at] == 'O');
        at += length;
    }
}

}  // namespace diveved::engine
