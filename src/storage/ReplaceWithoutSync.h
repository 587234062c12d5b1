// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file atomically for readers without forcing it to the disk: the run
// autosaves every generation, up to 60 times a second, and waiting for the disk each
// time would cost more than the generation itself. Readers still only ever see the
// old or the new file; only a power loss can lose the latest generations, and the
// durable writes of pausing, saving and quitting then still hold.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "storage/LifeError.h"

namespace diveved::storage {

// Replaces the file at `path` with `bytes` as replaceFile() does, without waiting for
// the disk.
[[nodiscard]] std::optional<LifeError> replaceFileWithoutSync(const QString& path,
                                                              const QByteArray& bytes);

}  // namespace diveved::storage
