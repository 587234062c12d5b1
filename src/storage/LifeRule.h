// SPDX-License-Identifier: GPL-3.0-or-later
// The rule and board a pattern file asks for, in the family this application runs:
// birth at one neighbour count, survival over one range of counts, on the infinite
// plane or a bounded board that wraps (a torus) or not (a plane with dead edges).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "storage/LifeError.h"

namespace diveved::storage {

struct LifeRule {
    int64_t survivalMin = 2;
    int64_t survivalMax = 3;
    int64_t birthCount = 3;
    bool finite = false;  // false: the infinite plane, and cols, rows and wrap are unused
    bool wrap = false;
    int64_t cols = 0;
    int64_t rows = 0;

    friend bool operator==(const LifeRule&, const LifeRule&) = default;
};

// Reads "B3/S23", "b3/s23", "B3S23", the older "23/3" (survival first) and a board
// suffix ":T512,512" (torus) or ":P512,512" (bounded plane; zero sizes: infinite).
// Refuses, naming the rule, every rule outside the family and boards outside 5–512.
LifeResult<LifeRule> parseRule(std::string_view text);

// "B3/S23", with ":T" or ":P" and the size on a finite board.
std::string ruleText(const LifeRule& rule);

}  // namespace diveved::storage
