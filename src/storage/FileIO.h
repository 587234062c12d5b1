// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads with a size cap checked before anything is parsed, and atomic
// writes that check every step and keep the old file intact on any failure. Paths are
// taken as decodePath gives them, so names that are not UTF-8 work too.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "storage/LifeError.h"

namespace diveved::storage {

// The largest document file the application reads from elsewhere: 16,000,000 bytes.
inline constexpr qint64 documentSizeLimit = 16'000'000;

// The bound on files the application wrote itself, and on imports, which have no cap of
// their own: the largest document the JSON parser takes (4 GiB less one byte). It keeps
// a huge file from being read only to be refused.
inline constexpr qint64 ownFileSizeLimit = 0xFFFF'FFFF;

// Reads the whole file. Anything but a regular file (a folder, a FIFO, a device) is
// refused before a byte is read, and opening never waits for a writer. A file over
// `limit` bytes is refused with code 2, domain "Life"; other failures carry the
// system's description in the domain "File".
LifeResult<QByteArray> readWholeFile(const QString& path, qint64 limit = documentSizeLimit);

// Replaces the file at `path` with `bytes` in one step and waits until it is on the disk;
// see replaceFile() for what is refused and what a failure leaves.
[[nodiscard]] std::optional<LifeError> writeFileAtomically(const QString& path,
                                                           const QByteArray& bytes);

}  // namespace diveved::storage
