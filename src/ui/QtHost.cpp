// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtHost.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPalette>

#include "app/ExportName.h"

namespace diveved::ui {

namespace {

// One filter lists every readable extension together, with a catch-all filter after it, so opening
// never asks the user for a format; QT_TRANSLATE_NOOP only marks the text for translation, and the
// lookup happens later in translated().
const char* const openFilter =
    QT_TRANSLATE_NOOP("QtHost", "Life files (*.json *.rle *.cells *.mc);;All files (*)");
// The save chooser's filters, in the order of the formats they stand for.
const char* const jsonFilter = QT_TRANSLATE_NOOP("QtHost", "JSON files (*.json)");
const char* const rleFilter = QT_TRANSLATE_NOOP("QtHost", "RLE patterns (*.rle)");
const char* const plaintextFilter = QT_TRANSLATE_NOOP("QtHost", "Plaintext patterns (*.cells)");
// The clipboard type under which copied cells are also offered as RLE.
const char* const rleMimeType = "application/x-life-rle";

// Looks a marked string up in the "QtHost" context, the same context QT_TRANSLATE_NOOP marked it
// with; with no translation loaded, the text comes back unchanged.
QString translated(const char* text) {
    return QCoreApplication::translate("QtHost", text);
}

// Maps the filter the user left selected back to a format by comparing translated texts, so it
// must use the same translated() as the filter list; any text other than the RLE or plaintext
// filter, the JSON filter included, gives JSON.
storage::FileFormat filterFormat(const QString& filter) {
    if (filter == translated(rleFilter)) return storage::FileFormat::rle;
    if (filter == translated(plaintextFilter)) return storage::FileFormat::plaintext;
    return storage::FileFormat::json;
}

}  // namespace

// Only the plain-text form is read. A clipboard with no data or no text gives nullopt, so callers
// can tell it apart from an empty string.
std::optional<QString> QtHost::clipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return std::nullopt;
    return data->text();
}

void QtHost::setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

// One QMimeData carries both forms, so a plain-text reader and an RLE-aware reader get the same
// cells from a single copy. The clipboard takes ownership of the object, which is why it is not
// deleted here.
void QtHost::setClipboardPattern(const QString& text, const QString& rle) {
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(QString::fromLatin1(rleMimeType), rle.toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
}

// The chooser starts in the home folder. An empty path means the user cancelled and becomes
// nullopt.
std::optional<QString> QtHost::chooseFileToOpen(const QString& title) {
    const QString path =
        QFileDialog::getOpenFileName(window_, title, QDir::homePath(), translated(openFilter));
    if (path.isEmpty()) return std::nullopt;
    return path;
}

// The proposed name's extension preselects a filter; for example, "glider.rle" preselects the RLE
// filter. The returned name is passed through app::nameForFormat with the format of whichever
// filter is selected when the chooser closes, so switching filters in the chooser affects the
// result.
std::optional<QString> QtHost::chooseFileToSave(const QString& title, const QString& proposedFile) {
    const QString filters =
        QStringList{translated(jsonFilter), translated(rleFilter), translated(plaintextFilter)}
            .join(QStringLiteral(";;"));
    const storage::FileFormat proposedFormat = storage::formatOfName(proposedFile.toStdString());
    QString selected =
        translated(proposedFormat == storage::FileFormat::rle         ? rleFilter
                   : proposedFormat == storage::FileFormat::plaintext ? plaintextFilter
                                                                      : jsonFilter);
    const QString path =
        QFileDialog::getSaveFileName(window_, title, proposedFile, filters, &selected);
    if (path.isEmpty()) return std::nullopt;
    return app::nameForFormat(path, filterFormat(selected));
}

std::optional<QString> QtHost::choosePictureFile(const QString& title,
                                                 const QString& proposedFile) {
    // Only one filter is offered, chosen by the proposed name: a name ending in ".gif" gets the
    // GIF filter and anything else gets PNG. The check is case-sensitive.
    const QString filter = proposedFile.endsWith(QLatin1String(".gif"))
                               ? tr("GIF animations (*.gif)")
                               : tr("PNG images (*.png)");
    const QString path = QFileDialog::getSaveFileName(window_, title, proposedFile, filter);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

// Acts only on a focused QLineEdit; with none focused it does nothing, the same case in which
// editingText() reports false.
void QtHost::sendToTextField(app::TextAction action) {
    QLineEdit* field = focusedTextField();
    if (!field) return;
    switch (action) {
        case app::TextAction::undo:
            field->undo();
            break;
        case app::TextAction::redo:
            field->redo();
            break;
        case app::TextAction::copy:
            field->copy();
            break;
        case app::TextAction::paste:
            field->paste();
            break;
    }
}

// Light or dark reaches every widget through the main view, which builds the whole
// widget palette from the theme on the same change; the host sets the window colour.
// Application-wide, because a palette set on the window would stop later application
// palettes from reaching the widgets inside it.
void QtHost::setWindowAppearance(app::Rgb background, bool) {
    // Starting from the current application palette changes only the Window role and keeps every
    // other colour the main view set.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, QColor(background.r, background.g, background.b));
    QApplication::setPalette(palette);
}

// Only approval is signalled; a refused quit emits nothing.
void QtHost::replyToQuit(bool quit) {
    if (quit) emit quitApproved();
}

// qobject_cast gives null both when nothing has focus and when the focused widget is not a
// QLineEdit, so any other kind of editor counts as no text field.
QLineEdit* QtHost::focusedTextField() {
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

}  // namespace diveved::ui
