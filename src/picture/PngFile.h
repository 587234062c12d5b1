// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a picture as a PNG file with Qt's image writer, replacing the file in one step
// as every other file is written: a failure leaves the old file, or none, and no
// temporary file behind.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "storage/LifeError.h"

namespace diveved::picture {

[[nodiscard]] std::optional<storage::LifeError> writePng(const QString& path, const QImage& image);

}  // namespace diveved::picture
