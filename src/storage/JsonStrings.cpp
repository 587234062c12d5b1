// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/JsonStrings.h"

#include <simdjson.h>

#include "storage/JsonReader.h"

namespace diveved::storage {

namespace {

// The top-level array of `json`; it lives as long as `parser` is neither destroyed nor
// reused.
LifeResult<simdjson::dom::array> topLevelArray(simdjson::dom::parser& parser,
                                               std::string_view json) {
    using Result = LifeResult<simdjson::dom::array>;
    // A parse failure is passed on unchanged, so the caller sees parseJson's error.
    const auto root = parseJson(parser, json);
    if (!root.ok()) return Result::failure(root.error());
    simdjson::dom::array array;
    // A nonzero code means the root is not an array. The error then names what it is, e.g.
    // "Expected an array for the text, found an object."
    if (root->get_array().get(array)) {
        return Result::failure(typeMismatch(TRANSLATABLE("LifeError", "an array"),
                                            TRANSLATABLE("LifeError", "the text"), *root));
    }
    // The array points into the parser's storage, so the caller's parser must stay alive while it
    // is walked.
    return Result::success(array);
}

}  // namespace

LifeResult<std::vector<std::string>> stringArray(std::string_view json) {
    using Result = LifeResult<std::vector<std::string>>;
    // The parser is local and dies on return, so each string_view is copied into a std::string by
    // emplace_back.
    simdjson::dom::parser parser;
    const auto array = topLevelArray(parser, json);
    if (!array.ok()) return Result::failure(array.error());
    std::vector<std::string> strings;
    for (auto element : *array) {
        std::string_view text;
        // Stops at the first entry that is not a string, and the strings gathered so far are
        // dropped with the failure. An empty array gives an empty vector.
        if (element.get_string().get(text)) {
            return Result::failure(typeMismatch(TRANSLATABLE("LifeError", "a string"),
                                                TRANSLATABLE("LifeError", "an entry"), element));
        }
        strings.emplace_back(text);
    }
    return Result::success(std::move(strings));
}

LifeResult<std::vector<std::vector<std::string>>> stringRecords(
    std::string_view json, std::initializer_list<std::string_view> keys) {
    using Result = LifeResult<std::vector<std::vector<std::string>>>;
    simdjson::dom::parser parser;
    const auto array = topLevelArray(parser, json);
    if (!array.ok()) return Result::failure(array.error());
    std::vector<std::vector<std::string>> records;
    for (auto element : *array) {
        std::vector<std::string>& record = records.emplace_back();
        for (const std::string_view key : keys) {
            std::string_view text;
            // Indexing fails both for an entry that is not an object and for a missing key. Either
            // way, like a value that is not a string, it gives the same error naming the key. With
            // no keys, every entry gives an empty record.
            if (element[key].get_string().get(text)) {
                return Result::failure(LifeError::json(
                    {TRANSLATABLE("LifeError", "An entry has no string %1."), {quotedKey(key)}}));
            }
            record.emplace_back(text);
        }
    }
    return Result::success(std::move(records));
}

}  // namespace diveved::storage
