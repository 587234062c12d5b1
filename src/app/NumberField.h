// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the dialogs' number fields: an optional sign and ASCII digits, nothing else.
#pragma once

#include <QStringView>
#include <cstdint>
#include <optional>

namespace diveved::app {

// The field's value, or none when it is not such a number or does not fit 64 bits.
std::optional<int64_t> numberField(QStringView text);

}  // namespace diveved::app
