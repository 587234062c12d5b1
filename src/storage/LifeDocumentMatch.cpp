// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing two documents as JSON values: numbers by numeric value, arrays in order,
// objects regardless of key order (the last of duplicate keys counts, as when reading).
#include <map>

#include "storage/JsonReader.h"
#include "storage/LifeDocument.h"

namespace diveved::storage {

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

constexpr std::string_view populationKey = "population_history";

using Members = std::map<std::string_view, element>;

Members membersOf(simdjson::dom::object object) {
    Members members;
    for (const auto field : object) members[field.key] = field.value;
    return members;
}

bool isNumber(element_type type) {
    return type == element_type::INT64 || type == element_type::UINT64 ||
           type == element_type::DOUBLE;
}

// Integers compare exactly, beyond what a double can hold; a double equals an integer
// only when it is that whole number.
bool numbersEqual(element a, element b) {
    const auto wide = [](element e) -> __int128 {
        return e.type() == element_type::UINT64 ? __int128(uint64_t(e)) : __int128(int64_t(e));
    };
    const bool aDouble = a.type() == element_type::DOUBLE;
    const bool bDouble = b.type() == element_type::DOUBLE;
    if (aDouble && bDouble) return double(a) == double(b);
    if (!aDouble && !bDouble) return wide(a) == wide(b);
    const double d = aDouble ? double(a) : double(b);
    const __int128 i = wide(aDouble ? b : a);
    // Every int64 and uint64 lies in [-2^63, 2^64); outside it no integer can match.
    if (!(d >= -9223372036854775808.0 && d < 18446744073709551616.0)) return false;
    return d == static_cast<double>(static_cast<__int128>(d)) && static_cast<__int128>(d) == i;
}

bool valuesEqual(element a, element b);

bool membersEqual(const Members& a, const Members& b) {
    if (a.size() != b.size()) return false;
    for (auto itA = a.begin(), itB = b.begin(); itA != a.end(); ++itA, ++itB) {
        if (itA->first != itB->first || !valuesEqual(itA->second, itB->second)) return false;
    }
    return true;
}

bool valuesEqual(element a, element b) {
    if (isNumber(a.type()) && isNumber(b.type())) return numbersEqual(a, b);
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case element_type::ARRAY: {
            auto itA = simdjson::dom::array(a).begin(), endA = simdjson::dom::array(a).end();
            auto itB = simdjson::dom::array(b).begin(), endB = simdjson::dom::array(b).end();
            for (; itA != endA && itB != endB; ++itA, ++itB) {
                if (!valuesEqual(*itA, *itB)) return false;
            }
            return itA == endA && itB == endB;
        }
        case element_type::OBJECT:
            return membersEqual(membersOf(a), membersOf(b));
        case element_type::STRING:
            return std::string_view(a) == std::string_view(b);
        case element_type::BOOL:
            return bool(a) == bool(b);
        default:
            return true;  // null
    }
}

bool isObject(simdjson::dom::parser& parser, std::string_view bytes) {
    const auto root = parseJson(parser, bytes);
    return root.ok() && root->is_object();
}

}  // namespace

bool lifeDocumentsMatch(std::string_view current, std::string_view saved) {
    simdjson::dom::parser currentParser;
    if (current == saved) return isObject(currentParser, current);

    simdjson::dom::parser savedParser;
    const auto currentRoot = parseJson(currentParser, current);
    const auto savedRoot = parseJson(savedParser, saved);
    if (!currentRoot.ok() || !savedRoot.ok()) return false;
    if (!currentRoot->is_object() || !savedRoot->is_object()) return false;

    Members currentMembers = membersOf(*currentRoot);
    Members savedMembers = membersOf(*savedRoot);
    // A saved document without a population record predates it: the record is not
    // part of the content then, on either side.
    const auto savedPopulation = savedMembers.find(populationKey);
    if (savedPopulation == savedMembers.end() || savedPopulation->second.is_null()) {
        currentMembers.erase(populationKey);
        savedMembers.erase(populationKey);
    }
    return membersEqual(currentMembers, savedMembers);
}

}  // namespace diveved::storage
