// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing the JSON text of a canvas document, a little more leniently than a strict
// parse where other writers differ harmlessly: a leading UTF-8 byte-order mark is
// skipped, and a number too large for a double, which the parser refuses wherever it
// stands, is let through in the value of a top-level key that the document reader
// ignores. Everything else that a strict parse refuses stays refused.
#pragma once

#include <string_view>

#include "storage/JsonReader.h"

namespace diveved::storage {

// The element lives as long as `parser` is neither destroyed nor reused.
LifeResult<simdjson::dom::element> parseDocumentJson(simdjson::dom::parser& parser,
                                                     std::string_view bytes);

}  // namespace diveved::storage
