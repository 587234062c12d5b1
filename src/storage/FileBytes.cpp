// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "storage/FileDescriptor.h"

namespace diveved::storage {

namespace {

// The size cap has no system text of its own, and an empty one would leave the user
// looking at a blank error.
constexpr char fileTooLargeDescription[] =
    TRANSLATABLE("LifeError", "This file is too large to open.");
constexpr char notRegularDescription[] =
    TRANSLATABLE("LifeError", "This is not a regular file, so it cannot be opened.");

using Bytes = LifeResult<std::string>;

Bytes systemFailure(int code) {
    return Bytes::failure(LifeError::system(code));
}

Bytes tooLarge() {
    return Bytes::failure(LifeError::life(LifeCode::fileTooLarge, fileTooLargeDescription));
}

}  // namespace

LifeResult<std::string> readFileBytes(const std::string& path, int64_t limit) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer for ever.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) return systemFailure(errno);
    struct stat info;
    if (::fstat(fd.get(), &info) != 0) return systemFailure(errno);
    if (!S_ISREG(info.st_mode)) return Bytes::failure(LifeError::file(notRegularDescription));
    if (info.st_size > limit) return tooLarge();

    // A file that grows while it is read is held to the cap by the bytes actually read.
    std::string bytes;
    bytes.reserve(size_t(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return systemFailure(errno);
        if (count == 0) break;
        if (int64_t(bytes.size()) + count > limit) return tooLarge();
        bytes.append(buffer, size_t(count));
    }
    return Bytes::success(std::move(bytes));
}

}  // namespace diveved::storage
