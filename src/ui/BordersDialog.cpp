#include "ui/BordersDialog.h"

#include "app/LifeStore.h"

BordersDialog::BordersDialog(LifeStore& store) : DialogContent(store) {
    addTitle(QStringLiteral("Specify Chart Size"));
    addNumberRow(QStringLiteral("Width (columns)"), &LifeStore::width, &LifeStore::setWidth);
    addNumberRow(QStringLiteral("Height (rows)"), &LifeStore::height, &LifeStore::setHeight);
    addText(QStringLiteral(
                "Choose 5–512. Cells outside the new borders are removed; Undo restores them."),
            true);
    addButtons({
        {QStringLiteral("Cancel"), [this] { store_.dismissSheet(); }},
        {QStringLiteral("Infinite"), [this] { store_.applyInfinite(); }},
        {QStringLiteral("Apply"), [this] { store_.applyBorders(); }},
    });
}
