// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/AtomicReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "storage/FileDescriptor.h"

namespace diveved::storage {

namespace {

namespace fs = std::filesystem;

constexpr char notRegularDescription[] =
    TRANSLATABLE("LifeError", "This is not a regular file, so it cannot be replaced.");
constexpr char temporaryLetters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t temporarySuffixLength = 6;  // as mkstemp makes them
constexpr int linkDepthLimit = 40;           // the kernel's own limit on link chains

// The file a path finally names. Links are followed by hand rather than by realpath(),
// which fails for a link to a file that does not exist yet.
std::string finalTarget(std::string path) {
    for (int depth = 0; depth < linkDepthLimit; ++depth) {
        std::error_code error;
        if (!fs::is_symlink(path, error)) return path;
        const fs::path link = fs::read_symlink(path, error);
        if (error) return path;
        path = link.is_absolute() ? link.string() : (fs::path(path).parent_path() / link).string();
    }
    return path;
}

// The permission bits the new file takes: those of the file it replaces, else those a
// new file gets from the process's file-creation mask.
mode_t modeFor(const std::string& target) {
    struct stat existing;
    if (::stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string randomSuffix() {
    static std::mt19937_64 random{std::random_device{}()};
    std::string suffix;
    for (size_t i = 0; i < temporarySuffixLength; ++i) {
        suffix += temporaryLetters[random() % (sizeof temporaryLetters - 1)];
    }
    return suffix;
}

// An open file for the new content. Unnamed when the file system supports it; `name`
// is then empty until link() gives it one.
struct Temporary {
    FileDescriptor fd;
    std::string name;

    // Gives an unnamed file a name beside `target`, retrying names already taken.
    bool link(const std::string& target) {
        if (!name.empty()) return true;
        const std::string descriptor = "/proc/self/fd/" + std::to_string(fd.get());
        for (;;) {
            const std::string candidate = target + "." + randomSuffix();
            if (::linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, candidate.c_str(),
                         AT_SYMLINK_FOLLOW) == 0) {
                name = candidate;
                return true;
            }
            if (errno != EEXIST) return false;
        }
    }
    void remove() const {
        if (!name.empty()) ::unlink(name.c_str());
    }
};

std::optional<Temporary> openTemporary(const std::string& target, mode_t mode) {
    const std::string folder = fs::path(target).parent_path().string();
    const int unnamed =
        ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (unnamed >= 0) {
        Temporary temporary{FileDescriptor(unnamed), {}};
        if (::fchmod(unnamed, mode) == 0) return temporary;
        return std::nullopt;
    }
    // File systems without unnamed files: a named one, removed on every failure.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return std::nullopt;
    std::string name = target + ".XXXXXX";
    FileDescriptor named(::mkostemp(name.data(), O_CLOEXEC));
    if (!named.valid()) return std::nullopt;
    Temporary temporary{std::move(named), std::move(name)};
    if (::fchmod(temporary.fd.get(), mode) == 0) return temporary;
    const int error = errno;
    temporary.remove();
    errno = error;
    return std::nullopt;
}

bool isTemporaryOf(const std::string& file, const std::string& candidate) {
    if (candidate.size() != file.size() + 1 + temporarySuffixLength) return false;
    if (!candidate.starts_with(file + ".")) return false;
    const std::string_view suffix = std::string_view(candidate).substr(file.size() + 1);
    return suffix.find_first_not_of(temporaryLetters) == std::string_view::npos;
}

}  // namespace

std::optional<LifeError> replaceFile(const std::string& path, std::string_view bytes, Sync sync) {
    return replaceFileWith(
        path,
        [bytes](int fd) -> std::optional<LifeError> {
            if (writeAll(fd, bytes.data(), bytes.size())) return std::nullopt;
            return LifeError::system(errno);
        },
        sync);
}

std::optional<LifeError> replaceFileWith(const std::string& given, const ContentWriter& write,
                                         Sync sync) {
    struct stat existing;
    if (::stat(given.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        return LifeError::file(notRegularDescription);
    }
    const std::string target = finalTarget(given);
    const fs::path folder = fs::path(target).parent_path();
    std::error_code folderError;
    if (!folder.empty()) fs::create_directories(folder, folderError);
    if (folderError) return LifeError::system(folderError.value());

    auto temporary = openTemporary(target, modeFor(target));
    if (!temporary) return LifeError::system(errno);
    const int fd = temporary->fd.get();
    if (std::optional<LifeError> failure = write(fd)) {
        temporary->remove();
        return failure;
    }
    const bool ready = (sync == Sync::readersOnly || ::fsync(fd) == 0) && temporary->link(target) &&
                       ::rename(temporary->name.c_str(), target.c_str()) == 0;
    if (ready) return std::nullopt;
    const int error = errno;
    temporary->remove();
    return LifeError::system(error);
}

// Keeps writing after a short write, so that the call that fails is the one that
// reports why (a full disk gives ENOSPC there, not a silent short count).
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        size -= size_t(written);
    }
    return true;
}

void removeWriteLeftovers(const std::string& path) {
    const fs::path file(path);
    const std::string name = file.filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code typeError;
        if (isTemporaryOf(name, entry->path().filename().string()) &&
            entry->is_regular_file(typeError)) {
            fs::remove(entry->path(), typeError);
        }
    }
}

}  // namespace diveved::storage
