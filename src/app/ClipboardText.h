// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard form of a copied selection: "life-pattern:" followed by the pattern
// rows as a compact JSON array of strings.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace diveved::app {

QString clipboardText(const std::vector<std::string>& rows);

// The rows of a clipboard text, or none unless it has the prefix and 1 to 512 rows of
// at most 512 characters, each "O" or ".".
std::optional<std::vector<std::string>> clipboardRows(const QString& text);

}  // namespace diveved::app
