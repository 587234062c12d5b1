// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a whole file in one step: the new content is written to a file without a
// name in the target's folder, linked beside the target and renamed over it, so that
// readers only ever see the old or the new file, and a process killed while writing
// leaves nothing behind. Shared by the durable writes and those of the running
// autosave, which differ only in whether they wait for the disk. Paths are the bytes of
// the file's name (FilePath.h turns a QString into them), so this needs no Qt.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "storage/LifeError.h"

namespace diveved::storage {

enum class Sync {
    toDisk,       // on the disk when the call returns
    readersOnly,  // atomic for readers; a power loss may lose it
};

// Replaces the file at `path` with `bytes`, creating the parent folder first. A symbolic
// link is followed, so that the file it names is replaced and the link kept; a target
// that exists and is not a regular file (a folder, a FIFO, a device) is refused. On any
// failure `path` is unchanged, no temporary file remains, and the error carries the
// system's description.
[[nodiscard]] std::optional<LifeError> replaceFile(const std::string& path, std::string_view bytes,
                                                   Sync sync);

// Writes the new content of `path` through `write`, which gets the open temporary
// file's descriptor: for content made while it is written (an animation of many
// frames), which would not fit in memory whole. When `write` returns an error (or a
// cancellation the caller describes as one), `path` is unchanged and nothing remains.
// Otherwise as replaceFile().
using ContentWriter = std::function<std::optional<LifeError>(int fd)>;
[[nodiscard]] std::optional<LifeError> replaceFileWith(const std::string& path,
                                                       const ContentWriter& write, Sync sync);

// Writes all of `size` bytes to `fd`, retrying short writes; false with errno set on a
// failure.
[[nodiscard]] bool writeAll(int fd, const char* data, size_t size);

// Removes the temporary files (`path` + "." + six letters or digits) that a writer of
// `path` killed at the wrong moment may have left: earlier versions wrote under such a
// name, and a kill between linking and renaming still can.
void removeWriteLeftovers(const std::string& path);

}  // namespace diveved::storage
