// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/FileIO.h"

#include "storage/FilePath.h"

namespace diveved::storage {

namespace {
// Turns the QString back into the bytes of the name, so a name that decodePath made from bytes
// that are not UTF-8 reaches the same file again; each function below converts its path through
// this and calls the byte-path overload.
std::string pathBytes(const QString& path) {
    return encodePath(path).toStdString();
}
}  // namespace

LifeResult<std::string> readWholeFile(const QString& path, int64_t limit) {
    return readFileBytes(pathBytes(path), limit);
}

// The Qt-facing form of replaceFile with the sync fixed to Sync::toDisk; replaceFile takes the
// mode as an argument.
std::optional<LifeError> writeFileAtomically(const QString& path, const QByteArray& bytes) {
    return replaceFile(path, bytes, Sync::toDisk);
}

std::optional<LifeError> replaceFile(const QString& path, const QByteArray& bytes, Sync sync) {
    return replaceFile(pathBytes(path), std::string_view(bytes.constData(), size_t(bytes.size())),
                       sync);
}

std::optional<LifeError> replaceFileWith(const QString& path, const ContentWriter& write,
                                         Sync sync) {
    return replaceFileWith(pathBytes(path), write, sync);
}

void removeWriteLeftovers(const QString& path) {
    removeWriteLeftovers(pathBytes(path));
}

}  // namespace diveved::storage
