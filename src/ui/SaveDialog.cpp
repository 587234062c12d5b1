#include "ui/SaveDialog.h"

#include <QLineEdit>

#include "app/LifeStore.h"

namespace diveved::ui {

SaveDialog::SaveDialog(app::LifeStore& store, Target target) : DialogContent(store) {
    const bool pattern = target == Target::pattern;
    addTitle(pattern ? QStringLiteral("Save to Pattern Library") : QStringLiteral("Save Canvas"));
    addField(&app::LifeStore::entry, &app::LifeStore::setEntry)
        ->setPlaceholderText(QStringLiteral("Name"));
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

}  // namespace diveved::ui
