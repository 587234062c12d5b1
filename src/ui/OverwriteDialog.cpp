// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OverwriteDialog.h"

#include <QCoreApplication>
#include <QLabel>

#include "app/LifeStore.h"

namespace diveved::ui {

// The three buttons hand the choice back to the store. Cancel calls cancelSave. The middle button
// switches the sheet to the save dialog so a new name can be typed. The last calls writeCanvas
// with true.
OverwriteDialog::OverwriteDialog(app::LifeStore& store) : DialogContent(store) {
    title_ = addTitle();
    addText(QCoreApplication::translate(
        "OverwriteDialog", "Overwrite the saved canvas or give this version a new name."));
    addButtons({
        {QCoreApplication::translate("OverwriteDialog", "Cancel"), [this] { store_.cancelSave(); }},
        {QCoreApplication::translate("OverwriteDialog", "Save as New Canvas"),
         [this] { store_.setSheet(app::Sheet::save); }},
        {QCoreApplication::translate("OverwriteDialog", "Save to Same Canvas"),
         [this] { store_.writeCanvas(true); }},
    });
}

// The title is set here, not in the constructor, so it follows the engine's current name on each
// re-read. This method relies on title_, which the constructor sets from addTitle.
void OverwriteDialog::readStore() {
    title_->setText(QCoreApplication::translate("OverwriteDialog", "Save changes to %1?")
                        .arg(QString::fromStdString(store_.engine.name)));
}

}  // namespace diveved::ui
