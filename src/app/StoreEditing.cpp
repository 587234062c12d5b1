// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo, generation history, random fill, clearing, the clipboard, placing
// patterns and the board view's edits. Each board change stops the run first, autosaves
// last and then notifies the views once.
#include <QCoreApplication>

#include "app/ClipboardText.h"
#include "app/LifeStore.h"
#include "app/ShownText.h"
#include "storage/PatternBoard.h"

namespace diveved::app {

namespace {

constexpr char undidText[] = QT_TRANSLATE_NOOP("LifeStore", "Undid the latest change.");
constexpr char redidText[] = QT_TRANSLATE_NOOP("LifeStore", "Redid the latest change.");
constexpr char clearedText[] = QT_TRANSLATE_NOOP("LifeStore", "Canvas cleared.");
constexpr char selectionClearedText[] = QT_TRANSLATE_NOOP("LifeStore", "Selection cleared.");
constexpr char nothingToCopyText[] = QT_TRANSLATE_NOOP("LifeStore", "Select cells before copying.");
constexpr char copiedText[] = QT_TRANSLATE_NOOP("LifeStore", "Copied selection.");
constexpr char nothingToPasteText[] =
    QT_TRANSLATE_NOOP("LifeStore", "Copy a Life selection first.");
constexpr char pastedText[] = QT_TRANSLATE_NOOP("LifeStore", "Pasted at the cursor.");

// The density is a percentage: 30 reads "30% density".
QString randomText(int64_t density) {
    return QCoreApplication::translate("LifeStore", "Generated Generation 0 at %1% density.")
        .arg(density);
}

QString placingText(const std::string& name) {
    return QCoreApplication::translate("LifeStore",
                                       "Move the preview and click to place %1. Esc cancels.")
        .arg(shownCatalogueText(name));
}

QString placedText(const std::string& name) {
    return QCoreApplication::translate("LifeStore", "Placed %1.").arg(shownCatalogueText(name));
}

// The count adds the cells marked in the selected grid to the entries in selectedOutside.
QString selectedText(const engine::LifeEngine& engine) {
    const int64_t count = engine.selected.count() + int64_t(engine.selectedOutside.size());
    return QCoreApplication::translate("LifeStore", "Selected %1 cells.").arg(count);
}

// The engine counts from 0 but the message counts from 1, so cell (0, 0) reads "Cell 1, 2" only
// when y is 1, and "Cell 1, 1" at the origin.
QString cellText(int64_t x, int64_t y) {
    return QCoreApplication::translate("LifeStore", "Cell %1, %2.").arg(x + 1).arg(y + 1);
}

QString editText(engine::CellEdit change) {
    switch (change) {
        case engine::CellEdit::dead:
            return QCoreApplication::translate("LifeStore", "Made selected cells dead.");
        case engine::CellEdit::alive:
            return QCoreApplication::translate("LifeStore", "Made selected cells alive.");
        case engine::CellEdit::invert:
            return QCoreApplication::translate("LifeStore", "Inverted selected cells.");
    }
    // This is reached only for a value outside the three named edits, and gives an empty message.
    return {};
}

}  // namespace

// While the host is editing text, the action goes to that text field and true tells the caller to
// leave the board alone. Without a host, the board always handles the action.
bool LifeStore::sendToTextField(TextAction action) {
    if (!host_ || !host_->editingText()) return false;
    host_->sendToTextField(action);
    return true;
}

void LifeStore::undo() {
    // With an empty history nothing happens: no message, no autosave and no notify.
    if (sendToTextField(TextAction::undo) || engine.history.empty()) return;
    stopRun();
    engine.undo();
    message = QCoreApplication::translate("LifeStore", undidText);
    persist();
    notify();
}

void LifeStore::redo() {
    if (sendToTextField(TextAction::redo) || engine.redos.empty()) return;
    stopRun();
    engine.redo();
    message = QCoreApplication::translate("LifeStore", redidText);
    persist();
    notify();
}

void LifeStore::back() {
    stopRun();
    engine.back();
    persist();
    notify();
}

void LifeStore::reset() {
    stopRun();
    engine.restart();
    persist();
    notify();
}

// The density becomes a fraction, so 25 becomes 0.25. A finite board is filled whole, while an
// infinite one is filled only in the region the view shows. With no view the board stays as it is,
// yet the message and the autosave still happen.
void LifeStore::random() {
    stopRun();
    const double fraction = double(density) / 100.0;
    if (engine.borders) {
        engine.randomize(fraction);
    } else if (BoardView* view = board()) {
        const engine::CellRegion region = view->visibleRegion();
        engine.randomizeRegion(fraction, region.x, region.y, region.width, region.height);
    }
    message = randomText(density);
    persist();
    notify();
}

void LifeStore::clear() {
    stopRun();
    engine.clear();
    message = QCoreApplication::translate("LifeStore", clearedText);
    persist();
    notify();
}

// Any pattern waiting to be placed is dropped as well. Nothing is autosaved here; the board is
// repainted and the views are notified.
void LifeStore::unselect() {
    engine.unselect();
    pending.reset();
    message = QCoreApplication::translate("LifeStore", selectionClearedText);
    redrawBoard();
    notify();
}

void LifeStore::copySelection() {
    if (sendToTextField(TextAction::copy)) return;
    const auto rows = engine.copiedRows();
    if (!rows) {
        setMessage(QCoreApplication::translate("LifeStore", nothingToCopyText));
        return;
    }
    if (host_) {
        // The clipboard receives two forms of the same rows: plain text and RLE.
        const std::string rle = storage::writeRle(storage::patternOfRows(*rows, engine));
        host_->setClipboardPattern(clipboardText(*rows), QString::fromStdString(rle));
    }
    setMessage(QCoreApplication::translate("LifeStore", copiedText));
}

void LifeStore::pasteSelection() {
    if (sendToTextField(TextAction::paste)) return;
    const auto text = host_ ? host_->clipboardText() : std::nullopt;
    // Clipboard text is first read as rows. If that fails, pastePattern gets a chance to take the
    // text, and it returns true when it has handled it.
    const auto rows = text ? clipboardRows(*text) : std::nullopt;
    if (!rows) {
        if (text && pastePattern(*text)) return;
        setMessage(QCoreApplication::translate("LifeStore", nothingToPasteText));
        return;
    }
    stopRun();
    engine.place(*rows, engine.cursorX, engine.cursorY, true);
    message = QCoreApplication::translate("LifeStore", pastedText);
    persist();
    notify();
}

void LifeStore::editSelection(engine::CellEdit change) {
    stopRun();
    engine.editSelection(change);
    message = editText(change);
    persist();
    notify();
}

// When the selection is being extended, the message shows the selected count; otherwise it shows
// the cursor's cell. Nothing is autosaved.
void LifeStore::moveCursor(int64_t dx, int64_t dy, bool select) {
    engine.moveCursor(dx, dy, select);
    message = select ? selectedText(engine) : cellText(engine.cursorX, engine.cursorY);
    notify();
}

void LifeStore::placeCursor(engine::Cell cell) {
    engine.cursorX = cell.x;
    engine.cursorY = cell.y;
    notify();
}

void LifeStore::setWrap(bool wrap) {
    engine.wrap = wrap;
    persist();  // wrapping is part of the saved board
    notify();
}

void LifeStore::beginStroke() {
    stopRun();
    // Saved as it was before the stroke: a stroke cut short loses only the stroke.
    persist();
    engine.unselect();
    engine.checkpoint();
    notify();
}

// The caller's edit is applied directly, with no stopRun, message or autosave; the autosave comes
// in finishStroke.
void LifeStore::changeEngine(const std::function<void(engine::LifeEngine&)>& change) {
    change(engine);
    notify();
}

void LifeStore::finishStroke() {
    // Edits made at generation 0 are recorded as the seed; a stroke made later leaves the seed as
    // it was.
    if (engine.generation == 0) engine.rememberSeed();
    persist();
    notify();
}

void LifeStore::selectAlong(const std::vector<engine::Cell>& cells) {
    for (const engine::Cell& c : cells) engine.select(c.x, c.y);
    message = selectedText(engine);
    notify();
}

void LifeStore::pattern(const engine::LifePattern& chosen) {
    stopRun();
    persist();  // the board as it was when the run stopped
    // The board is unchanged until place runs. The rows and name are kept so that the preview can
    // be drawn and the message shown.
    pending = chosen.rows;
    pendingName = chosen.name;
    message = placingText(chosen.name);
    redrawBoard();
    notify();
}

void LifeStore::place() {
    // With no pattern waiting, nothing happens. The target is the cell under the pointer when
    // there is a view, and the cursor otherwise.
    if (!pending) return;
    stopRun();
    const BoardView* view = board();
    const engine::Cell target =
        view ? view->pointerCell() : engine::Cell{engine.cursorX, engine.cursorY};
    engine.place(*pending, target.x, target.y, false);
    pending.reset();
    message = placedText(pendingName);
    persist();
    notify();
}

}  // namespace diveved::app
