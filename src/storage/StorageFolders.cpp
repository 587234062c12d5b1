#include "StorageFolders.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace {

// An environment variable that is set to a non-empty value: an empty one would
// silently mean the current working folder.
std::optional<QString> environmentPath(const char* name) {
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty()) return {};
    return value;
}

QString dataHome() {
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    // Relative values are to be ignored, as the base-directory rules say.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg;
    return QDir::homePath() + "/.local/share";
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
    return QDir::homePath() + "/Diveved Canvases";
}

void ensureFolder(const QString& folder) {
    if (QFileInfo::exists(folder)) return;
    QDir().mkpath(folder);
}

QStringList savedCanvasFiles(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeIf([](const QString& name) { return !name.endsWith(".life.json"); });
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names the collation holds equal ("a" and "A") keep a fixed order.
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    QStringList paths;
    for (const QString& name : names) paths.append(QDir(folder).filePath(name));
    return paths;
}

QString fileBase(const QString& name) {
    QString base;
    for (char32_t c : name.toUcs4()) {
        base += keptInFileBase(c) ? QString::fromUcs4(&c, 1) : QStringLiteral("_");
    }
    return base;
}
