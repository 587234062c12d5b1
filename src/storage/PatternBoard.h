// SPDX-License-Identifier: GPL-3.0-or-later
// Between boards and pattern files: the pattern a board or a selection makes, the
// fresh board a pattern file opens as, and the pattern rows it is placed with.
#pragma once

#include <string>
#include <vector>

#include "engine/LifeEngine.h"
#include "storage/PatternFile.h"

namespace diveved::storage {

// The board's live cells, rule and name. A finite board keeps its whole box, so the
// cells keep their places; the infinite canvas gives the box of its live cells.
PatternFile patternOfBoard(const engine::LifeEngine& engine);

// Pattern rows ("O" alive) under the board's name and rule on the infinite plane.
PatternFile patternOfRows(const std::vector<std::string>& rows, const engine::LifeEngine& engine);

// A fresh board at generation 0 holding the pattern: the bounded board its rule names,
// or else the infinite canvas with the pattern's top-left cell at (0, 0). `fallbackName`
// names it when the pattern has no name. Refuses a pattern larger than its own board.
LifeResult<engine::LifeEngine> boardOfPattern(const PatternFile& pattern,
                                              const std::string& fallbackName);

// The pattern as rows of "O" and "." a full box wide, or none when its box is wider or
// taller than the limits given.
std::optional<std::vector<std::string>> rowsOfPattern(const PatternFile& pattern,
                                                      int64_t widthLimit, int64_t heightLimit);

}  // namespace diveved::storage
