// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/LifeRule.h"

#include <bit>
#include <charconv>
#include <optional>

namespace diveved::storage {

namespace {

// Shown when the counting part is refused: a birth set of other than one count, or a survival set
// that is empty or has gaps.
constexpr char unsupportedText[] = TRANSLATABLE(
    "LifeError",
    "Rule %1 is not supported: Diveved runs rules that give birth at exactly one neighbour "
    "count and keep cells alive over one range of counts.");
// Shown when the text after the colon is not a board suffix that applyBoard accepts.
constexpr char boardText[] = TRANSLATABLE(
    "LifeError",
    "Rule %1 is not supported: Diveved runs unbounded boards, or bounded ones of 5 to 512 "
    "cells each way, wrapping or not.");
// Inclusive bounds checked on columns and rows separately, so a 5 × 512 board is accepted.
constexpr int64_t smallestSide = 5;
constexpr int64_t largestSide = 512;

// `reason` names the rule as %1.
LifeError refusal(std::string_view rule, const char* reason) {
    return LifeError::pattern({reason, {UserText::verbatim(std::string(rule))}});
}

// A set of neighbour counts as a bit mask, or none when a character is not a digit 0–8
// or a digit repeats.
std::optional<unsigned> counts(std::string_view digits) {
    // Bit n is set when count n is listed, so "23" gives 0b1100. An empty string gives 0, which
    // parseRule refuses for either set.
    unsigned mask = 0;
    for (const char c : digits) {
        // Testing the bit before setting it refuses a repeated digit, so "223" fails rather than
        // meaning "23".
        if (c < '0' || c > '8' || (mask & (1u << (c - '0')))) return std::nullopt;
        mask |= 1u << (c - '0');
    }
    return mask;
}

bool startsWithLetter(std::string_view text, char lower) {
    return !text.empty() && (text.front() == lower || text.front() == lower - 'a' + 'A');
}

// The birth and survival digits of "B3/S23", "B3S23", "S23/B3" or "23/3".
std::optional<std::pair<std::string_view, std::string_view>> birthAndSurvival(
    std::string_view text) {
    const size_t slash = text.find('/');
    if (startsWithLetter(text, 'b')) {
        const size_t s = text.find_first_of("sS");
        if (s == std::string_view::npos) return std::nullopt;
        // A slash right before the S ends the birth digits, so "B3/S23" (slash at 2, S at 3) and
        // "B3S23" (S at 2) both give birth "3". A slash anywhere else stays among the digits,
        // where counts refuses it.
        const size_t birthEnd = slash == s - 1 ? slash : s;
        return std::pair{text.substr(1, birthEnd - 1), text.substr(s + 1)};
    }
    if (startsWithLetter(text, 's')) {
        const size_t b = text.find_first_of("bB");
        if (b == std::string_view::npos) return std::nullopt;
        // The same with the letters swapped: "S23/B3" gives survival "23" and birth "3".
        const size_t survivalEnd = slash == b - 1 ? slash : b;
        return std::pair{text.substr(b + 1), text.substr(1, survivalEnd - 1)};
    }
    // Without a leading letter the older order applies, survival before the slash and birth after:
    // "23/3" gives birth "3" and survival "23".
    if (slash == std::string_view::npos) return std::nullopt;
    return std::pair{text.substr(slash + 1), text.substr(0, slash)};
}

std::optional<int64_t> side(std::string_view digits) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

// Applies ":T w,h", ":P w,h" or ":T n" (a square); false for anything else.
bool applyBoard(std::string_view suffix, LifeRule& rule) {
    if (suffix.empty()) return false;
    const char kind = suffix.front();
    if (kind != 'T' && kind != 't' && kind != 'P' && kind != 'p') return false;
    suffix.remove_prefix(1);
    const size_t comma = suffix.find(',');
    const auto cols = side(suffix.substr(0, comma));
    // Without a comma the one number gives both sides, so ":T20" is a 20 × 20 torus.
    const auto rows = comma == std::string_view::npos ? cols : side(suffix.substr(comma + 1));
    if (!cols || !rows) return false;
    // ":T0,0" or ":P0" asks for the infinite plane: the rule is left unbounded and the suffix
    // still counts as accepted.
    if (*cols == 0 && *rows == 0) return true;
    const auto fits = [](int64_t n) { return n >= smallestSide && n <= largestSide; };
    if (!fits(*cols) || !fits(*rows)) return false;
    rule.finite = true;
    rule.wrap = kind == 'T' || kind == 't';
    rule.cols = *cols;
    rule.rows = *rows;
    return true;
}

}  // namespace

LifeResult<LifeRule> parseRule(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    const size_t colon = text.find(':');
    const std::string_view counting = text.substr(0, colon);

    const auto parts = birthAndSurvival(counting);
    const auto birth = parts ? counts(parts->first) : std::nullopt;
    const auto survival = parts ? counts(parts->second) : std::nullopt;
    // Birth must be exactly one count, and survival at least one.
    if (!birth || !survival || std::popcount(*birth) != 1 || *survival == 0) {
        return LifeResult<LifeRule>::failure(refusal(text, unsupportedText));
    }
    const int low = std::countr_zero(*survival);
    const int high = 31 - std::countl_zero(*survival);
    // Survival is accepted only when its bits are contiguous. "S23" gives mask 12, low 2, high 3
    // and popcount 2, which equals 3 − 2 + 1. "S235" has popcount 3 against a span of 4, so it is
    // refused.
    if (std::popcount(*survival) != high - low + 1) {
        return LifeResult<LifeRule>::failure(refusal(text, unsupportedText));
    }
    LifeRule rule;
    rule.birthCount = std::countr_zero(*birth);
    rule.survivalMin = low;
    rule.survivalMax = high;
    // The board is applied before the birth-at-0 check, so "B0/S1:T10,10" is accepted while
    // "B0/S1" alone is refused.
    if (colon != std::string_view::npos && !applyBoard(text.substr(colon + 1), rule)) {
        return LifeResult<LifeRule>::failure(refusal(text, boardText));
    }
    if (rule.birthCount == 0 && !rule.finite) {
        return LifeResult<LifeRule>::failure(
            refusal(text, TRANSLATABLE("LifeError",
                                       "Rule %1 is not supported on an unbounded board: birth "
                                       "at 0 needs a finite canvas.")));
    }
    return LifeResult<LifeRule>::success(rule);
}

std::string ruleText(const LifeRule& rule) {
    std::string text = "B";
    text.append(std::to_string(rule.birthCount)).append("/S");
    // The survival range is written as each count in turn, so min 2 and max 3 give "S23", which
    // parseRule reads back as the same range.
    for (int64_t count = rule.survivalMin; count <= rule.survivalMax; ++count) {
        text += std::to_string(count);
    }
    if (rule.finite) {
        text += rule.wrap ? ":T" : ":P";
        text += std::to_string(rule.cols) + "," + std::to_string(rule.rows);
    }
    return text;
}

}  // namespace diveved::storage
