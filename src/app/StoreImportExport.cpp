// SPDX-License-Identifier: GPL-3.0-or-later
// Import and export of portable canvas files, which hold at most 100 × 100 cells, and of
// pattern files (RLE, plaintext, Macrocell), which hold any size.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "app/LifeStore.h"
#include "app/ShownText.h"
#include "engine/PatternRows.h"
#include "storage/FileIO.h"
#include "storage/LifeDocument.h"
#include "storage/PatternBoard.h"
#include "storage/PatternFile.h"
#include "storage/PortableCanvas.h"
#include "storage/StorageFolders.h"

namespace diveved::app {

namespace {

constexpr char importTitle[] = QT_TRANSLATE_NOOP("LifeStore", "Import");
constexpr char exportTitle[] = QT_TRANSLATE_NOOP("LifeStore", "Export");
constexpr char tooLargeToImportText[] = QT_TRANSLATE_NOOP(
    "LifeStore", "This canvas exceeds 100 × 100. Please import a smaller canvas.");
constexpr char importedText[] = QT_TRANSLATE_NOOP("LifeStore", "Imported canvas.");
constexpr char exportedText[] = QT_TRANSLATE_NOOP("LifeStore", "Exported canvas.");
constexpr char regionTooLargeText[] =
    QT_TRANSLATE_NOOP("LifeStore", "Select a region no larger than 100 × 100.");
constexpr char selectionTooLargeText[] =
    QT_TRANSLATE_NOOP("LifeStore", "Select a region of at most 262,144 cells (512 × 512).");
constexpr char portableTooLargeText[] = QT_TRANSLATE_NOOP(
    "LifeStore",
    "Portable files support up to 100 × 100. Choose RLE or plaintext for larger canvases.");

// This is the smallest side of a board built from a selection, so that a tiny region still makes a
// board of at least 5 × 5.
constexpr int64_t smallestSide = 5;

QString exportWhat(const QString& path) {
    return QCoreApplication::translate("LifeStore", "export “%1”").arg(QFileInfo(path).fileName());
}

// The selected rows in the top-left corner of a finite board of at least 5 × 5, under the
// source board's name and rules, at generation 0.
engine::LifeEngine regionBoard(const std::vector<std::string>& rows,
                               const engine::LifeEngine& source) {
    engine::LifeEngine region;
    // For example, a selection 7 wide and 3 tall gives a board of max(7, 5) by max(3, 5), which is
    // 7 × 5; rows 3 and 4 stay dead.
    region.cols = std::max(engine::patternWidth(rows), smallestSide);
    region.rows = std::max(int64_t(rows.size()), smallestSide);
    region.cells = engine::BitGrid(region.cols, region.rows);
    region.selected = engine::BitGrid(region.cols, region.rows);
    region.borders = true;
    region.name = source.name;
    region.survivalMin = source.survivalMin;
    region.survivalMax = source.survivalMax;
    region.birthCount = source.birthCount;
    for (size_t y = 0; y < rows.size(); ++y) {
        engine::forEachCharacter(rows[y],
                                 [&](int64_t x, bool live) { region.set(x, int64_t(y), live); });
    }
    // The filled board is recorded as the seed, so the exported document starts from these cells.
    region.rememberSeed();
    return region;
}

}  // namespace

void LifeStore::open() {
    const ChangeBatch batch(*this);
    pause();
    // With no host, or when the user cancels the chooser, nothing is imported.
    const auto path =
        host_ ? host_->chooseFileToOpen(QCoreApplication::translate("LifeStore", importTitle))
              : std::nullopt;
    if (path) importFile(*path);
}

void LifeStore::importFile(const QString& path) {
    const ChangeBatch batch(*this);
    pause();
    // Portable files have no byte limit of their own: the size rule below judges them.
    const auto bytes = storage::readWholeFile(path, storage::ownFileSizeLimit);
    if (!bytes.ok()) {
        showError(shownText(bytes.error()));
        return;
    }
    const std::string_view text(*bytes);
    // Pattern formats are recognised before anything else and go to importPattern along with the
    // path. Only text that is not a pattern is treated as a portable canvas.
    if (storage::patternFormat(text)) {
        const auto read = storage::readPattern(text);
        if (read.ok()) {
            importPattern(*read, path);
        } else {
            showError(shownText(read.error()));
        }
        return;
    }

    // There are two failures here: text whose size cannot be read is an error, while a readable
    // size over the limit gets its own message.
    const auto exceeded = storage::portableSizeExceeded(text);
    if (!exceeded.ok()) {
        showError(shownText(exceeded.error()));
        return;
    }
    if (*exceeded) {
        const QString text = QCoreApplication::translate("LifeStore", tooLargeToImportText);
        // The text goes both to the status message and to the error dialog, so it is still visible
        // after the dialog closes.
        message = text;
        showError(text);
        return;
    }

    engine::LifeEngine imported;
    // Loading goes into a fresh board, so a failed load leaves the current board untouched.
    if (const auto failure = storage::load(imported, text)) {
        showError(shownText(*failure));
        return;
    }
    engine = std::move(imported);
    // The imported board belongs to no library file, so the next saveCanvas asks for a name
    // instead of offering to overwrite. Setting the fingerprint makes the imported board count as
    // unchanged.
    currentFile.reset();
    savedFingerprint = fingerprint();
    pending.reset();
    fitBoard();
    // A failed autosave replaces this message: the board shows that the import worked.
    message = QCoreApplication::translate("LifeStore", importedText);
    persist();
    notify();
}

void LifeStore::showError(const QString& text) {
    error = text;
    setSheet(Sheet::error);
}

void LifeStore::save() {
    const ChangeBatch batch(*this);
    pause();
    const std::string whole = storage::document(engine);
    // A board too large for the portable format opens the choice of format; otherwise it is
    // exported straight away as a document.
    if (!storage::isPortableDocument(whole)) {
        setSheet(Sheet::exportChoice);
        return;
    }
    exportDocument(whole);
}

void LifeStore::exportDocument(const std::string& document) {
    const ChangeBatch batch(*this);
    exportFile(
        document, [this] { return storage::patternOfBoard(engine); }, QStringLiteral(".life.json"));
}

void LifeStore::exportFile(const std::string& document,
                           const std::function<storage::PatternFile()>& pattern,
                           const QString& extension) {
    // The name may hold characters that are no part of a file name, such as "/".
    const QString folder = QFileInfo(library()).isDir() ? library() : QDir::homePath();
    const QString proposed =
        folder + "/" + storage::fileBase(QString::fromStdString(engine.name)) + extension;
    const QString title = QCoreApplication::translate("LifeStore", exportTitle);
    if (const auto path = host_ ? host_->chooseFileToSave(title, proposed) : std::nullopt) {
        // The format follows the name the user chose. A document is written as it is; other
        // formats build the pattern only now, through the callback.
        const storage::FileFormat format = storage::formatOfName(path->toStdString());
        auto written = format == storage::FileFormat::json
                           ? storage::LifeResult<std::string>::success(document)
                           : storage::writePattern(pattern(), format);
        // The user may choose a document name for a board that is too large, for example when
        // renaming the proposed .rle of an unselected board. The size check therefore runs on
        // whatever document is being written.
        if (format == storage::FileFormat::json && !storage::isPortableDocument(document)) {
            written = storage::LifeResult<std::string>::failure(storage::LifeError::life(
                storage::LifeCode::fileTooLarge,
                storage::UserText::verbatim(
                    QCoreApplication::translate("LifeStore", portableTooLargeText).toStdString())));
        }
        // Each outcome is reported in the status message, not in the error dialog. The dialog
        // closes in every case, a cancelled chooser included.
        if (!written.ok()) {
            message = shownText(written.error());
        } else if (const auto failure =
                       storage::writeFileAtomically(*path, QByteArray::fromStdString(*written))) {
            message = failureText(exportWhat(*path), shownText(*failure));
        } else {
            message = QCoreApplication::translate("LifeStore", exportedText);
        }
    }
    setSheet(std::nullopt);
}

void LifeStore::exportRegion() {
    const ChangeBatch batch(*this);
    const auto rows = engine.copiedRows();
    // A missing selection and one taller or wider than the portable side both get the same
    // message.
    if (!rows || int64_t(rows->size()) > storage::portableSide ||
        engine::patternWidth(*rows) > storage::portableSide) {
        setError(QCoreApplication::translate("LifeStore", regionTooLargeText));
        return;
    }
    const engine::LifeEngine region = regionBoard(*rows, engine);
    // The callback reads rows by reference and runs only inside exportFile, while rows is still in
    // scope.
    exportFile(
        storage::document(region), [&] { return storage::patternOfRows(*rows, engine); },
        QStringLiteral(".life.json"));
}

void LifeStore::exportPattern() {
    const ChangeBatch batch(*this);
    pause();
    const QString extension = QStringLiteral(".rle");
    // Without a selection the whole board is exported, proposed under the RLE extension.
    if (!engine.hasSelection()) {
        exportFile(
            storage::document(engine), [this] { return storage::patternOfBoard(engine); },
            extension);
        return;
    }
    const auto rows = engine.copiedRows();
    // With a selection present, missing rows are reported using the size-limit text.
    if (!rows) {
        setError(QCoreApplication::translate("LifeStore", selectionTooLargeText));
        return;
    }
    exportFile(
        storage::document(regionBoard(*rows, engine)),
        [&] { return storage::patternOfRows(*rows, engine); }, extension);
}

}  // namespace diveved::app
