// SPDX-License-Identifier: GPL-3.0-or-later
// Reading untrusted JSON with simdjson's DOM parser. Failures to parse, and values of
// the wrong kind, become errors of the "JSON" domain whose description names the
// offending key, so callers can show them to the user as they are.
#pragma once

#include <simdjson.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "storage/LifeError.h"

namespace diveved::storage {

// simdjson's parse, safe for empty input (which simdjson would copy from a null
// pointer): every reader parses through this.
simdjson::simdjson_result<simdjson::dom::element> parseBytes(simdjson::dom::parser& parser,
                                                             std::string_view bytes);

// Parses one complete JSON text. Refuses text that is not UTF-8, content after the
// value, numbers beyond a double's range and nesting deeper than the parser allows.
// The element lives as long as `parser` is neither destroyed nor reused.
LifeResult<simdjson::dom::element> parseJson(simdjson::dom::parser& parser, std::string_view bytes);

// An integer in the signed 64-bit range, written as one or as a number with no
// fractional part ("100.0", "1e2"), as writers that keep every number a double do.
bool readInteger(simdjson::dom::element value, int64_t& out);

// "Expected an integer for "rows", found a string."
LifeError typeMismatch(UserText expected, UserText what, simdjson::dom::element found);

// A key as it appears in descriptions: in double quotes.
std::string quoted(std::string_view key);
// The same, as a part of a description.
UserText quotedKey(std::string_view key);

}  // namespace diveved::storage
