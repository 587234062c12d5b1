// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LifeStore.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "app/AutosaveWorker.h"
#include "app/CloseDelegate.h"
#include "storage/AtomicReplace.h"
#include "storage/FileIO.h"
#include "storage/FilePath.h"
#include "storage/LifeDocument.h"
#include "storage/SessionRecord.h"
#include "storage/StorageFolders.h"

namespace diveved::app {

namespace {

// The application's own files are not held to the cap of files the user picks: a large
// infinite canvas legitimately writes an autosave and session record beyond it.
storage::LifeResult<std::string> readOwnFile(const QString& path) {
    return storage::readWholeFile(path, storage::ownFileSizeLimit);
}

QString keptText(const QString& path) {
    return QCoreApplication::translate(
               "LifeStore", "The last autosave could not be restored. It is kept as “%1”.")
        .arg(path);
}

// Whether anything, a dangling link included, has this name. Names go to the system as
// the bytes they came from, which need not be UTF-8.
bool pathTaken(const QString& path) {
    struct stat info;
    return ::lstat(storage::encodePath(path).constData(), &info) == 0;
}

// Beside `path`, a free name that tells when the file was set aside: "canvas.life.json"
// becomes "canvas-2026-12-13-035507.life.json", then "…-035507-2.life.json" and so on.
QString datedName(const QString& path) {
    const QFileInfo file(path);
    const QString stem = file.fileName().section('.', 0, 0);
    const QString suffix = file.fileName().section('.', 1);
    const QString dated =
        file.path() + "/" + stem + "-" +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString candidate = dated + "." + suffix;
    for (int n = 2; pathTaken(candidate); ++n)
        candidate = dated + "-" + QString::number(n) + "." + suffix;
    return candidate;
}

}  // namespace

LifeStore::LifeStore(LifeHost* host, storage::BundleInfo info, QByteArrayView tourBytes)
    : host_(host), info_(std::move(info)) {
    autosave = storage::sessionFolder(info_) + "/canvas.life.json";
    startAutosaveWorker();
    ensureLibrary();
    for (const char* name : {"/canvas.life.json", "/session.json", "/patterns.json"}) {
        storage::removeWriteLeftovers(base() + name);
    }
    engine.loadPattern(engine::patterns().at(1));
    engine.name = "Default";
    engine.history.clear();
    const CanvasRestore canvas = restoreCanvas();
    restorePreferences();
    palette = Palette::of(theme);
    restoreUserPatterns();
    tour = parseTour(tourBytes);
    restoreSessionRecord(canvas.restored);
    // Where a lost autosave went matters more than any other news at start.
    if (!canvas.notice.isEmpty()) message = canvas.notice;
}

LifeStore::~LifeStore() = default;

void LifeStore::setHost(LifeHost* host) {
    host_ = host;
}

void LifeStore::notify() {
    if (batchDepth_ > 0) {
        changePending_ = true;
        return;
    }
    emit changed();
}

LifeStore::ChangeBatch::~ChangeBatch() {
    if (--store_.batchDepth_ == 0 && std::exchange(store_.changePending_, false)) {
        emit store_.changed();
    }
}

LifeStore::CanvasRestore LifeStore::restoreCanvas() {
    const auto bytes = readOwnFile(autosave);
    if (bytes.ok() && !storage::load(engine, *bytes, storage::DocumentSource::own))
        return {true, {}};
    if (!pathTaken(autosave)) return {false, {}};
    // The next autosave would replace the only copy of the user's last board.
    return {false, keepAside(autosave)};
}

void LifeStore::restorePreferences() {
    const auto bytes = storage::readWholeFile(library() + "/preferences.json");
    if (!bytes.ok()) return;
    const auto read = storage::parsePreferences(*bytes);
    if (!read.ok()) return;
    preferences = *read;
    // A name this version does not know stays in the file: the board shows Dark.
    theme = themeNamed(read->theme);
    applyTheme();
}

void LifeStore::restoreUserPatterns() {
    if (const auto bytes = readOwnFile(base() + "/patterns.json"); bytes.ok()) {
        userPatterns = storage::parseUserPatterns(*bytes).valueOr({});
    }
    const QString folder = library();
    for (const QString& name : storage::fileNames(folder)) {
        if (!name.endsWith(".pattern.json")) continue;
        const auto bytes = storage::readWholeFile(folder + "/" + name);
        if (!bytes.ok()) continue;
        auto pattern = storage::parsePatternFile(*bytes);
        if (!pattern.ok() || hasUserPattern(pattern->name)) continue;
        userPatterns.push_back(std::move(*pattern));
    }
}

void LifeStore::restoreSessionRecord(bool canvasRestored) {
    // The record describes the autosaved board: applied to any other board, it would
    // link that board to the user's canvas file, and saving would overwrite the canvas.
    std::optional<storage::SessionRecord> record;
    if (canvasRestored) {
        const auto bytes = readOwnFile(base() + "/session.json");
        if (bytes.ok()) {
            if (auto read = storage::parseSessionRecord(*bytes); read.ok())
                record = std::move(*read);
        }
    }
    if (!record) {
        savedFingerprint = fingerprint();
        return;
    }
    savedFingerprint = record->saved;
    if (!record->file.isEmpty()) currentFile = record->file;
}

QString LifeStore::keepAside(const QString& path) {
    const QString kept = datedName(path);
    if (std::rename(storage::encodePath(path).constData(), storage::encodePath(kept).constData()) !=
        0)
        return failureText(
            QCoreApplication::translate("LifeStore", "restore the last autosave or move it aside"),
            QString::fromLocal8Bit(std::strerror(errno)));
    return keptText(kept);
}

QString LifeStore::failureText(const QString& what, const QString& description) {
    QString text =
        QCoreApplication::translate("LifeStore", "Could not %1: %2").arg(what, description);
    if (!text.endsWith('.')) text += '.';
    return text;
}

bool LifeStore::hasUserPattern(const std::string& name) const {
    return std::any_of(userPatterns.begin(), userPatterns.end(),
                       [&](const storage::UserPattern& pattern) { return pattern.name == name; });
}

BoardView* LifeStore::board() const {
    return host_ ? host_->board() : nullptr;
}

void LifeStore::fitBoard() {
    if (BoardView* view = board()) view->fit(true, false);
}

void LifeStore::redrawBoard() {
    if (BoardView* view = board()) view->redraw();
}

void LifeStore::setTool(Tool value) {
    tool = value;
    notify();
}

void LifeStore::setPan(bool value) {
    pan = value;
    notify();
}

void LifeStore::setGrid(bool value) {
    grid = value;
    notify();
}

void LifeStore::setMessage(const QString& value) {
    message = value;
    notify();
}

void LifeStore::setDensity(int64_t value) {
    density = value;
    notify();
}

void LifeStore::setZoomLabel(const QString& value) {
    zoomLabel = value;
    notify();
}

void LifeStore::setTheme(Theme value) {
    theme = value;
    preferences.theme = themeName(value);
    applyTheme();
}

void LifeStore::setSheet(std::optional<Sheet> value) {
    sheet = value;
    notify();
}

void LifeStore::setTarget(const QString& value) {
    target = value;
    notify();
}

void LifeStore::setEntry(const QString& value) {
    entry = value;
    notify();
}

void LifeStore::setWidth(const QString& value) {
    width = value;
    notify();
}

void LifeStore::setHeight(const QString& value) {
    height = value;
    notify();
}

void LifeStore::setLow(const QString& value) {
    low = value;
    notify();
}

void LifeStore::setHigh(const QString& value) {
    high = value;
    notify();
}

void LifeStore::setBirth(const QString& value) {
    birth = value;
    notify();
}

void LifeStore::setError(const QString& value) {
    error = value;
    notify();
}

}  // namespace diveved::app
