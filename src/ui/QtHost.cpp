#include "QtHost.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPalette>
#include <QStyle>

namespace {

const char* const jsonFilter = "JSON files (*.json)";

// Fusion's own palette is light; this is its dark counterpart.
QPalette darkPalette() {
    const QColor window(45, 45, 45), base(30, 30, 30), text(230, 230, 230), disabled(128, 128, 128);
    QPalette palette(text, window, window.lighter(150), window.darker(150), window.darker(120),
                     text, base);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(100, 160, 255));
    palette.setColor(QPalette::PlaceholderText, disabled);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}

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

std::optional<QString> QtHost::chooseFileToSave(const QString& title, const QString& proposedName) {
    const QString proposed = QDir::home().filePath(proposedName);
    const QString path =
        QFileDialog::getSaveFileName(window_, title, proposed, QString::fromLatin1(jsonFilter));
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

void QtHost::setWindowAppearance(Rgb background, bool dark) {
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    if (!window_) return;
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, QColor(background.r, background.g, background.b));
    window_->setPalette(palette);
}

void QtHost::replyToQuit(bool quit) {
    if (quit) emit quitApproved();
}

QLineEdit* QtHost::focusedTextField() {
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}
