// SPDX-License-Identifier: GPL-3.0-or-later
// Pattern cells drawn as rows of "O" and ".", the box's full width, for readable checks.
#pragma once

#include <string>
#include <vector>

#include "storage/PatternFile.h"

inline std::string picture(const diveved::storage::PatternFile& pattern) {
    std::vector<std::string> rows(size_t(pattern.height), std::string(size_t(pattern.width), '.'));
    for (const diveved::engine::Cell& c : pattern.cells) rows.at(size_t(c.y)).at(size_t(c.x)) = 'O';
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    return text;
}
