#include "ui/SaveDialog.h"

#include <QLineEdit>

#include "app/LifeStore.h"

SaveDialog::SaveDialog(LifeStore& store, Target target) : DialogContent(store) {
    const bool pattern = target == Target::pattern;
    addTitle(pattern ? QStringLiteral("Save to Pattern Library") : QStringLiteral("Save Canvas"));
    addField(&LifeStore::entry, &LifeStore::setEntry)->setPlaceholderText(QStringLiteral("Name"));
    addButtons({
        {QStringLiteral("Cancel"), [this] { store_.cancelSave(); }},
        {QStringLiteral("Save"),
         [this, pattern] {
             if (pattern)
                 store_.storePattern();
             else
                 store_.writeCanvas(false);
         },
         DialogButton::Role::marked},
    });
}
