// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ReplaceWithoutSync.h"

#include "storage/FileIO.h"

namespace diveved::storage {

// Only the sync mode differs from a durable replaceFile call, and its error comes back unchanged.
std::optional<LifeError> replaceFileWithoutSync(const QString& path, const QByteArray& bytes) {
    return replaceFile(path, bytes, Sync::readersOnly);
}

}  // namespace diveved::storage
