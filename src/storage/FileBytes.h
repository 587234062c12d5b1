// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads with a size cap checked before anything is parsed. The path is the
// bytes of the file's name, so names that are not UTF-8 work too and no Qt is needed.
#pragma once

#include <cstdint>
#include <string>

#include "storage/LifeError.h"

namespace diveved::storage {

// The largest document file the application reads from elsewhere: 16,000,000 bytes.
inline constexpr int64_t documentSizeLimit = 16'000'000;

// The bound on files the application wrote itself, and on imports, which have no cap of
// their own: the largest document the JSON parser takes (4 GiB less one byte). It keeps
// a huge file from being read only to be refused.
inline constexpr int64_t ownFileSizeLimit = 0xFFFF'FFFF;

// Reads the whole file. Anything but a regular file (a folder, a FIFO, a device) is
// refused before a byte is read, and opening never waits for a writer. A file over
// `limit` bytes is refused with code 2, domain "Life"; other failures carry the
// system's description in the domain "File".
LifeResult<std::string> readFileBytes(const std::string& path, int64_t limit);

}  // namespace diveved::storage
