#include "ui/ExportDialog.h"

#include <QPushButton>

#include "app/LifeStore.h"

namespace diveved::ui {

ExportDialog::ExportDialog(app::LifeStore& store) : DialogContent(store) {
    addTitle(QStringLiteral("Canvas is too large"));
    addText(QStringLiteral(
        "Portable files support up to 100 × 100. Please choose a smaller canvas or select a region "
        "up to 100 × 100. Save Canvas keeps the entire infinite canvas locally."));
    const QList<QPushButton*> buttons = addButtons({
        {QStringLiteral("Close"), [this] { store_.dismissSheet(); }},
        {QString(), [this] { store_.exportPattern(); }},
        {QStringLiteral("Export Selected Region"), [this] { store_.exportRegion(); }},
    });
    pattern_ = buttons[1];
    region_ = buttons[2];
}

void ExportDialog::readStore() {
    const bool selection = store_.engine.hasSelection();
    region_->setEnabled(selection);
    pattern_->setText(selection ? QStringLiteral("Export Selection as RLE or Plaintext")
                                : QStringLiteral("Export Canvas as RLE or Plaintext"));
}

}  // namespace diveved::ui
