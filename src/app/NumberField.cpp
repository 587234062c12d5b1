// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NumberField.h"

#include <charconv>
#include <string>

namespace diveved::app {

std::optional<int64_t> numberField(QStringView text) {
    // from_chars takes a minus sign but no plus, and would stop at the first non-digit.
    const bool hasSign = text.startsWith(u'+') || text.startsWith(u'-');
    const QStringView digits = hasSign ? text.sliced(1) : text;
    if (text.startsWith(u'+')) text = digits;
    if (digits.isEmpty()) return {};
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') return {};
    }
    const std::string ascii = text.toLatin1().toStdString();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size()) return {};
    return value;
}

}  // namespace diveved::app
