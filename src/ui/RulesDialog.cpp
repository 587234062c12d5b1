// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RulesDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/LifeStore.h"

namespace diveved::ui {

// Each number row pairs a store getter with its setter, so the field shows and writes low, high or
// birth in the store directly.
RulesDialog::RulesDialog(app::LifeStore& store) : DialogContent(store) {
    addTitle(QCoreApplication::translate("RulesDialog", "Edit Rules"));
    addNumberRow(QCoreApplication::translate("RulesDialog", "Survival minimum"),
                 &app::LifeStore::low, &app::LifeStore::setLow);
    addNumberRow(QCoreApplication::translate("RulesDialog", "Survival maximum"),
                 &app::LifeStore::high, &app::LifeStore::setHigh);
    addNumberRow(QCoreApplication::translate("RulesDialog", "Birth count"), &app::LifeStore::birth,
                 &app::LifeStore::setBirth);
    addText(QCoreApplication::translate(
                "RulesDialog", "Neighbor counts are 0–8. Birth at zero requires a finite canvas."),
            true);
    // The reset button gets its own row with a trailing stretch that keeps it at the left. It only
    // calls resetRuleFields, so the sheet stays open afterwards.
    auto* reset = new QHBoxLayout;
    reset->addWidget(
        makeButton({QCoreApplication::translate("RulesDialog", "Reset to Classic Conway"),
                    [this] { store_.resetRuleFields(); }}));
    reset->addStretch();
    stack()->addLayout(reset);
    // Neither button is given the marked role, so Return presses nothing here. Cancel dismisses
    // the sheet, and only Apply commits the fields.
    addButtons({
        {QCoreApplication::translate("RulesDialog", "Cancel"), [this] { store_.dismissSheet(); }},
        {QCoreApplication::translate("RulesDialog", "Apply"), [this] { store_.applyRules(); }},
    });
}

}  // namespace diveved::ui
