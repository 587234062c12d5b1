// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/UserText.h"

namespace diveved::storage {

// The private default constructor leaves the arguments empty, so a verbatim text is never
// translated and never has placeholders filled.
UserText UserText::verbatim(std::string text) {
    UserText shown;
    shown.source_ = std::move(text);
    shown.verbatim_ = true;
    return shown;
}

// Arguments are shown first, with the same `translate`, so nested messages are translated at every
// level before they fill this template.
std::string UserText::shown(const Translate& translate) const {
    if (verbatim_) return source_;
    std::vector<std::string> filling;
    filling.reserve(arguments_.size());
    for (const UserText& argument : arguments_) filling.push_back(argument.shown(translate));
    return fillPlaceholders(translate(source_), filling);
}

std::string UserText::english() const {
    return shown([](const std::string& source) { return source; });
}

// Only the single digit after "%" is read, so "%12" is %1 followed by "2", and "%0" and a trailing
// "%" are copied unchanged. For example, "grid row %1" with {"3"} gives "grid row 3".
std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& arguments) {
    std::string filled;
    filled.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const bool placeholder =
            text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        const size_t number = placeholder ? size_t(text[i + 1] - '1') : 0;
        if (placeholder && number < arguments.size()) {
            filled += arguments[number];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace diveved::storage
