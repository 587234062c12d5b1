// SPDX-License-Identifier: GPL-3.0-or-later
// What the store asks of the presentation layer. The window implements LifeHost and
// the board view implements BoardView; tests fake both. The store keeps plain
// pointers to them: the host must outlive the store or be replaced first
// (LifeStore::setHost), and host.board() may change as windows come and go.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "app/Palette.h"
#include "engine/Cell.h"

namespace diveved::app {

// The board view as the store sees it.
class BoardView {
public:
    virtual ~BoardView() = default;

    // Schedules a repaint.
    virtual void redraw() = 0;
    // The last valid cell under the pointer: where a pending pattern is placed.
    virtual engine::Cell pointerCell() const = 0;
    // The board area shown by the view: its top-left cell and how many cells fit.
    virtual engine::CellRegion visibleRegion() const = 0;
    // Frames the live cells (or the grid area) in the view.
    virtual void fit(bool living, bool defaultZoom) = 0;
    // Gives the board the keyboard focus so that board keys reach it again.
    virtual void focus() = 0;
};

// The standard editing actions a focused text field performs on its own text.
enum class TextAction { undo, redo, copy, paste };

class LifeHost {
public:
    virtual ~LifeHost() = default;

    // The board view, or null while no window shows one.
    virtual BoardView* board() = 0;

    // The clipboard's plain text, or none when it holds no text.
    virtual std::optional<QString> clipboardText() = 0;
    virtual void setClipboardText(const QString& text) = 0;
    // A copied pattern: `text` is the plain text, and hosts that can also offer the same
    // cells as RLE under its own type, for other Life programs.
    virtual void setClipboardPattern(const QString& text, const QString& rle) {
        Q_UNUSED(rle);
        setClipboardText(text);
    }

    // Modal file choosers for canvas documents and pattern files; none when the user
    // cancels. The save chooser starts at `proposedFile`, a full path; the chosen file's
    // extension names the format to save in.
    virtual std::optional<QString> chooseFileToOpen(const QString& title) = 0;
    virtual std::optional<QString> chooseFileToSave(const QString& title,
                                                    const QString& proposedFile) = 0;
    // The save chooser for a picture, in the format of `proposedFile`'s extension (".png"
    // or ".gif"). Hosts without a chooser of their own for pictures use the one above.
    virtual std::optional<QString> choosePictureFile(const QString& title,
                                                     const QString& proposedFile) {
        return chooseFileToSave(title, proposedFile);
    }

    // Whether a single-line text field has the keyboard focus; while it does, undo,
    // redo, copy and paste belong to it and are sent to it instead of the board.
    virtual bool editingText() = 0;
    virtual void sendToTextField(TextAction action) = 0;

    // The main window's background colour and light or dark appearance. Only called
    // while a board view exists.
    virtual void setWindowAppearance(Rgb background, bool dark) = 0;

    // Answers a quit that waited for the unsaved-changes question: true quits now,
    // false keeps the application running.
    virtual void replyToQuit(bool quit) = 0;
};

}  // namespace diveved::app
