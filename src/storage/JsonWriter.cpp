// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace diveved::storage {

namespace {

// Length of the well-formed UTF-8 sequence starting at `at`, or 0 when there is none
// (stray continuation bytes, overlong forms, surrogates, code points past U+10FFFF).
size_t utf8SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const auto continuation = [&](size_t i) {
        return at + i < text.size() && (byte(i) & 0xC0) == 0x80;
    };
    const unsigned char lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(1) || !continuation(2)) return 0;
        if (lead == 0xE0 && byte(1) < 0xA0) return 0;  // overlong
        if (lead == 0xED && byte(1) > 0x9F) return 0;  // surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
        if (lead == 0xF0 && byte(1) < 0x90) return 0;  // overlong
        if (lead == 0xF4 && byte(1) > 0x8F) return 0;  // past U+10FFFF
        return 4;
    }
    return 0;
}

void appendEscaped(std::string& out, unsigned char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\b':
            out += "\\b";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default: {
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
}

}  // namespace

void JsonWriter::key(std::string_view name) {
    string(name);
    out_ += ':';
    needsComma_ = false;
}

// Numbers are formatted straight into the output: cell lists hold hundreds of thousands
// of them, and a separate copy of each few bytes costs more than the formatting.
void JsonWriter::integer(int64_t value) {
    separate();
    char* start = grow(maxIntegerLength);
    finish(std::to_chars(start, start + maxIntegerLength, value).ptr);
    needsComma_ = true;
}

void JsonWriter::pair(int64_t first, int64_t second) {
    // Formatted on the stack and appended once: growing the string to the longest
    // possible pair and trimming it again costs more than the formatting.
    char buffer[2 * maxIntegerLength + 4];
    char* at = buffer;
    if (needsComma_) *at++ = ',';
    *at++ = '[';
    at = std::to_chars(at, at + maxIntegerLength, first).ptr;
    *at++ = ',';
    at = std::to_chars(at, at + maxIntegerLength, second).ptr;
    *at++ = ']';
    out_.append(buffer, at);
    needsComma_ = true;
}

char* JsonWriter::grow(size_t most) {
    const size_t size = out_.size();
    out_.resize(size + most);
    return out_.data() + size;
}

void JsonWriter::finish(const char* end) {
    out_.resize(static_cast<size_t>(end - out_.data()));
}

void JsonWriter::number(double value) {
    separate();
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, std::isfinite(value) ? value : 0.0).ptr;
    out_.append(buffer, end);
    needsComma_ = true;
}

void JsonWriter::boolean(bool value) {
    separate();
    out_ += value ? "true" : "false";
    needsComma_ = true;
}

void JsonWriter::string(std::string_view text) {
    separate();
    out_ += '"';
    for (size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            if (c < 0x20 || c == '"' || c == '\\') {
                appendEscaped(out_, c);
            } else {
                out_ += static_cast<char>(c);
            }
            ++at;
            continue;
        }
        if (const size_t length = utf8SequenceLength(text, at)) {
            out_.append(text.substr(at, length));
            at += length;
        } else {
            out_ += "\xEF\xBF\xBD";
            ++at;
        }
    }
    out_ += '"';
    needsComma_ = true;
}

void JsonWriter::bits(const uint64_t* words, int64_t count) {
    if (count <= 0) return;
    separate();
    const size_t start = out_.size();
    out_.resize(start + static_cast<size_t>(count) * 2 - 1, ',');
    char* at = out_.data() + start;
    for (int64_t i = 0; i < count; ++i, at += 2) {
        *at = static_cast<char>('0' + ((words[i >> 6] >> (i & 63)) & 1u));
    }
    needsComma_ = true;
}

}  // namespace diveved::storage
