// Undo and redo, generation history, random fill, clearing, the clipboard and placing
// patterns. Each board change pauses the run first and autosaves last.
#include "ClipboardText.h"
#include "LifeStore.h"
#include "PatternBoard.h"

namespace {

constexpr char undidText[] = "Undid the latest change.";
constexpr char redidText[] = "Redid the latest change.";
constexpr char clearedText[] = "Canvas cleared.";
constexpr char selectionClearedText[] = "Selection cleared.";
constexpr char nothingToCopyText[] = "Select cells before copying.";
constexpr char copiedText[] = "Copied selection.";
constexpr char nothingToPasteText[] = "Copy a Life selection first.";
constexpr char pastedText[] = "Pasted at the cursor.";

QString randomText(int64_t density) {
    return QStringLiteral("Generated Generation 0 at %1% density.").arg(density);
}

QString placingText(const std::string& name) {
    return "Move the preview and click to place " + QString::fromStdString(name) + ". Esc cancels.";
}

QString placedText(const std::string& name) {
    return "Placed " + QString::fromStdString(name) + ".";
}

}  // namespace

bool LifeStore::sendToTextField(TextAction action) {
    if (!host_ || !host_->editingText()) return false;
    host_->sendToTextField(action);
    return true;
}

void LifeStore::undo() {
    if (sendToTextField(TextAction::undo) || engine.history.empty()) return;
    pause();
    engine.undo();
    message = undidText;
    persist();
    emit changed();
}

void LifeStore::redo() {
    if (sendToTextField(TextAction::redo) || engine.redos.empty()) return;
    pause();
    engine.redo();
    message = redidText;
    persist();
    emit changed();
}

void LifeStore::back() {
    pause();
    engine.back();
    persist();
    emit changed();
}

void LifeStore::reset() {
    pause();
    engine.restart();
    persist();
    emit changed();
}

void LifeStore::random() {
    pause();
    const double fraction = double(density) / 100.0;
    if (engine.borders) {
        engine.randomize(fraction);
    } else if (BoardView* view = board()) {
        const CellRegion region = view->visibleRegion();
        engine.randomizeRegion(fraction, region.x, region.y, region.width, region.height);
    }
    message = randomText(density);
    persist();
    emit changed();
}

void LifeStore::clear() {
    pause();
    engine.clear();
    message = clearedText;
    persist();
    emit changed();
}

void LifeStore::unselect() {
    engine.unselect();
    pending.reset();
    message = selectionClearedText;
    redrawBoard();
    emit changed();
}

void LifeStore::copySelection() {
    if (sendToTextField(TextAction::copy)) return;
    const auto rows = engine.copiedRows();
    if (!rows) {
        setMessage(nothingToCopyText);
        return;
    }
    if (host_) {
        const std::string rle = writeRle(patternOfRows(*rows, engine));
        host_->setClipboardPattern(clipboardText(*rows), QString::fromStdString(rle));
    }
    setMessage(copiedText);
}

void LifeStore::pasteSelection() {
    if (sendToTextField(TextAction::paste)) return;
    const auto text = host_ ? host_->clipboardText() : std::nullopt;
    const auto rows = text ? clipboardRows(*text) : std::nullopt;
    if (!rows) {
        if (text && pastePattern(*text)) return;
        setMessage(nothingToPasteText);
        return;
    }
    pause();
    engine.place(*rows, engine.cursorX, engine.cursorY, true);
    message = pastedText;
    persist();
    emit changed();
}

void LifeStore::pattern(const LifePattern& chosen) {
    pause();
    pending = chosen.rows;
    pendingName = chosen.name;
    message = placingText(chosen.name);
    redrawBoard();
    emit changed();
}

void LifeStore::place() {
    if (!pending) return;
    pause();
    const BoardView* view = board();
    const Cell target = view ? view->pointerCell() : Cell{engine.cursorX, engine.cursorY};
    engine.place(*pending, target.x, target.y, false);
    pending.reset();
    message = placedText(pendingName);
    persist();
    emit changed();
}
