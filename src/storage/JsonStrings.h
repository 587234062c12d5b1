// SPDX-License-Identifier: GPL-3.0-or-later
// JSON texts made only of strings, read for layers that see no JSON parser: the
// clipboard's pattern rows and the guided tour's steps are such texts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "storage/LifeError.h"

namespace diveved::storage {

// The strings of a JSON array of strings; anything else is refused.
[[nodiscard]] LifeResult<std::vector<std::string>> stringArray(std::string_view json);

// For a JSON array of objects, the members named `keys` of each object, in the order of
// `keys`. Refused unless every one of them is present and a string; other members are
// ignored.
[[nodiscard]] LifeResult<std::vector<std::vector<std::string>>> stringRecords(
    std::string_view json, std::initializer_list<std::string_view> keys);

}  // namespace diveved::storage
