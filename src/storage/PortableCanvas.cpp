// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/PortableCanvas.h"

#include <simdjson.h>

#include "storage/DocumentJson.h"
#include "storage/JsonReader.h"

namespace diveved::storage {

namespace {

// A key that is absent gives false. A value that readInteger cannot take counts as too large only
// when simdjson holds it as an unsigned 64-bit integer. Floats, strings and other types give
// false.
bool exceedsPortableSide(simdjson::dom::object object, std::string_view key) {
    simdjson::dom::element value;
    if (object[key].get(value) != simdjson::SUCCESS) return false;
    int64_t side = 0;
    if (readInteger(value, side)) return side > portableSide;
    return value.is_uint64();  // beyond the signed range, so certainly too large
}

}  // namespace

// Parse errors pass through as failures, while a root that is not an object gives false. For
// example, {"cols": 101, "rows": 5} gives true and {"cols": 100} gives false.
LifeResult<bool> portableSizeExceeded(std::string_view text) {
    simdjson::dom::parser parser;
    const auto root = parseDocumentJson(parser, text);
    if (!root.ok()) return LifeResult<bool>::failure(root.error());
    simdjson::dom::object object;
    if (root->get_object().get(object) != simdjson::SUCCESS)
        return LifeResult<bool>::success(false);
    return LifeResult<bool>::success(exceedsPortableSide(object, "cols") ||
                                     exceedsPortableSide(object, "rows"));
}

// A parse failure, an absent member or a value that is not a Boolean all give false, so only an
// explicit true makes a document portable.
bool isPortableDocument(std::string_view document) {
    simdjson::dom::parser parser;
    const auto root = parseJson(parser, document);
    bool compatible = false;
    return root.ok() && (*root)["v2_compatible"].get_bool().get(compatible) == simdjson::SUCCESS &&
           compatible;
}

}  // namespace diveved::storage
