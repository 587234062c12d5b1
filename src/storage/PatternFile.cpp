// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/PatternFile.h"

#include <algorithm>
#include <limits>

#include "storage/PatternText.h"

namespace diveved::storage {

using namespace pattern_text;

namespace {

constexpr char notAPatternText[] = TRANSLATABLE(
    "LifeError", "This text is not a Life pattern in RLE, plaintext or Macrocell form.");
constexpr char plaintextTooLargeText[] = TRANSLATABLE(
    "LifeError", "The pattern spans too large an area for plaintext. Export it as RLE.");

// Compares the ending without regard to case, so "GLIDER.RLE" counts as ".rle".
bool endsWith(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - ptrdiff_t(suffix.size()),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// A blank line passes, as does any mix of ".", "O" and "*".
bool isPlaintextRow(std::string_view line) {
    return trimmed(line).find_first_not_of(".O*") == std::string_view::npos;
}

bool isRleBody(std::string_view line) {
    line = trimmed(line);
    // Allows digits, the letters b, o and A, ".", "$", "!" and blanks, and the line must not be
    // empty once trimmed.
    return !line.empty() && line.find_first_not_of("0123456789bo.A$! \t") == std::string_view::npos;
}

// Plaintext: comment lines starting with "!" and rows, at least one of them not blank.
bool isPlaintext(std::string_view text) {
    bool row = false;
    while (!text.empty()) {
        const std::string_view line = takeLine(text);
        if (line.starts_with('!')) continue;
        if (!isPlaintextRow(line)) return false;
        // Blank lines are allowed but do not count, so text made only of comments and blank lines
        // is not plaintext.
        row = row || !trimmed(line).empty();
    }
    return row;
}

// An RLE body without a header: its first line that is not a comment holds only runs.
bool isHeaderlessRle(std::string_view text) {
    while (!text.empty()) {
        const std::string_view line = takeLine(text);
        if (line.starts_with('#') || trimmed(line).empty()) continue;
        return isRleBody(line);
    }
    return false;
}

// Prose is a line that no format could hold.
bool isProse(std::string_view line) {
    // Blank lines count as prose, so leading blank lines are skipped too.
    if (trimmed(line).empty()) return true;
    if (line.starts_with('#') || line.starts_with('!')) return false;
    return !isPlaintextRow(line) && !isRleBody(line);
}

}  // namespace

namespace pattern_text {

// "x = 3, y = 4...": the first line of an RLE pattern after its comments.
bool isRleHeader(std::string_view line) {
    line = trimmed(line);
    if (line.empty() || (line.front() != 'x' && line.front() != 'X')) return false;
    line = trimmed(line.substr(1));
    // Accepts "x = 3", "X=3" and even "x=" alone, since only the letter and the equals sign are
    // checked.
    return !line.empty() && line.front() == '=';
}

bool hasRleHeader(std::string_view text) {
    while (!text.empty()) {
        // Every line is tried, not only the first, so comments or other lines may come before the
        // header.
        if (isRleHeader(takeLine(text))) return true;
    }
    return false;
}

std::string oneLine(std::string_view text) {
    std::string line(text);
    // Line breaks become spaces, so a name or comment written after "#N " or "#C " cannot start a
    // new line.
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return line;
}

LifeError tooManyCells() {
    return LifeError::pattern(TRANSLATABLE(
        "LifeError", "The pattern has more than 4,194,304 live cells, more than Diveved reads."));
}

LifeError tooLarge() {
    return LifeError::pattern(
        TRANSLATABLE("LifeError", "The pattern is larger than 64 MB, more than Diveved reads."));
}

// Shifts the cells so the smallest x and y become 0, and returns the box size. Cells (5, 7) and
// (6, 9) become (0, 0) and (1, 2) in a 2 × 3 box. An empty list gives a 0 × 0 box.
std::pair<int64_t, int64_t> normalize(std::vector<engine::Cell>& cells) {
    if (cells.empty()) return {0, 0};
    int64_t minX = std::numeric_limits<int64_t>::max(), maxX = std::numeric_limits<int64_t>::min();
    int64_t minY = minX, maxY = maxX;
    for (const engine::Cell& c : cells) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    for (engine::Cell& c : cells) c = {c.x - minX, c.y - minY};
    if (!std::is_sorted(cells.begin(), cells.end(), engine::rowMajorLess)) {
        std::sort(cells.begin(), cells.end(), engine::rowMajorLess);
    }
    return {maxX - minX + 1, maxY - minY + 1};
}

}  // namespace pattern_text

std::optional<FileFormat> patternFormat(std::string_view text) {
    // The order matters: a Macrocell header comes first, then an RLE header on any line, then
    // plaintext before headerless RLE. Text made of rows of dots fits both of the last two and is
    // read as plaintext.
    if (text.starts_with("[M2]")) return FileFormat::macrocell;
    if (hasRleHeader(text)) return FileFormat::rle;
    if (isPlaintext(text)) return FileFormat::plaintext;
    if (isHeaderlessRle(text)) return FileFormat::rle;
    return std::nullopt;
}

FileFormat formatOfName(std::string_view fileName) {
    if (endsWith(fileName, ".rle")) return FileFormat::rle;
    if (endsWith(fileName, ".cells")) return FileFormat::plaintext;
    if (endsWith(fileName, ".mc")) return FileFormat::macrocell;
    // Any other name, including one with no extension, is taken as JSON.
    return FileFormat::json;
}

LifeResult<PatternFile> readPattern(std::string_view text) {
    if (text.size() > patternByteLimit) return LifeResult<PatternFile>::failure(tooLarge());
    // Text that no test recognises falls to the JSON case and becomes the not-recognised error,
    // which callers can tell apart with isPatternNotRecognised.
    switch (patternFormat(text).value_or(FileFormat::json)) {
        case FileFormat::rle:
            return readRle(text);
        case FileFormat::plaintext:
            return readPlaintext(text);
        case FileFormat::macrocell:
            return readMacrocell(text);
        case FileFormat::json:
            break;
    }
    return LifeResult<PatternFile>::failure(LifeError::patternNotRecognised(notAPatternText));
}

LifeResult<PatternFile> readPastedPattern(std::string_view text) {
    if (text.size() > patternByteLimit) return LifeResult<PatternFile>::failure(tooLarge());
    if (hasRleHeader(text)) return readRle(text);  // the reader skips prose before the header
    std::string_view rest = text;
    while (!rest.empty()) {
        // Lines are consumed from a copy, so rest moves past a line only when it is prose,
        // stopping at the first line a format could hold.
        std::string_view after = rest;
        if (!isProse(takeLine(after))) break;
        rest = after;
    }
    return readPattern(rest);
}

LifeResult<std::string> writePattern(const PatternFile& pattern, FileFormat format) {
    using Result = LifeResult<std::string>;
    switch (format) {
        case FileFormat::plaintext:
            // Each row takes width + 1 bytes with its newline. Comparing against the limit divided
            // by height avoids multiplying width by height, which could overflow.
            if (pattern.height > 0 &&
                pattern.width + 1 > int64_t(patternByteLimit) / pattern.height) {
                return Result::failure(LifeError::pattern(plaintextTooLargeText));
            }
            return Result::success(writePlaintext(pattern));
        case FileFormat::macrocell:
            return Result::success(writeMacrocell(pattern));
        case FileFormat::rle:
        // JSON also falls through to RLE.
        case FileFormat::json:
            break;
    }
    return Result::success(writeRle(pattern));
}

}  // namespace diveved::storage
