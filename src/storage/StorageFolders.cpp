// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StorageFolders.h"

#include <QCollator>
#include <QDir>
#include <QLocale>
#include <algorithm>
#include <filesystem>

#include "ApplicationIdentity.h"
#include "storage/FilePath.h"

namespace diveved::storage {

namespace {

namespace fs = std::filesystem;

// An environment variable that is set to a non-empty value: an empty one would
// silently mean the current working folder. Taken as the bytes it holds.
std::optional<QString> environmentPath(const char* name) {
    const QByteArray value = qgetenv(name);
    if (value.isEmpty()) return {};
    return decodePath(value);
}

QString homeFolder() {
    return environmentPath("HOME").value_or(QDir::homePath());
}

QString dataHome() {
    QString xdg = environmentPath("XDG_DATA_HOME").value_or(QString());
    // Relative values are to be ignored, as the base-directory rules say.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg;
    return homeFolder() + "/.local/share";
}

bool keptInFileBase(char32_t c) {
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == U' ' || c == U'_' || c == U'-';
}

}  // namespace

QString sessionFolder(const BundleInfo& info) {
    if (auto path = environmentPath("LIFE_SESSION_DIR")) return *path;
    if (info.sessionDirectory) return *info.sessionDirectory;
    return dataHome() + "/" + applicationId;
}

QString libraryFolder(const BundleInfo& info) {
    if (auto path = environmentPath("LIFE_DATA_DIR")) return *path;
    if (info.dataDirectory) return *info.dataDirectory;
    return homeFolder() + "/Diveved Canvases";
}

void ensureFolder(const QString& folder) {
    const fs::path path(encodePath(folder).toStdString());
    std::error_code error;
    if (fs::exists(path, error)) return;
    fs::create_directories(path, error);
}

bool entryExists(const QString& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(encodePath(path).toStdString(), error));
}

QStringList fileNames(const QString& folder) {
    QStringList names;
    // Iterated with error codes throughout: a range-for would throw on a failed step.
    std::error_code error;
    for (fs::directory_iterator entry(encodePath(folder).toStdString(), error), end;
         !error && entry != end; entry.increment(error)) {
        std::error_code typeError;
        if (!entry->is_directory(typeError)) {
            names.append(decodePath(entry->path().filename().native()));
        }
    }
    return names;
}

QStringList savedCanvasFiles(const QString& folder) {
    QStringList names = fileNames(folder);
    names.removeIf([](const QString& name) { return !name.endsWith(".life.json"); });
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names the collation holds equal ("a" and "A") keep a fixed order.
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    const QString prefix = folder.endsWith('/') ? folder : folder + '/';
    QStringList paths;
    for (const QString& name : names) paths.append(prefix + name);
    return paths;
}

QString fileBase(const QString& name) {
    QString base;
    for (char32_t c : name.toUcs4()) {
        base += keptInFileBase(c) ? QString::fromUcs4(&c, 1) : QStringLiteral("_");
    }
    return base;
}

}  // namespace diveved::storage
