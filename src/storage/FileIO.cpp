#include "FileIO.h"

#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>
#include <system_error>

namespace {

// The size cap has no system text of its own, and an empty one would leave the user
// looking at a blank error.
constexpr char fileTooLargeDescription[] = "This file is too large to open.";
constexpr char fileErrorDomain[] = "File";

LifeError fileError(int code, const QString& description) {
    return {fileErrorDomain, code, description.toStdString()};
}

LifeError tooLarge() {
    return {"Life", 2, fileTooLargeDescription};
}

std::optional<LifeError> createParentFolder(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    std::error_code error;
    std::filesystem::create_directories(folder.constData(), error);
    if (!error) return std::nullopt;
    return fileError(QFileDevice::OpenError, QString::fromStdString(error.message()));
}

}  // namespace

LifeResult<QByteArray> readWholeFile(const QString& path, qint64 limit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return LifeResult<QByteArray>::failure(fileError(file.error(), file.errorString()));
    }
    if (file.size() > limit) return LifeResult<QByteArray>::failure(tooLarge());

    // Devices and files that grow while we read report no reliable size, so the cap is
    // enforced again on the bytes actually read.
    QByteArray bytes;
    bytes.reserve(file.size());
    char buffer[1 << 16];
    for (;;) {
        const qint64 count = file.read(buffer, sizeof buffer);
        if (count < 0) {
            return LifeResult<QByteArray>::failure(fileError(file.error(), file.errorString()));
        }
        if (count == 0) break;
        if (bytes.size() + count > limit) return LifeResult<QByteArray>::failure(tooLarge());
        bytes.append(buffer, count);
    }
    return LifeResult<QByteArray>::success(std::move(bytes));
}

std::optional<LifeError> writeFileAtomically(const QString& path, const QByteArray& bytes) {
    if (auto error = createParentFolder(path)) return error;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return fileError(file.error(), file.errorString());

    // commit() alone can report success after a short write or a failed flush, so each
    // step is checked and the temporary file dropped before anything replaces the target.
    const bool written =
        file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError;
    if (!written) {
        const LifeError error = fileError(file.error(), file.errorString());
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return fileError(file.error(), file.errorString());
    return std::nullopt;
}
