// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GoToDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include "app/LifeStore.h"

namespace diveved::ui {

namespace {
constexpr int targetWidth = 220;  // the largest generation has 19 digits
}  // namespace

GoToDialog::GoToDialog(app::LifeStore& store) : DialogContent(store) {
    addTitle(QCoreApplication::translate("GoToDialog", "Go to Generation"));
    // An empty label whose text `readStore` writes.
    now_ = addText();
    addNumberRow(QCoreApplication::translate("GoToDialog", "Generation"), &app::LifeStore::target,
                 &app::LifeStore::setTarget);
    // The number row's field is the only line edit built so far, so `findChild` returns it. It is
    // widened for long generations and takes the focus, so typing goes straight into it.
    if (auto* field = findChild<QLineEdit*>()) {
        field->setFixedWidth(targetWidth);
        field->setFocus(Qt::OtherFocusReason);
    }
    addText(QCoreApplication::translate(
                "GoToDialog",
                "The board advances as one step: Undo brings it back. Long advances show their "
                "progress below the board; Esc cancels them."),
            true);
    addButtons({
        {QCoreApplication::translate("GoToDialog", "Cancel"), [this] { store_.dismissSheet(); }},
        {QCoreApplication::translate("GoToDialog", "Go"), [this] { store_.applyGoTo(); },
         DialogButton::Role::marked},
    });
    // Called here so the generation line has its text before the first `refresh`.
    readStore();
}

void GoToDialog::readStore() {
    const QString now = QCoreApplication::translate("GoToDialog", "The board is at generation %1.")
                            .arg(QLocale().toString(qlonglong(store_.engine.generation)));
    // `QLocale` groups the digits, e.g. 1234567 shows as "1,234,567" in an English locale.
    // Comparing first skips `setText` when a refresh finds the same generation.
    if (now_->text() != now) now_->setText(now);
}

}  // namespace diveved::ui
