// SPDX-License-Identifier: GPL-3.0-or-later
// Saved canvases in the library and the user's pattern library.
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "app/LifeStore.h"
#include "app/ShownText.h"
#include "storage/FileIO.h"
#include "storage/LifeDocument.h"
#include "storage/StorageFolders.h"

namespace diveved::app {

namespace {

constexpr char enterNameText[] = QT_TRANSLATE_NOOP("LifeStore", "Enter a name.");
constexpr char nameExistsText[] = QT_TRANSLATE_NOOP(
    "LifeStore", "That name exists. Choose another name or load it to overwrite.");
constexpr char patternNeedsSelectionText[] =
    QT_TRANSLATE_NOOP("LifeStore", "Select cells and enter a name.");
constexpr char patternExistsText[] = QT_TRANSLATE_NOOP("LifeStore", "That pattern name exists.");
constexpr char newPatternName[] = QT_TRANSLATE_NOOP("LifeStore", "My pattern");

QString savedText(const QString& name) {
    return QCoreApplication::translate("LifeStore", "Saved %1.").arg(name);
}
QString savedPatternText(const QString& name) {
    return QCoreApplication::translate("LifeStore", "Saved pattern %1.").arg(name);
}
QString fileInUseText(const QString& fileName) {
    return QCoreApplication::translate("LifeStore", "The file “%1” is in use. Choose another name.")
        .arg(fileName);
}

// Anything at all at the path, a dangling link included, takes the name.
bool taken(const QString& path) {
    return storage::entryExists(path);
}

QByteArray bytesOf(const std::string& text) {
    return QByteArray::fromRawData(text.data(), qsizetype(text.size()));
}

}  // namespace

QStringList LifeStore::savedFiles() const {
    return storage::savedCanvasFiles(library());
}

void LifeStore::saveCanvas() {
    const ChangeBatch batch(*this);
    pause();
    error.clear();
    entry = QString::fromStdString(engine.name);
    setSheet(currentFile ? Sheet::overwrite : Sheet::save);
}

void LifeStore::writeCanvas(bool overwrite) {
    const ChangeBatch batch(*this);
    const QString name = overwrite ? QString::fromStdString(engine.name) : entry.trimmed();
    if (name.isEmpty()) {
        setError(QCoreApplication::translate("LifeStore", enterNameText));
        return;
    }
    ensureLibrary();
    QString target;
    if (overwrite && currentFile) {
        target = *currentFile;
    } else {
        target = library() + "/" + storage::fileBase(name) + ".life.json";
        if (taken(target)) {
            setError(QCoreApplication::translate("LifeStore", nameExistsText));
            return;
        }
    }
    // The board takes the name only once a file holds it under that name.
    const std::string previousName = std::exchange(engine.name, name.toStdString());
    if (const auto failure =
            storage::writeFileAtomically(target, bytesOf(storage::document(engine)))) {
        engine.name = previousName;
        setError(shownText(*failure));
        return;
    }
    currentFile = target;
    savedFingerprint = fingerprint();
    sheet.reset();
    message = savedText(name);
    persist();
    notify();
    if (auto action = std::exchange(afterSave_, nullptr)) action();
}

void LifeStore::loadCanvas() {
    const ChangeBatch batch(*this);
    pause();
    ensureLibrary();
    setSheet(Sheet::load);
}

void LifeStore::loadFile(const QString& path) {
    const ChangeBatch batch(*this);
    // The library holds the application's own canvases, which load back whatever their size.
    const auto bytes = storage::readWholeFile(path, storage::ownFileSizeLimit);
    if (!bytes.ok()) {
        showLoadError(shownText(bytes.error()));
        return;
    }
    if (const auto failure = storage::load(engine, *bytes, storage::DocumentSource::own)) {
        showLoadError(shownText(*failure));
        return;
    }
    currentFile = path;
    savedFingerprint = fingerprint();
    sheet.reset();
    pending.reset();
    width = QString::number(engine.cols);
    height = QString::number(engine.rows);
    fitBoard();
    persist();
    notify();
}

void LifeStore::showLoadError(const QString& text) {
    // After the unsaved-changes question no dialog is open any more: the load dialog
    // comes back to show what failed and to offer the other canvases.
    error = text;
    setSheet(Sheet::load);
}

void LifeStore::chooseCanvas(const QString& path) {
    const ChangeBatch batch(*this);
    if (!dirty()) {
        loadFile(path);
        return;
    }
    closeCompletion_ = [this, path] { loadFile(path); };
    setSheet(Sheet::replace);
}

void LifeStore::cancelSave() {
    afterSave_ = nullptr;
    // A quit that led here would otherwise wait for an answer for ever.
    if (quitPending_) answerQuit(false);
    setSheet(std::nullopt);
}

void LifeStore::savePattern() {
    if (!engine.hasSelection()) return;
    entry = QCoreApplication::translate("LifeStore", newPatternName);
    setSheet(Sheet::pattern);
}

void LifeStore::storePattern() {
    const QString name = entry.trimmed();
    const auto rows = engine.copiedRows();
    if (name.isEmpty() || !rows) {
        setError(QCoreApplication::translate("LifeStore", patternNeedsSelectionText));
        return;
    }
    if (hasUserPattern(name.toStdString())) {
        setError(QCoreApplication::translate("LifeStore", patternExistsText));
        return;
    }
    const QString fileName = storage::fileBase(name) + ".pattern.json";
    const QString file = library() + "/" + fileName;
    if (patternFileInUse(name, file)) {
        setError(fileInUseText(fileName));
        return;
    }
    const storage::UserPattern pattern{name.toStdString(), *rows};
    std::vector<storage::UserPattern> patterns = userPatterns;
    patterns.push_back(pattern);
    ensureLibrary();
    auto failure = storage::writeFileAtomically(file, storage::patternFileJson(pattern));
    if (!failure)
        failure = storage::writeFileAtomically(base() + "/patterns.json",
                                               storage::userPatternsJson(patterns));
    if (failure) {
        setError(shownText(*failure));
        return;
    }
    // Listed only now, so that the list never shows a pattern a restart would not find.
    userPatterns = std::move(patterns);
    sheet.reset();
    message = savedPatternText(name);
    notify();
}

bool LifeStore::patternFileInUse(const QString& name, const QString& file) const {
    const QString wanted = storage::fileBase(name);
    const bool listed = std::any_of(userPatterns.begin(), userPatterns.end(), [&](const auto& p) {
        return storage::fileBase(QString::fromStdString(p.name)) == wanted;
    });
    if (listed) return true;
    if (!taken(file)) return false;
    // A file that already holds this very pattern name is left from a save that failed
    // half-way, and the new save may replace it.
    const auto bytes = storage::readWholeFile(file);
    if (!bytes.ok()) return true;
    const auto existing = storage::parsePatternFile(*bytes);
    return !existing.ok() || existing->name != name.toStdString();
}

}  // namespace diveved::app
