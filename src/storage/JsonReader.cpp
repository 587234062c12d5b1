// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/JsonReader.h"

#include <cmath>

namespace diveved::storage {

namespace {

std::string describe(simdjson::dom::element value) {
    using simdjson::dom::element_type;
    switch (value.type()) {
        case element_type::ARRAY:
            return "an array";
        case element_type::OBJECT:
            return "an object";
        case element_type::INT64:
            return "an integer";
        case element_type::UINT64:
            return "an integer beyond the 64-bit signed range";
        case element_type::DOUBLE:
            return "a number with a fraction or beyond the 64-bit signed range";
        case element_type::STRING:
            return "a string";
        case element_type::BOOL:
            return "a Boolean";
        case element_type::NULL_VALUE:
            return "null";
    }
    return "an unknown value";
}

}  // namespace

bool readInteger(simdjson::dom::element value, int64_t& out) {
    if (value.get_int64().get(out) == simdjson::SUCCESS) return true;
    if (value.type() != simdjson::dom::element_type::DOUBLE) return false;
    const double number = value.get_double().value_unsafe();
    // The doubles in [-2^63, 2^63) convert to 64-bit integers without overflow.
    if (number < -0x1p63 || number >= 0x1p63 || number != std::trunc(number)) return false;
    out = static_cast<int64_t>(number);
    return true;
}

simdjson::simdjson_result<simdjson::dom::element> parseBytes(simdjson::dom::parser& parser,
                                                             std::string_view bytes) {
    if (bytes.empty()) return simdjson::EMPTY;
    return parser.parse(bytes.data(), bytes.size());
}

LifeResult<simdjson::dom::element> parseJson(simdjson::dom::parser& parser,
                                             std::string_view bytes) {
    simdjson::dom::element root;
    if (const auto error = parseBytes(parser, bytes).get(root)) {
        return LifeResult<simdjson::dom::element>::failure(LifeError::json(
            std::string("The data is not valid JSON: ") + simdjson::error_message(error)));
    }
    return LifeResult<simdjson::dom::element>::success(root);
}

LifeError typeMismatch(std::string_view expected, std::string_view what,
                       simdjson::dom::element found) {
    std::string description = "Expected ";
    description.append(expected).append(" for ").append(what).append(", found ");
    description.append(describe(found)).append(".");
    return LifeError::json(std::move(description));
}

std::string quoted(std::string_view key) {
    std::string text = "\"";
    text.append(key).append("\"");
    return text;
}

}  // namespace diveved::storage
