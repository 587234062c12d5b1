// SPDX-License-Identifier: GPL-3.0-or-later
// The check every pattern reader's fuzz target makes: any input is read or refused
// with a description, never a crash; a pattern read, written in the same format and
// read again keeps its cells (and, where the format carries one, its rule).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "storage/PatternFile.h"

inline void requirePattern(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "pattern round trip: %s\n", what);
    std::abort();
}

inline void checkRoundTrip(
    const uint8_t* data, size_t size, diveved::storage::FileFormat format,
    diveved::storage::LifeResult<diveved::storage::PatternFile> (*reader)(std::string_view)) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto pasted = diveved::storage::readPastedPattern(text);
    requirePattern(pasted.ok() || !pasted.error().description().empty(), "a paste without reason");
    const auto first = reader(text);
    if (!first.ok()) {
        requirePattern(!first.error().description().empty(), "a refusal without a description");
        return;
    }
    requirePattern(int64_t(first->cells.size()) <= diveved::storage::patternCellBudget,
                   "over the budget");
    const auto written = diveved::storage::writePattern(*first, format);
    if (!written.ok()) return;
    const auto second = reader(*written);
    requirePattern(second.ok(), "the written pattern was refused");
    requirePattern(second->cells == first->cells, "the cells changed on the way");
    if (format != diveved::storage::FileFormat::plaintext) {
        requirePattern(second->rule == first->rule, "the rule changed on the way");
    }
}
