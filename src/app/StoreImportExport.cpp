// Import and export of portable canvas files, which hold at most 100 × 100 cells.
#include <algorithm>
#include <limits>

#include "DocumentJson.h"
#include "FileIO.h"
#include "JsonReader.h"
#include "LifeDocument.h"
#include "LifeStore.h"
#include "PatternRows.h"

namespace {

constexpr char importTitle[] = "Import";
constexpr char exportTitle[] = "Export";
constexpr char tooLargeToImportText[] =
    "This canvas exceeds 100 × 100. Please import a smaller canvas.";
constexpr char importedText[] = "Imported canvas.";
constexpr char exportedText[] = "Exported canvas.";
constexpr char regionTooLargeText[] = "Select a region no larger than 100 × 100.";

constexpr int64_t portableSide = 100;
constexpr int64_t smallestSide = 5;

// Whether the member is an integer above the portable size; members that are absent or
// not integers are left to the document check.
bool exceedsPortableSide(simdjson::dom::object object, std::string_view key) {
    simdjson::dom::element value;
    if (object[key].get(value) != simdjson::SUCCESS) return false;
    int64_t side = 0;
    if (readInteger(value, side)) return side > portableSide;
    return value.is_uint64();  // beyond the signed range, so certainly too large
}

// The rule portable files follow on import, read from the top-level "cols" and "rows".
bool exceedsPortableSize(simdjson::dom::element root) {
    simdjson::dom::object object;
    if (root.get_object().get(object) != simdjson::SUCCESS) return false;
    return exceedsPortableSide(object, "cols") || exceedsPortableSide(object, "rows");
}

bool exportable(const std::string& document) {
    simdjson::dom::parser parser;
    const auto root = parseJson(parser, document);
    bool compatible = false;
    return root.ok() &&
           (*root.value)["v2_compatible"].get_bool().get(compatible) == simdjson::SUCCESS &&
           compatible;
}

}  // namespace

void LifeStore::open() {
    pause();
    const auto path = host_ ? host_->chooseFileToOpen(importTitle) : std::nullopt;
    if (!path) return;
    // Portable files have no byte limit of their own: the size rule below judges them.
    const auto bytes = readWholeFile(*path, std::numeric_limits<qint64>::max());
    if (!bytes.ok()) {
        showError(QString::fromStdString(bytes.error.description));
        return;
    }
    const std::string_view text(bytes.value->constData(), size_t(bytes.value->size()));

    simdjson::dom::parser parser;
    const auto root = parseDocumentJson(parser, text);
    if (!root.ok()) {
        showError(QString::fromStdString(root.error.description));
        return;
    }
    if (exceedsPortableSize(*root.value)) {
        message = tooLargeToImportText;
        showError(tooLargeToImportText);
        return;
    }

    LifeEngine imported;
    if (const auto failure = load(imported, text)) {
        showError(QString::fromStdString(failure->description));
        return;
    }
    engine = std::move(imported);
    currentFile.reset();
    savedFingerprint = fingerprint();
    pending.reset();
    fitBoard();
    persist();
    message = importedText;
    emit changed();
}

void LifeStore::showError(const QString& text) {
    error = text;
    setSheet(QStringLiteral("error"));
}

void LifeStore::save() {
    pause();
    const std::string whole = document(engine);
    if (!exportable(whole)) {
        setSheet(QStringLiteral("export"));
        return;
    }
    exportDocument(whole);
}

void LifeStore::exportDocument(const std::string& document) {
    const QString proposedName = QString::fromStdString(engine.name) + ".life.json";
    if (const auto path =
            host_ ? host_->chooseFileToSave(exportTitle, proposedName) : std::nullopt) {
        const auto failure = writeFileAtomically(
            *path, QByteArray::fromRawData(document.data(), qsizetype(document.size())));
        message = failure ? QString::fromStdString(failure->description) : QString(exportedText);
    }
    setSheet(std::nullopt);
}

void LifeStore::exportRegion() {
    const auto rows = engine.copiedRows();
    if (!rows || int64_t(rows->size()) > portableSide || patternWidth(*rows) > portableSide) {
        setError(regionTooLargeText);
        return;
    }
    LifeEngine region;
    region.cols = std::max(patternWidth(*rows), smallestSide);
    region.rows = std::max(int64_t(rows->size()), smallestSide);
    region.cells = BitGrid(region.cols, region.rows);
    region.selected = BitGrid(region.cols, region.rows);
    region.borders = true;
    region.name = engine.name;
    region.survivalMin = engine.survivalMin;
    region.survivalMax = engine.survivalMax;
    region.birthCount = engine.birthCount;
    for (size_t y = 0; y < rows->size(); ++y) {
        forEachCharacter((*rows)[y],
                         [&](int64_t x, bool live) { region.set(x, int64_t(y), live); });
    }
    region.rememberSeed();
    exportDocument(document(region));
}
