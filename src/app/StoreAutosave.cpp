// SPDX-License-Identifier: GPL-3.0-or-later
// The autosave, the fingerprint of unsaved changes, the folders and the preferences.
#include <QCoreApplication>
#include <QFileInfo>

#include "app/AdvanceJob.h"
#include "app/AutosaveWorker.h"
#include "app/LifeStore.h"
#include "app/ShownText.h"
#include "storage/FileIO.h"
#include "storage/LifeDocument.h"
#include "storage/ReplaceWithoutSync.h"
#include "storage/SessionRecord.h"
#include "storage/StorageFolders.h"

namespace diveved::app {

namespace {

constexpr char autosaveFailed[] = QT_TRANSLATE_NOOP("LifeStore", "Could not autosave: %1");

// What a document holds of the board, sharing its storage: a run hands one to the
// autosave worker every generation, and the undo history is too large to copy that often.
engine::LifeEngine documentBoard(const engine::LifeEngine& engine) {
    engine::LifeEngine board = boardOf(engine);
    board.speed = engine.speed;
    board.name = engine.name;
    board.seed = engine.seed;
    board.populationHistory = engine.populationHistory;
    return board;
}

QByteArray bytesOf(const std::string& text) {
    return QByteArray::fromRawData(text.data(), qsizetype(text.size()));
}

}  // namespace

QString LifeStore::base() const {
    return QFileInfo(autosave).path();
}

QString LifeStore::library() const {
    return storage::libraryFolder(info_);
}

void LifeStore::ensureLibrary() {
    storage::ensureFolder(library());
}

void LifeStore::persist() {
    persist(Durability::durable);
}

void LifeStore::startAutosaveWorker() {
    autosaveWorker_ = std::make_unique<AutosaveWorker>(
        [path = autosave](const engine::LifeEngine& board) {
            return storage::replaceFileWithoutSync(path, bytesOf(storage::document(board)));
        },
        [this](const AutosaveWorker::Outcome& failure) { runAutosaveWritten(failure); });
}

void LifeStore::persist(Durability durability) {
    std::optional<storage::LifeError> failure;
    if (durability == Durability::running) {
        // The board goes to the worker; until a later write of the run succeeds, each
        // generation says that the last one failed, as a write of its own would.
        autosaveWorker_->submit(documentBoard(engine));
        failure = writeSessionRecord(durability);
        if (!failure) failure = runAutosaveFailure_;
    } else {
        // This write is the newest: no write of the run may land after it.
        autosaveWorker_->supersede();
        runAutosaveFailure_.reset();
        failure = writeFile(durability, autosave, bytesOf(storage::document(engine)));
        if (!failure) failure = writeSessionRecord(durability);
    }
    if (!failure) return;
    message = autosaveFailureText(*failure);
    notify();
}

void LifeStore::runAutosaveWritten(const std::optional<storage::LifeError>& failure) {
    runAutosaveFailure_ = failure;
    if (!failure) return;
    message = autosaveFailureText(*failure);
    notify();
}

QString LifeStore::autosaveFailureText(const storage::LifeError& failure) {
    return QCoreApplication::translate("LifeStore", autosaveFailed).arg(shownText(failure));
}

std::optional<storage::LifeError> LifeStore::writeSessionRecord(Durability durability) {
    // The saved fingerprint can be megabytes of JSON that rarely changes, while a run
    // saves every generation: a run rewrites the record only when it has changed.
    const QString file = currentFile.value_or(QString());
    SessionRecordCache& cache = sessionRecord_;
    const bool changed = cache.record.saved != savedFingerprint || cache.record.file != file;
    if (changed || cache.bytes.isEmpty()) {
        cache = {
            {savedFingerprint, file}, storage::sessionRecordJson({savedFingerprint, file}), false};
    }
    if (durability == Durability::running && cache.written) return std::nullopt;
    auto failure = writeFile(durability, base() + "/session.json", cache.bytes);
    cache.written = !failure;
    return failure;
}

std::optional<storage::LifeError> LifeStore::writeFile(Durability durability, const QString& path,
                                                       const QByteArray& bytes) {
    if (durability == Durability::durable) return storage::writeFileAtomically(path, bytes);
    return storage::replaceFileWithoutSync(path, bytes);
}

std::string LifeStore::fingerprint() const {
    return storage::document(engine, storage::KeyOrder::sorted);
}

bool LifeStore::dirty() const {
    return !storage::lifeDocumentsMatch(fingerprint(), savedFingerprint);
}

void LifeStore::savePreferences() {
    ensureLibrary();
    const auto failure = storage::writeFileAtomically(library() + "/preferences.json",
                                                      storage::preferencesJson(preferences));
    // The choices still hold until the application quits; telling the user at every
    // theme change would bury every other message.
    if (!failure || preferencesFailureShown_) return;
    preferencesFailureShown_ = true;
    setMessage(failureText(QCoreApplication::translate("LifeStore", "save preferences"),
                           shownText(*failure)));
}

}  // namespace diveved::app
