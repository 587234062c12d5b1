#include "ui/BordersDialog.h"

#include "app/LifeStore.h"

namespace diveved::ui {

BordersDialog::BordersDialog(app::LifeStore& store) : DialogContent(store) {
    addTitle(QStringLiteral("Specify Chart Size"));
    addNumberRow(QStringLiteral("Width (columns)"), &app::LifeStore::width,
                 &app::LifeStore::setWidth);
    addNumberRow(QStringLiteral("Height (rows)"), &app::LifeStore::height,
                 &app::LifeStore::setHeight);
    addText(QStringLiteral(
                "Choose 5–512. Cells outside the new borders are removed; Undo restores them."),
            true);
    addButtons({
        {QStringLiteral("Cancel"), [this] { store_.dismissSheet(); }},
        {QStringLiteral("Infinite"), [this] { store_.applyInfinite(); }},
        {QStringLiteral("Apply"), [this] { store_.applyBorders(); }},
    });
}

}  // namespace diveved::ui
