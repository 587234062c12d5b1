// SPDX-License-Identifier: GPL-3.0-or-later
// Readable failure output for Qt strings in test assertions.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
