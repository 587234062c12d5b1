// SPDX-License-Identifier: GPL-3.0-or-later
// A message for the user as an English template with the placeholders %1 to %9, and the
// texts that fill them. The template, not the filled-in text, is what a translation is
// looked up by, so the two are kept apart until the message is shown.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Translatable.h"

namespace diveved::storage {

// The translation context of every message that storage gives the user.
inline constexpr char userTextContext[] = "LifeError";

class UserText {
public:
    // An English text to be translated; wrap the literal in TRANSLATABLE(userTextContext…)
    // so that lupdate collects it. The arguments fill %1, %2 and so on.
    UserText(const char* source, std::vector<UserText> arguments = {})
        : source_(source), arguments_(std::move(arguments)) {}
    // A text shown as it is: a number, a key of the file, a character, the system's words.
    static UserText verbatim(std::string text);

    // The message with every text passed through `translate` (verbatim ones excepted) and
    // the placeholders filled.
    using Translate = std::function<std::string(const std::string& source)>;
    std::string shown(const Translate& translate) const;
    // The message in English.
    std::string english() const;

    friend bool operator==(const UserText&, const UserText&) = default;

private:
    UserText() = default;

    std::string source_;
    std::vector<UserText> arguments_;
    bool verbatim_ = false;
};

// `text` with each %1 to %9 replaced by the argument of that number, in one pass, so that
// an argument that itself holds "%2" stays as it is. A placeholder with no argument stays.
std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& arguments);

}  // namespace diveved::storage
