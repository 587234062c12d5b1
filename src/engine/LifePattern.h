// SPDX-License-Identifier: GPL-3.0-or-later
// A named pattern in the pattern-rows format: one text row per board row, top row
// first; "O" is a live cell, every other character a dead one ("." when we write).
#pragma once

#include <string>
#include <vector>

namespace diveved::engine {

struct LifePattern {
    std::string name;
    std::string category;
    std::string detail;
    std::vector<std::string> rows;

    friend bool operator==(const LifePattern&, const LifePattern&) = default;
};

// The sixteen built-in patterns, in the order the pattern list shows them.
const std::vector<LifePattern>& patterns();

}  // namespace diveved::engine
