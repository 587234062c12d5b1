#include "QtHost.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPalette>

namespace {

const char* const jsonFilter = "JSON files (*.json)";

}  // namespace

std::optional<QString> QtHost::clipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return std::nullopt;
    return data->text();
}

void QtHost::setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

std::optional<QString> QtHost::chooseFileToOpen(const QString& title) {
    const QString path = QFileDialog::getOpenFileName(window_, title, QDir::homePath(),
                                                      QString::fromLatin1(jsonFilter));
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> QtHost::chooseFileToSave(const QString& title, const QString& proposedFile) {
    const QString path =
        QFileDialog::getSaveFileName(window_, title, proposedFile, QString::fromLatin1(jsonFilter));
    if (path.isEmpty()) return std::nullopt;
    return path;
}

void QtHost::sendToTextField(TextAction action) {
    QLineEdit* field = focusedTextField();
    if (!field) return;
    switch (action) {
        case TextAction::undo:
            field->undo();
            break;
        case TextAction::redo:
            field->redo();
            break;
        case TextAction::copy:
            field->copy();
            break;
        case TextAction::paste:
            field->paste();
            break;
    }
}

// Light or dark reaches every widget through the main view, which builds the whole
// widget palette from the theme on the same change; the host sets the window colour.
// Application-wide, because a palette set on the window would stop later application
// palettes from reaching the widgets inside it.
void QtHost::setWindowAppearance(Rgb background, bool) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, QColor(background.r, background.g, background.b));
    QApplication::setPalette(palette);
}

void QtHost::replyToQuit(bool quit) {
    if (quit) emit quitApproved();
}

QLineEdit* QtHost::focusedTextField() {
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}
