// SPDX-License-Identifier: GPL-3.0-or-later
// A host without a window for store tests: it records what the store asks of the
// presentation layer and answers file choosers and the clipboard from its fields.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "app/LifeHost.h"

// The board's answers are plain fields and its calls are counted, so a test can set the pointer
// cell and the visible region beforehand and check the redraws, focus calls and fit arguments
// afterwards.
struct FakeBoard : diveved::app::BoardView {
    void redraw() override { ++redraws; }
    diveved::engine::Cell pointerCell() const override { return pointer; }
    diveved::engine::CellRegion visibleRegion() const override { return region; }
    void fit(bool living, bool defaultZoom) override { fits.push_back({living, defaultZoom}); }
    void focus() override { ++focuses; }

    diveved::engine::Cell pointer{80, 50};
    diveved::engine::CellRegion region{0, 0, 10, 10};
    int redraws = 0;
    int focuses = 0;
    std::vector<std::pair<bool, bool>> fits;  // (living, defaultZoom) of every fit
};

struct FakeHost : diveved::app::LifeHost {
    // Returns null unless hasBoard is set, which lets tests run the store without a board; `view`
    // exists either way.
    diveved::app::BoardView* board() override { return hasBoard ? &view : nullptr; }
    std::optional<QString> clipboardText() override { return clipboard; }
    void setClipboardText(const QString& text) override { clipboard = text; }
    // Overwrites both clipboard fields. setClipboardText leaves clipboardRle as it was.
    void setClipboardPattern(const QString& text, const QString& rle) override {
        clipboard = text;
        clipboardRle = rle;
    }
    // Both choosers append to the same chooserTitles list, so its order records open and save
    // calls together. Each chooser returns its preset answer, which is empty unless the test sets
    // it.
    std::optional<QString> chooseFileToOpen(const QString& title) override {
        chooserTitles.push_back(title);
        return openAnswer;
    }
    std::optional<QString> chooseFileToSave(const QString& title,
                                            const QString& proposedFile) override {
        chooserTitles.push_back(title);
        proposedFiles.push_back(proposedFile);
        return saveAnswer;
    }
    // Reports textFieldFocused, which lets a test decide whether the store treats keys as text
    // editing.
    bool editingText() override { return textFieldFocused; }
    void sendToTextField(diveved::app::TextAction action) override {
        textActions.push_back(action);
    }
    void setWindowAppearance(diveved::app::Rgb background, bool dark) override {
        appearances.push_back({background, dark});
    }
    // Quit replies are appended in call order, so a test can check both how many replies were sent
    // and what each one was.
    void replyToQuit(bool quit) override { quitReplies.push_back(quit); }

    bool hasBoard = false;
    FakeBoard view;
    std::optional<QString> clipboard;
    std::optional<QString> clipboardRle;  // the RLE offered beside a copied pattern
    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    std::vector<QString> chooserTitles;
    std::vector<QString> proposedFiles;
    bool textFieldFocused = false;
    std::vector<diveved::app::TextAction> textActions;
    std::vector<std::pair<diveved::app::Rgb, bool>> appearances;  // (background, dark)
    std::vector<bool> quitReplies;
};
