// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SaveDialog.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "app/LifeStore.h"

namespace diveved::ui {

// Both targets share the Name field bound to entry; only the title and what Save calls differ.
SaveDialog::SaveDialog(app::LifeStore& store, Target target) : DialogContent(store) {
    const bool pattern = target == Target::pattern;
    addTitle(pattern ? QCoreApplication::translate("SaveDialog", "Save to Pattern Library")
                     : QCoreApplication::translate("SaveDialog", "Save Canvas"));
    addField(&app::LifeStore::entry, &app::LifeStore::setEntry)
        ->setPlaceholderText(QCoreApplication::translate("SaveDialog", "Name"));
    // Save is the marked button, so Return saves. Cancel goes through the store's cancelSave for
    // both targets.
    addButtons({
        {QCoreApplication::translate("SaveDialog", "Cancel"), [this] { store_.cancelSave(); }},
        {QCoreApplication::translate("SaveDialog", "Save"),
         [this, pattern] {
             // The target is captured by value, so the choice is fixed when the dialog is built.
             if (pattern)
                 store_.storePattern();
             else
                 store_.writeCanvas(false);
         },
         DialogButton::Role::marked},
    });
}

}  // namespace diveved::ui
