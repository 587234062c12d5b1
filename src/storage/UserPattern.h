// SPDX-License-Identifier: GPL-3.0-or-later
// A pattern the user saved from a selection, and its two file forms: the list of all
// user patterns ("patterns.json" in the session folder) and one pattern file per
// pattern in the canvas library (name + ".pattern.json").
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <string>
#include <vector>

#include "storage/LifeError.h"

namespace diveved::storage {

struct UserPattern {
    std::string name;               // UTF-8; unique within the store's list
    std::vector<std::string> rows;  // "O" for a live cell, "." for a dead one

    friend bool operator==(const UserPattern&, const UserPattern&) = default;
};

// The list file: a JSON array of {"name", "rows"} objects. Anything else is refused.
[[nodiscard]] LifeResult<std::vector<UserPattern>> parseUserPatterns(QByteArrayView bytes);
QByteArray userPatternsJson(const std::vector<UserPattern>& patterns);

// A pattern file: an object with a string "name" and a "grid" of 1 to 512 rows of at
// most 512 entries, each 0 or 1. Other members are ignored.
[[nodiscard]] LifeResult<UserPattern> parsePatternFile(QByteArrayView bytes);
// The pattern file object: "name", "type", "version", "rows", "cols" and "grid".
QByteArray patternFileJson(const UserPattern& pattern);

}  // namespace diveved::storage
