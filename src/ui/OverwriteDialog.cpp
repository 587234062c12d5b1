#include "ui/OverwriteDialog.h"

#include <QLabel>

#include "app/LifeStore.h"

namespace diveved::ui {

OverwriteDialog::OverwriteDialog(app::LifeStore& store) : DialogContent(store) {
    title_ = addTitle();
    addText(QStringLiteral("Overwrite the saved canvas or give this version a new name."));
    addButtons({
        {QStringLiteral("Cancel"), [this] { store_.cancelSave(); }},
        {QStringLiteral("Save as New Canvas"), [this] { store_.setSheet(app::Sheet::save); }},
        {QStringLiteral("Save to Same Canvas"), [this] { store_.writeCanvas(true); }},
    });
}

void OverwriteDialog::readStore() {
    title_->setText(
        QStringLiteral("Save changes to %1?").arg(QString::fromStdString(store_.engine.name)));
}

}  // namespace diveved::ui
