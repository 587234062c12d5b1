// SPDX-License-Identifier: GPL-3.0-or-later
// The file operations of FileBytes.h and AtomicReplace.h for paths held as QStrings:
// each path is turned back into the bytes of the name by encodePath, so names that are
// not UTF-8 work too.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "storage/AtomicReplace.h"
#include "storage/FileBytes.h"
#include "storage/LifeError.h"

namespace diveved::storage {

// See readFileBytes().
LifeResult<std::string> readWholeFile(const QString& path, int64_t limit = documentSizeLimit);

// Replaces the file at `path` with `bytes` in one step and waits until it is on the disk;
// see replaceFile() for what is refused and what a failure leaves.
[[nodiscard]] std::optional<LifeError> writeFileAtomically(const QString& path,
                                                           const QByteArray& bytes);

[[nodiscard]] std::optional<LifeError> replaceFile(const QString& path, const QByteArray& bytes,
                                                   Sync sync);
[[nodiscard]] std::optional<LifeError> replaceFileWith(const QString& path,
                                                       const ContentWriter& write, Sync sync);
void removeWriteLeftovers(const QString& path);

}  // namespace diveved::storage
