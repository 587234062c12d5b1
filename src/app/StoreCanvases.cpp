// Saved canvases in the library and the user's pattern library.

#include "FileIO.h"
#include "LifeDocument.h"
#include "LifeStore.h"
#include "StorageFolders.h"

namespace {

constexpr char enterNameText[] = "Enter a name.";
constexpr char nameExistsText[] = "That name exists. Choose another name or load it to overwrite.";
constexpr char patternNeedsSelectionText[] = "Select cells and enter a name.";
constexpr char patternExistsText[] = "That pattern name exists.";
constexpr char newPatternName[] = "My pattern";

QString savedText(const QString& name) {
    return "Saved " + name + ".";
}
QString savedPatternText(const QString& name) {
    return "Saved pattern " + name + ".";
}

// Anything at all at the path, a dangling link included, takes the name.
bool taken(const QString& path) {
    return entryExists(path);
}

QByteArray bytesOf(const std::string& text) {
    return QByteArray::fromRawData(text.data(), qsizetype(text.size()));
}

}  // namespace

QStringList LifeStore::savedFiles() const {
    return savedCanvasFiles(library());
}

void LifeStore::saveCanvas() {
    pause();
    error.clear();
    entry = QString::fromStdString(engine.name);
    setSheet(currentFile ? QStringLiteral("overwrite") : QStringLiteral("save"));
}

void LifeStore::writeCanvas(bool overwrite) {
    const QString name = overwrite ? QString::fromStdString(engine.name) : entry.trimmed();
    if (name.isEmpty()) {
        setError(enterNameText);
        return;
    }
    ensureLibrary();
    QString target;
    if (overwrite && currentFile) {
        target = *currentFile;
    } else {
        target = library() + "/" + fileBase(name) + ".life.json";
        if (taken(target)) {
            setError(nameExistsText);
            return;
        }
    }
    engine.name = name.toStdString();
    if (const auto failure = writeFileAtomically(target, bytesOf(document(engine)))) {
        setError(QString::fromStdString(failure->description));
        return;
    }
    currentFile = target;
    savedFingerprint = fingerprint();
    sheet.reset();
    message = savedText(name);
    persist();
    emit changed();
    if (auto action = std::exchange(afterSave, nullptr)) action();
}

void LifeStore::loadCanvas() {
    pause();
    ensureLibrary();
    setSheet(QStringLiteral("load"));
}

void LifeStore::loadFile(const QString& path) {
    // The library holds the application's own canvases, which load back whatever their size.
    const auto bytes = readWholeFile(path, ownFileSizeLimit);
    if (!bytes.ok()) {
        setError(QString::fromStdString(bytes.error.description));
        return;
    }
    if (const auto failure =
            load(engine, std::string_view(bytes.value->constData(), size_t(bytes.value->size())),
                 DocumentSource::own)) {
        setError(QString::fromStdString(failure->description));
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
    emit changed();
}

void LifeStore::chooseCanvas(const QString& path) {
    if (!dirty()) {
        loadFile(path);
        return;
    }
    closeCompletion = [this, path] { loadFile(path); };
    setSheet(QStringLiteral("replace"));
}

void LifeStore::cancelSave() {
    afterSave = nullptr;
    // A quit that led here would otherwise wait for an answer for ever.
    if (quitPending) answerQuit(false);
    setSheet(std::nullopt);
}

void LifeStore::savePattern() {
    if (!engine.hasSelection()) return;
    entry = newPatternName;
    setSheet(QStringLiteral("pattern"));
}

void LifeStore::storePattern() {
    const QString name = entry.trimmed();
    const auto rows = engine.copiedRows();
    if (name.isEmpty() || !rows) {
        setError(patternNeedsSelectionText);
        return;
    }
    if (hasUserPattern(name.toStdString())) {
        setError(patternExistsText);
        return;
    }
    userPatterns.push_back({name.toStdString(), *rows});
    ensureLibrary();
    auto failure = writeFileAtomically(library() + "/" + fileBase(name) + ".pattern.json",
                                       patternFileJson(userPatterns.back()));
    if (!failure)
        failure = writeFileAtomically(base() + "/patterns.json", userPatternsJson(userPatterns));
    if (failure) {
        setError(QString::fromStdString(failure->description));
        return;
    }
    sheet.reset();
    message = savedPatternText(name);
    emit changed();
}
