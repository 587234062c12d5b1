// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/PatternBoard.h"

#include <algorithm>

#include "engine/PatternRows.h"
#include "storage/PatternText.h"

namespace diveved::storage {

namespace {

// Reads the engine's rule back into file form. An unbounded engine gets sizes 0, as parseRule
// leaves them, so the result compares equal to a parsed infinite rule.
LifeRule ruleOf(const engine::LifeEngine& engine) {
    LifeRule rule;
    rule.survivalMin = engine.survivalMin;
    rule.survivalMax = engine.survivalMax;
    rule.birthCount = engine.birthCount;
    rule.finite = engine.borders;
    rule.wrap = engine.wrap;
    rule.cols = engine.borders ? engine.cols : 0;
    rule.rows = engine.borders ? engine.rows : 0;
    return rule;
}

}  // namespace

PatternFile patternOfBoard(const engine::LifeEngine& engine) {
    PatternFile pattern;
    pattern.name = engine.name;
    pattern.rule = ruleOf(engine);
    pattern.cells = engine.live().sorted();
    // A bounded board keeps its board coordinates and reports the full board as the box.
    // boardOfPattern checks that box against the same board size when the file is reopened.
    if (engine.borders) {
        pattern.width = engine.cols;
        pattern.height = engine.rows;
    } else {
        std::tie(pattern.width, pattern.height) = pattern_text::normalize(pattern.cells);
    }
    return pattern;
}

PatternFile patternOfRows(const std::vector<std::string>& rows, const engine::LifeEngine& engine) {
    PatternFile pattern;
    pattern.name = engine.name;
    pattern.rule = ruleOf(engine);
    // The rows stand alone, so the board's size is dropped and only its neighbour counts are kept.
    pattern.rule.finite = false;
    pattern.rule.cols = pattern.rule.rows = 0;
    for (size_t y = 0; y < rows.size(); ++y) {
        // Each live character becomes a cell at its column and row index.
        engine::forEachCharacter(rows[y], [&](int64_t x, bool live) {
            if (live) pattern.cells.push_back({x, int64_t(y)});
        });
    }
    pattern.width = engine::patternWidth(rows);
    pattern.height = int64_t(rows.size());
    return pattern;
}

LifeResult<engine::LifeEngine> boardOfPattern(const PatternFile& pattern,
                                              const std::string& fallbackName) {
    engine::LifeEngine engine;
    const LifeRule& rule = pattern.rule;
    engine.survivalMin = rule.survivalMin;
    engine.survivalMax = rule.survivalMax;
    engine.birthCount = rule.birthCount;
    if (rule.finite) {
        // The box is checked against the rule's board before any grid is built.
        if (pattern.width > rule.cols || pattern.height > rule.rows) {
            return LifeResult<engine::LifeEngine>::failure(LifeError::pattern(
                TRANSLATABLE("LifeError", "The pattern is larger than the board its rule gives.")));
        }
        engine.borders = true;
        engine.wrap = rule.wrap;
        engine.cols = rule.cols;
        engine.rows = rule.rows;
        // Both grids are replaced with grids of the rule's size. The cursor is clamped to the last
        // column and row so it stays on the board.
        engine.cells = engine::BitGrid(engine.cols, engine.rows);
        engine.selected = engine::BitGrid(engine.cols, engine.rows);
        engine.cursorX = std::min(engine.cursorX, engine.cols - 1);
        engine.cursorY = std::min(engine.cursorY, engine.rows - 1);
    }
    // Cells are set at their own coordinates, so a pattern from readPattern lands with its box at
    // (0, 0).
    for (const engine::Cell& c : pattern.cells) engine.set(c.x, c.y, true);
    engine.name = pattern.name.empty() ? fallbackName : pattern.name;
    engine.rememberSeed();
    return LifeResult<engine::LifeEngine>::success(std::move(engine));
}

std::optional<std::vector<std::string>> rowsOfPattern(const PatternFile& pattern,
                                                      int64_t widthLimit, int64_t heightLimit) {
    // The limits are checked before width × height characters are allocated.
    if (pattern.width > widthLimit || pattern.height > heightLimit) return std::nullopt;
    std::vector<std::string> rows(size_t(pattern.height), std::string(size_t(pattern.width), '.'));
    // Relies on every cell lying inside the box, as normalize leaves them.
    for (const engine::Cell& c : pattern.cells) rows[size_t(c.y)][size_t(c.x)] = 'O';
    return rows;
}

}  // namespace diveved::storage
