#include "ui/UnsavedChangesDialog.h"

#include "app/LifeStore.h"

namespace diveved::ui {

UnsavedChangesDialog::UnsavedChangesDialog(app::LifeStore& store) : DialogContent(store) {
    addTitle(QStringLiteral("Save your canvas changes?"));
    addText(QStringLiteral("Your current canvas has unsaved changes."));
    addButtons({
        {QStringLiteral("Cancel"), [this] { store_.cancelClose(); }},
        {QStringLiteral("Discard"), [this] { store_.discardChanges(); }},
        {QStringLiteral("Save"), [this] { store_.saveChanges(); }, DialogButton::Role::marked},
    });
}

}  // namespace diveved::ui
