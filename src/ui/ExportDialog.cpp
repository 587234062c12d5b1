// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ExportDialog.h"

#include <QCoreApplication>
#include <QPushButton>

#include "app/LifeStore.h"

namespace diveved::ui {

ExportDialog::ExportDialog(app::LifeStore& store) : DialogContent(store) {
    addTitle(QCoreApplication::translate("ExportDialog", "Canvas is too large"));
    addText(QCoreApplication::translate(
        "ExportDialog",
        "Portable files support up to 100 × 100. Please choose a smaller canvas or select a region "
        "up to 100 × 100. Save Canvas keeps the entire infinite canvas locally."));
    // The pattern button starts with empty text; `readStore` sets it. The indices 1 and 2 rely on
    // `addButtons` returning the buttons in the order given.
    const QList<QPushButton*> buttons = addButtons({
        {QCoreApplication::translate("ExportDialog", "Close"), [this] { store_.dismissSheet(); }},
        {QString(), [this] { store_.exportPattern(); }},
        {QCoreApplication::translate("ExportDialog", "Export Selected Region"),
         [this] { store_.exportRegion(); }},
    });
    pattern_ = buttons[1];
    region_ = buttons[2];
}

// Each refresh re-reads the selection. Without one, the region button is disabled and the pattern
// button names the canvas; with one, it names the selection.
void ExportDialog::readStore() {
    const bool selection = store_.engine.hasSelection();
    region_->setEnabled(selection);
    pattern_->setText(
        selection
            ? QCoreApplication::translate("ExportDialog", "Export Selection as RLE or Plaintext")
            : QCoreApplication::translate("ExportDialog", "Export Canvas as RLE or Plaintext"));
}

}  // namespace diveved::ui
