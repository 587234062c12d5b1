// SPDX-License-Identifier: GPL-3.0-or-later
// The store's host on Qt: the system clipboard, the file choosers, the focused
// text field, the window's colours and the answer to a quit that waited for the user.
// Owned by LifeApp for the application's lifetime; it refers to the main window and the
// board view only while they exist.
#pragma once

#include <QObject>
#include <QPointer>

#include "app/LifeHost.h"
#include "canvas/LifeCanvas.h"

class QLineEdit;

namespace diveved::ui {

class QtHost : public QObject, public app::LifeHost {
    Q_OBJECT

public:
    // The window the file choosers belong to.
    void setWindow(QWidget* window) { window_ = window; }
    void setBoard(canvas::LifeCanvas* board) { board_ = board; }

    app::BoardView* board() override { return board_.data(); }
    std::optional<QString> clipboardText() override;
    void setClipboardText(const QString& text) override;
    void setClipboardPattern(const QString& text, const QString& rle) override;
    std::optional<QString> chooseFileToOpen(const QString& title) override;
    std::optional<QString> chooseFileToSave(const QString& title,
                                            const QString& proposedFile) override;
    std::optional<QString> choosePictureFile(const QString& title,
                                             const QString& proposedFile) override;
    bool editingText() override { return focusedTextField() != nullptr; }
    void sendToTextField(app::TextAction action) override;
    void setWindowAppearance(app::Rgb background, bool dark) override;
    void replyToQuit(bool quit) override;

signals:
    // The user let a waiting quit go ahead.
    void quitApproved();

private:
    static QLineEdit* focusedTextField();

    QPointer<QWidget> window_;
    QPointer<canvas::LifeCanvas> board_;
};

}  // namespace diveved::ui
