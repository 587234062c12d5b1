// Replacing a whole file in one step: the new content is written to a file without a
// name in the target's folder, linked beside the target and renamed over it, so that
// readers only ever see the old or the new file, and a process killed while writing
// leaves nothing behind. Shared by the durable writes and those of the running
// autosave, which differ only in whether they wait for the disk.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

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
[[nodiscard]] std::optional<LifeError> replaceFile(const QString& path, const QByteArray& bytes,
                                                   Sync sync);

// Removes the temporary files (`path` + "." + six letters or digits) that a writer of
// `path` killed at the wrong moment may have left: earlier versions wrote under such a
// name, and a kill between linking and renaming still can.
void removeWriteLeftovers(const QString& path);

}  // namespace diveved::storage
