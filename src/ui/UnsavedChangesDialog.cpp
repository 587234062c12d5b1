// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UnsavedChangesDialog.h"

#include <QCoreApplication>

#include "app/LifeStore.h"

namespace diveved::ui {

// Each button only issues one store command; what becomes of the canvas after the dialog is up to
// the store.
UnsavedChangesDialog::UnsavedChangesDialog(app::LifeStore& store) : DialogContent(store) {
    addTitle(QCoreApplication::translate("UnsavedChangesDialog", "Save your canvas changes?"));
    addText(QCoreApplication::translate("UnsavedChangesDialog",
                                        "Your current canvas has unsaved changes."));
    // The buttons are Cancel, Discard and Save, in that order, and only Save has the marked role.
    addButtons({
        {QCoreApplication::translate("UnsavedChangesDialog", "Cancel"),
         [this] { store_.cancelClose(); }},
        {QCoreApplication::translate("UnsavedChangesDialog", "Discard"),
         [this] { store_.discardChanges(); }},
        {QCoreApplication::translate("UnsavedChangesDialog", "Save"),
         [this] { store_.saveChanges(); }, DialogButton::Role::marked},
    });
}

}  // namespace diveved::ui
