// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BordersDialog.h"

#include <QCoreApplication>

#include "app/LifeStore.h"

namespace diveved::ui {

// The rows stack in call order. Both number rows are bound fields, so `refresh` copies the store's
// `width` and `height` back into a field only when its text differs from what is stored.
BordersDialog::BordersDialog(app::LifeStore& store) : DialogContent(store) {
    addTitle(QCoreApplication::translate("BordersDialog", "Specify Chart Size"));
    addNumberRow(QCoreApplication::translate("BordersDialog", "Width (columns)"),
                 &app::LifeStore::width, &app::LifeStore::setWidth);
    addNumberRow(QCoreApplication::translate("BordersDialog", "Height (rows)"),
                 &app::LifeStore::height, &app::LifeStore::setHeight);
    addText(QCoreApplication::translate(
                "BordersDialog",
                "Choose 5–512. Cells outside the new borders are removed; Undo restores them."),
            true);
    // No button has the marked role, so `markedButton` stays null and Return presses none of them.
    // Cancel only dismisses the sheet; the other two hand the sizing to the store's own apply
    // calls.
    addButtons({
        {QCoreApplication::translate("BordersDialog", "Cancel"), [this] { store_.dismissSheet(); }},
        {QCoreApplication::translate("BordersDialog", "Infinite"),
         [this] { store_.applyInfinite(); }},
        {QCoreApplication::translate("BordersDialog", "Apply"), [this] { store_.applyBorders(); }},
    });
}

}  // namespace diveved::ui
