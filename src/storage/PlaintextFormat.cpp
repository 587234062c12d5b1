// SPDX-License-Identifier: GPL-3.0-or-later
// Plaintext (".cells"): "!" comment lines, "!Name: name" among them, then one line per
// row with "." for a dead cell and "O" (or "*") for a live one.
#include <algorithm>

#include "storage/PatternFile.h"
#include "storage/PatternText.h"

namespace diveved::storage {

using namespace pattern_text;

// Each line that does not start with "!" is one row, y counting only such lines, so a blank line
// still takes up a row. Each "O" or "*" becomes a cell at its column in the trimmed row. For
// example, the rows ".O." and "O" give the cells (1, 0) and (0, 1), a width of 2 and a height of
// 2.
LifeResult<PatternFile> readPlaintext(std::string_view text) {
    using Result = LifeResult<PatternFile>;
    // The size is checked before any line is read, so an oversized text costs no parsing.
    if (text.size() > patternByteLimit) return Result::failure(tooLarge());
    PatternFile pattern;
    int64_t y = 0, lineNumber = 0;
    while (!text.empty()) {
        const std::string_view line = takeLine(text);
        ++lineNumber;
        // Comment lines `continue` before y advances, so a "!" line between rows does not shift
        // the rows after it.
        if (line.starts_with('!')) {
            const std::string_view comment = trimmed(line.substr(1));
            // The match comes after trimming, so "! Name: x" names the pattern just as "!Name: x"
            // does.
            if (comment.starts_with("Name:")) {
                pattern.name = trimmed(comment.substr(5));
            } else {
                pattern.comments.emplace_back(comment);
            }
            continue;
        }
        const std::string_view row = trimmed(line);
        for (size_t x = 0; x < row.size(); ++x) {
            if (row[x] == '.') continue;
            if (row[x] != 'O' && row[x] != '*') {
                return Result::failure(LifeError::pattern(
                    {TRANSLATABLE(
                         "LifeError",
                         "The plaintext pattern has an unexpected character “%1” on line %2."),
                     {UserText::verbatim(std::string(1, row[x])),
                      UserText::verbatim(std::to_string(lineNumber))}}));
            }
            // The budget is checked before the cell is added, so a file with too many cells fails
            // at the first cell over the limit.
            if (int64_t(pattern.cells.size()) >= patternCellBudget) {
                return Result::failure(tooManyCells());
            }
            pattern.cells.push_back({int64_t(x), y});
            pattern.width = std::max(pattern.width, int64_t(x) + 1);
        }
        ++y;
    }
    // Cells are appended with y never decreasing, so the last cell has the greatest y. Rows with
    // no live cells after it add nothing to the height.
    pattern.height = pattern.cells.empty() ? 0 : pattern.cells.back().y + 1;
    return Result::success(std::move(pattern));
}

// Rows run from 0 to the last cell's row. Each row holds dots up to its last live cell and nothing
// beyond it. For example, the cells (2, 0) and (0, 2) give "..O", ".", "O". Cells are taken as
// lying inside the box, with coordinates that are not negative.
std::string writePlaintext(const PatternFile& pattern) {
    // The pattern is const, so the cells are copied and the copy is sorted only when it is out of
    // order.
    std::vector<engine::Cell> cells = pattern.cells;
    if (!std::is_sorted(cells.begin(), cells.end(), engine::rowMajorLess)) {
        std::sort(cells.begin(), cells.end(), engine::rowMajorLess);
    }
    std::string out;
    // oneLine turns line breaks into spaces, so a name or comment cannot start a line that reads
    // as a row.
    if (!pattern.name.empty()) out.append("!Name: ").append(oneLine(pattern.name)).append("\n");
    for (const std::string& comment : pattern.comments)
        out.append("!").append(oneLine(comment)).append("\n");
    int64_t y = 0;
    // y advances on every pass, while i advances only past the cells of row y, so an empty row
    // still gets its own line.
    for (size_t i = 0; i < cells.size(); ++y) {
        int64_t x = 0;
        for (; i < cells.size() && cells[i].y == y; ++i) {
            out.append(size_t(cells[i].x - x), '.');
            out += 'O';
            x = cells[i].x + 1;
        }
        // x stays 0 only when row y has no cell, since a cell at column 0 leaves x at 1. An empty
        // row therefore becomes a single dot rather than an empty line.
        if (x == 0) out += '.';
        out += '\n';
    }
    return out;
}

}  // namespace diveved::storage
