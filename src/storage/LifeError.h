// SPDX-License-Identifier: GPL-3.0-or-later
// The one way failures cross layers: an error domain, a code and the description the
// user is shown. Each kind of failure has a named constructor, so that a domain and its
// codes are spelled in this file only. The description is kept as a `UserText`, so that
// the window can show it translated. Documents use the domain "Life" with the codes of
// `LifeCode`; the numbers are the ones files and messages have always used.
#pragma once

#include <string>
#include <utility>
#include <variant>

#include "storage/UserText.h"

namespace diveved::storage {

enum class LifeCode {
    boardData = 1,           // board dimensions or cell data
    fileTooLarge = 2,        // more bytes, or more cells, than the reader takes
    rulesOrCoordinates = 3,  // rules or coordinates out of range
    gridSize = 4,            // a board larger than the engine's grid
};

class [[nodiscard]] LifeError {
public:
    // A document or file that breaks one of the limits of `LifeCode`.
    static LifeError life(LifeCode code, UserText description) {
        return {"Life", int(code), std::move(description)};
    }
    // Bytes that are not JSON, or JSON of the wrong shape.
    static LifeError json(UserText description) { return {"JSON", 1, std::move(description)}; }
    // A pattern text (RLE, plaintext, Macrocell, a rule) that cannot be read.
    static LifeError pattern(UserText description) {
        return {"Pattern", 1, std::move(description)};
    }
    // Text in none of the pattern formats at all.
    static LifeError patternNotRecognised(UserText description) {
        return {"Pattern", patternNotRecognisedCode, std::move(description)};
    }
    // A failed system call, described by the system's text for `errorNumber`.
    static LifeError system(int errorNumber);
    // A file that cannot be used for a reason the system does not report (code 0).
    static LifeError file(UserText description) { return {"File", 0, std::move(description)}; }

    const std::string& domain() const { return domain_; }
    int code() const { return code_; }
    // The description in English.
    std::string description() const { return text_.english(); }
    const UserText& text() const { return text_; }

    bool is(LifeCode code) const { return domain_ == "Life" && code_ == int(code); }
    bool isPatternNotRecognised() const {
        return domain_ == "Pattern" && code_ == patternNotRecognisedCode;
    }

    friend bool operator==(const LifeError&, const LifeError&) = default;

private:
    static constexpr int patternNotRecognisedCode = 2;

    LifeError(std::string domain, int code, UserText text)
        : domain_(std::move(domain)), code_(code), text_(std::move(text)) {}

    std::string domain_;
    int code_ = 0;
    UserText text_;
};

// Either a value or the error that prevented it, never both and never neither.
template <class T>
class [[nodiscard]] LifeResult {
public:
    static LifeResult success(T value) { return LifeResult(std::move(value)); }
    static LifeResult failure(LifeError error) { return LifeResult(std::move(error)); }

    bool ok() const { return state_.index() == 0; }

    // The value; only when ok().
    const T& operator*() const& { return std::get<0>(state_); }
    T& operator*() & { return std::get<0>(state_); }
    T&& operator*() && { return std::get<0>(std::move(state_)); }
    const T* operator->() const { return &std::get<0>(state_); }
    T* operator->() { return &std::get<0>(state_); }

    // The error; only when !ok().
    const LifeError& error() const { return std::get<1>(state_); }

    T valueOr(T fallback) const& { return ok() ? **this : std::move(fallback); }

    // Holds `value`, as opposed to another value or an error.
    friend bool operator==(const LifeResult& result, const T& value) {
        return result.ok() && *result == value;
    }

private:
    explicit LifeResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    explicit LifeResult(LifeError error) : state_(std::in_place_index<1>, std::move(error)) {}

    std::variant<T, LifeError> state_;
};

}  // namespace diveved::storage
