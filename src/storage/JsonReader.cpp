// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/JsonReader.h"

#include <cmath>

namespace diveved::storage {

namespace {

// The kind of value found, filled into the "%3" of typeMismatch.
UserText describe(simdjson::dom::element value) {
    using simdjson::dom::element_type;
    switch (value.type()) {
        case element_type::ARRAY:
            return TRANSLATABLE("LifeError", "an array");
        case element_type::OBJECT:
            return TRANSLATABLE("LifeError", "an object");
        // simdjson keeps an integer past the signed range as UINT64.
        case element_type::INT64:
            return TRANSLATABLE("LifeError", "an integer");
        case element_type::UINT64:
            return TRANSLATABLE("LifeError", "an integer beyond the 64-bit signed range");
        case element_type::DOUBLE:
            return TRANSLATABLE("LifeError",
                                "a number with a fraction or beyond the 64-bit signed range");
        case element_type::STRING:
            return TRANSLATABLE("LifeError", "a string");
        case element_type::BOOL:
            return TRANSLATABLE("LifeError", "a Boolean");
        case element_type::NULL_VALUE:
            return UserText::verbatim("null");
    }
    // Returned for any type the switch does not list.
    return TRANSLATABLE("LifeError", "an unknown value");
}

}  // namespace

bool readInteger(simdjson::dom::element value, int64_t& out) {
    // An integer written as such is taken here. "100.0" or "1e2" is parsed as DOUBLE and goes on
    // to the checks below. A UINT64 value fails both this test and the DOUBLE test and is refused.
    if (value.get_int64().get(out) == simdjson::SUCCESS) return true;
    if (value.type() != simdjson::dom::element_type::DOUBLE) return false;
    // Read unchecked because the type was just found to be DOUBLE.
    const double number = value.get_double().value_unsafe();
    // The doubles in [-2^63, 2^63) convert to 64-bit integers without overflow.
    if (number < -0x1p63 || number >= 0x1p63 || number != std::trunc(number)) return false;
    // For example, 1e2 passes all three checks and gives 100, 2.5 fails the trunc check, and
    // 9.3e18 fails the upper bound.
    out = static_cast<int64_t>(number);
    return true;
}

simdjson::simdjson_result<simdjson::dom::element> parseBytes(simdjson::dom::parser& parser,
                                                             std::string_view bytes) {
    // EMPTY makes the caller report an empty text like any other parse error.
    if (bytes.empty()) return simdjson::EMPTY;
    return parser.parse(bytes.data(), bytes.size());
}

LifeResult<simdjson::dom::element> parseJson(simdjson::dom::parser& parser,
                                             std::string_view bytes) {
    simdjson::dom::element root;
    // Any nonzero code is a failure, and simdjson's own message is put verbatim into the
    // translated sentence.
    if (const auto error = parseBytes(parser, bytes).get(root)) {
        return LifeResult<simdjson::dom::element>::failure(
            LifeError::json({TRANSLATABLE("LifeError", "The data is not valid JSON: %1"),
                             {UserText::verbatim(simdjson::error_message(error))}}));
    }
    return LifeResult<simdjson::dom::element>::success(root);
}

LifeError typeMismatch(UserText expected, UserText what, simdjson::dom::element found) {
    return LifeError::json({TRANSLATABLE("LifeError", "Expected %1 for %2, found %3."),
                            {std::move(expected), std::move(what), describe(found)}});
}

std::string quoted(std::string_view key) {
    std::string text = "\"";
    text.append(key).append("\"");
    return text;
}

UserText quotedKey(std::string_view key) {
    return UserText::verbatim(quoted(key));
}

}  // namespace diveved::storage
