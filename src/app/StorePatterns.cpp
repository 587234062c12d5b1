// SPDX-License-Identifier: GPL-3.0-or-later
// Pattern files and pattern text from other Life programs: an imported pattern that
// fits the board is placed like a library pattern, a larger one opens as a fresh
// canvas; pasted RLE or plaintext becomes the pattern being placed.
#include <QCoreApplication>
#include <QFileInfo>

#include "app/LifeStore.h"
#include "app/ShownText.h"
#include "storage/PatternBoard.h"
#include "storage/PatternFile.h"

namespace diveved::app {

namespace {

constexpr char emptyPatternText[] =
    QT_TRANSLATE_NOOP("LifeStore", "This pattern has no live cells.");
constexpr char pastedPatternName[] = QT_TRANSLATE_NOOP("LifeStore", "the pasted pattern");
constexpr char pasteTooLargeText[] = QT_TRANSLATE_NOOP(
    "LifeStore",
    "This pattern is larger than 512 × 512. Import it from a file to open it as a canvas.");
constexpr int64_t pendingSide = 512;  // the largest pattern placed with a click
// What a canvas document holds, so that the autosave can bring the canvas back.
constexpr int64_t canvasCellLimit = 1'000'000;
constexpr int64_t canvasSpanLimit = 1'000'000'000;
constexpr char tooManyCellsText[] = QT_TRANSLATE_NOOP(
    "LifeStore", "This pattern has more than 1,000,000 live cells, more than a canvas holds.");
constexpr char tooWideText[] = QT_TRANSLATE_NOOP(
    "LifeStore", "This pattern spans more than 1,000,000,000 cells, more than a canvas holds.");

QString openedText(const std::string& name) {
    return QCoreApplication::translate("LifeStore", "Opened %1 as a new canvas.")
        .arg(QString::fromStdString(name));
}

}  // namespace

void LifeStore::importPattern(const storage::PatternFile& file, const QString& path) {
    if (file.cells.empty()) {
        showError(QCoreApplication::translate("LifeStore", emptyPatternText));
        return;
    }
    const std::string fileName = QFileInfo(path).completeBaseName().toStdString();
    // A pattern that names its own bounded board brings that board along.
    if (!file.rule.finite) {
        const int64_t cols = engine.borders ? engine.cols : pendingSide;
        const int64_t rows = engine.borders ? engine.rows : pendingSide;
        if (const auto placed = storage::rowsOfPattern(file, cols, rows)) {
            pattern({file.name.empty() ? fileName : file.name, {}, {}, *placed});
            return;
        }
    }
    if (int64_t(file.cells.size()) > canvasCellLimit) {
        showError(QCoreApplication::translate("LifeStore", tooManyCellsText));
        return;
    }
    if (file.width > canvasSpanLimit || file.height > canvasSpanLimit) {
        showError(QCoreApplication::translate("LifeStore", tooWideText));
        return;
    }
    auto board = storage::boardOfPattern(file, fileName);
    if (!board.ok()) {
        showError(shownText(board.error()));
        return;
    }
    engine = std::move(*board);
    currentFile.reset();
    savedFingerprint = fingerprint();
    pending.reset();
    fitBoard();
    persist();
    message = openedText(engine.name);
    notify();
}

bool LifeStore::pastePattern(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const auto read = storage::readPastedPattern({bytes.constData(), size_t(bytes.size())});
    if (!read.ok() && read.error().isPatternNotRecognised()) return false;
    if (!read.ok()) {
        setMessage(shownText(read.error()));
        return true;
    }
    if (read->cells.empty()) return false;
    const auto rows = storage::rowsOfPattern(*read, pendingSide, pendingSide);
    if (!rows) {
        setMessage(QCoreApplication::translate("LifeStore", pasteTooLargeText));
        return true;
    }
    const std::string name =
        read->name.empty()
            ? QCoreApplication::translate("LifeStore", pastedPatternName).toStdString()
            : read->name;
    pattern({name, {}, {}, *rows});
    return true;
}

}  // namespace diveved::app
