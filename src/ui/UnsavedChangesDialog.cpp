#include "ui/UnsavedChangesDialog.h"

#include "app/LifeStore.h"

UnsavedChangesDialog::UnsavedChangesDialog(LifeStore& store) : DialogContent(store) {
    addTitle(QStringLiteral("Save your canvas changes?"));
    addText(QStringLiteral("Your current canvas has unsaved changes."));
    addButtons({
        {QStringLiteral("Cancel"), [this] { store_.cancelClose(); }},
        {QStringLiteral("Discard"), [this] { store_.discardChanges(); }},
        {QStringLiteral("Save"), [this] { store_.saveChanges(); }, DialogButton::Role::marked},
    });
}
