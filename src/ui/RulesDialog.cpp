#include "ui/RulesDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/LifeStore.h"

namespace diveved::ui {

RulesDialog::RulesDialog(app::LifeStore& store) : DialogContent(store) {
    addTitle(QStringLiteral("Edit Rules"));
    addNumberRow(QStringLiteral("Survival minimum"), &app::LifeStore::low, &app::LifeStore::setLow);
    addNumberRow(QStringLiteral("Survival maximum"), &app::LifeStore::high,
                 &app::LifeStore::setHigh);
    addNumberRow(QStringLiteral("Birth count"), &app::LifeStore::birth, &app::LifeStore::setBirth);
    addText(QStringLiteral("Neighbor counts are 0–8. Birth at zero requires a finite canvas."),
            true);
    auto* reset = new QHBoxLayout;
    reset->addWidget(makeButton(
        {QStringLiteral("Reset to Classic Conway"), [this] { store_.resetRuleFields(); }}));
    reset->addStretch();
    stack()->addLayout(reset);
    addButtons({
        {QStringLiteral("Cancel"), [this] { store_.dismissSheet(); }},
        {QStringLiteral("Apply"), [this] { store_.applyRules(); }},
    });
}

}  // namespace diveved::ui
