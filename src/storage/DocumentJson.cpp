// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/DocumentJson.h"

#include <algorithm>
#include <array>
#include <string>

namespace diveved::storage {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// The top-level keys that LifeDocumentReader.cpp decodes.
constexpr std::array<std::string_view, 19> readKeys = {
    "rows",         "cols",          "grid",        "generation_zero_grid", "generation",
    "wrap",         "speed",         "name",        "native_cols",          "native_rows",
    "rules",        "v2_compatible", "borders",     "live_cells",           "generation_zero_cells",
    "survival_min", "survival_max",  "birth_count", "population_history"};

bool isReadDocumentKey(std::string_view key) {
    return std::find(readKeys.begin(), readKeys.end(), key) != readKeys.end();
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isNumberCharacter(char c) {
    return isDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Whether the text is one JSON number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view text) {
    size_t i = 0;
    const auto skipDigits = [&] {
        const size_t start = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        return i > start;
    };
    const auto skip = [&](std::string_view any) {
        if (i < text.size() && any.find(text[i]) != std::string_view::npos) ++i;
    };
    skip("-");
    if (i < text.size() && text[i] == '0') {
        ++i;
    } else if (!skipDigits()) {
        return false;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!skipDigits()) return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        skip("+-");
        if (!skipDigits()) return false;
    }
    return i == text.size();
}

// A copy of the text in which every number inside the value of an ignored top-level key
// reads 0, padded with spaces to its length. Only well-formed numbers are replaced, so
// that anything else malformed is still found by the parser.
std::string withIgnoredNumbersZeroed(std::string_view text) {
    std::string out(text);
    int depth = 0;
    bool objectRoot = false;
    bool expectKey = false;  // at the root object's level, where a key comes next
    bool ignoring = false;   // inside the value of an ignored key
    for (size_t i = 0; i < out.size();) {
        const char c = out[i];
        if (c == '"') {
            size_t end = i + 1;
            bool escaped = false;
            for (; end < out.size() && out[end] != '"'; ++end) {
                if (out[end] == '\\') {
                    escaped = true;
                    ++end;
                }
            }
            if (depth == 1 && objectRoot && expectKey && end < out.size()) {
                // A key written with escapes counts as read: it may spell one.
                const std::string_view key(out.data() + i + 1, end - i - 1);
                ignoring = !escaped && !isReadDocumentKey(key);
                expectKey = false;
            }
            i = end + 1;
        } else if (c == '{' || c == '[') {
            if (depth == 0) objectRoot = c == '{';
            ++depth;
            expectKey = depth == 1 && objectRoot;
            ++i;
        } else if (c == '}' || c == ']') {
            --depth;
            ++i;
        } else if (c == ',' && depth == 1) {
            expectKey = objectRoot;
            ignoring = false;
            ++i;
        } else if (isNumberCharacter(c)) {
            size_t end = i;
            while (end < out.size() && isNumberCharacter(out[end])) ++end;
            if (ignoring && isJsonNumber(std::string_view(out).substr(i, end - i))) {
                out[i] = '0';
                std::fill(out.begin() + static_cast<ptrdiff_t>(i) + 1,
                          out.begin() + static_cast<ptrdiff_t>(end), ' ');
            }
            i = end;
        } else {
            ++i;
        }
    }
    return out;
}

}  // namespace

LifeResult<simdjson::dom::element> parseDocumentJson(simdjson::dom::parser& parser,
                                                     std::string_view bytes) {
    if (bytes.starts_with(byteOrderMark)) bytes.remove_prefix(byteOrderMark.size());
    simdjson::dom::element root;
    const auto error = parseBytes(parser, bytes).get(root);
    if (error == simdjson::SUCCESS) return LifeResult<simdjson::dom::element>::success(root);
    if (error == simdjson::NUMBER_ERROR &&
        parseBytes(parser, withIgnoredNumbersZeroed(bytes)).get(root) == simdjson::SUCCESS) {
        return LifeResult<simdjson::dom::element>::success(root);
    }
    // The strict parse again, for its own error.
    return parseJson(parser, bytes);
}

}  // namespace diveved::storage
