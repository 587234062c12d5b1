// SPDX-License-Identifier: GPL-3.0-or-later
// A pattern as the Life community's files carry it (RLE, plaintext, Macrocell): the
// live cells, the rule, the name and the comments. Every format reads into and writes
// from this one value, so the store, the clipboard and the command line never depend
// on which format a file has. Readers take untrusted text and bound their memory by
// the cell budget, never by sizes a header claims.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Cell.h"
#include "storage/LifeError.h"
#include "storage/LifeRule.h"

namespace diveved::storage {

// The most live cells a pattern file may hold, and the largest text a reader takes.
inline constexpr int64_t patternCellBudget = int64_t(1) << 22;  // 4,194,304
inline constexpr size_t patternByteLimit = size_t(64) << 20;    // 64 MiB

struct PatternFile {
    // Live cells in row-major order, inside the box from (0, 0) to (width, height).
    std::vector<engine::Cell> cells;
    int64_t width = 0;
    int64_t height = 0;
    LifeRule rule;
    std::string name;  // empty when the file names no pattern
    std::vector<std::string> comments;

    friend bool operator==(const PatternFile&, const PatternFile&) = default;
};

// The formats of the files the application reads and writes; `json` is the canvas
// document, which holds a whole board rather than a pattern.
enum class FileFormat { json, rle, plaintext, macrocell };

// The pattern format the text is in, judged by its content; none for anything else,
// JSON included.
std::optional<FileFormat> patternFormat(std::string_view text);

// The format a file name asks for by its extension (".rle", ".cells", ".mc"); JSON for
// every other name.
FileFormat formatOfName(std::string_view fileName);

// Reads a pattern in whichever format its content has.
LifeResult<PatternFile> readPattern(std::string_view text);

// Reads a pattern pasted from elsewhere: lines of prose before an RLE header or before
// plaintext rows are skipped.
LifeResult<PatternFile> readPastedPattern(std::string_view text);

// The pattern in a pattern format (JSON gives RLE). Refuses plaintext whose rows would
// take more than the byte limit, as a few cells far apart would.
LifeResult<std::string> writePattern(const PatternFile& pattern, FileFormat format);

// The readers and writers of each format.
LifeResult<PatternFile> readRle(std::string_view text);
std::string writeRle(const PatternFile& pattern);
LifeResult<PatternFile> readPlaintext(std::string_view text);
std::string writePlaintext(const PatternFile& pattern);
LifeResult<PatternFile> readMacrocell(std::string_view text);
std::string writeMacrocell(const PatternFile& pattern);

}  // namespace diveved::storage
