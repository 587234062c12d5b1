// The one way failures cross layers: an error domain, a code and the description the
// user is shown. Documents use the domain "Life" with codes 1 (board dimensions or
// cell data), 2 (file too large), 3 (rules or coordinates) and 4 (engine grid size).
#pragma once

#include <optional>
#include <string>

struct LifeError {
    std::string domain;
    int code = 0;
    std::string description;

    friend bool operator==(const LifeError&, const LifeError&) = default;
};

// Either a value or the error that prevented it.
template <class T>
struct LifeResult {
    std::optional<T> value;
    LifeError error;

    bool ok() const { return value.has_value(); }
    static LifeResult success(T v) { return {std::move(v), {}}; }
    static LifeResult failure(LifeError e) { return {std::nullopt, std::move(e)}; }
};
