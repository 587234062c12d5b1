// SPDX-License-Identifier: GPL-3.0-or-later
// Streams compact JSON into a string in exactly the order the caller writes it, without
// building a tree: documents keep a fixed key order and large cell lists stay cheap.
// The caller is responsible for a well-formed sequence of calls (keys only inside
// objects, every begin matched by an end). A plain value; one writer per output.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace diveved::storage {

class JsonWriter {
public:
    explicit JsonWriter(size_t expectedSize = 0) { out_.reserve(expectedSize); }

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    void key(std::string_view name);

    void integer(int64_t value);
    // A two-integer array, "[first,second]": the shape of document cell lists.
    void pair(int64_t first, int64_t second);
    // Shortest text that reads back as the same double. JSON has no NaN or infinity,
    // so those are written as 0, which every reader of ours refuses as out of range.
    void number(double value);
    void boolean(bool value);
    // Escapes what JSON requires; bytes that are not UTF-8 become U+FFFD so that the
    // output always stays readable JSON.
    void string(std::string_view text);

    // A value that is already JSON text, as another writer wrote it.
    void raw(std::string_view json) {
        separate();
        out_.append(json);
        needsComma_ = true;
    }

    // A run of 0/1 entries, the shape of document grids, written in one go.
    void bits(const uint64_t* words, int64_t count);

    const std::string& text() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    static constexpr size_t maxIntegerLength = 20;  // "-9223372036854775808"

    // Room for at most `most` more bytes; finish() then trims to what was written.
    char* grow(size_t most);
    void finish(const char* end);

    void separate() {
        if (needsComma_) out_ += ',';
    }
    void open(char bracket) {
        separate();
        out_ += bracket;
        needsComma_ = false;
    }
    void close(char bracket) {
        out_ += bracket;
        needsComma_ = true;
    }

    std::string out_;
    bool needsComma_ = false;  // a value was just completed at the current level
};

}  // namespace diveved::storage
