// SPDX-License-Identifier: GPL-3.0-or-later
// The autosave, the fingerprint of unsaved changes, the folders and the preferences.
#include <QCoreApplication>
#include <QFileInfo>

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

void LifeStore::persist(Durability durability) {
    const std::string canvas = storage::document(engine);
    auto failure = writeFile(durability, autosave,
                             QByteArray::fromRawData(canvas.data(), qsizetype(canvas.size())));
    if (!failure) failure = writeSessionRecord(durability);
    if (!failure) return;
    message = QCoreApplication::translate("LifeStore", autosaveFailed).arg(shownText(*failure));
    notify();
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
    if (durability == Durability::atomicOnly && cache.written) return std::nullopt;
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
