// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ErrorDialog.h"

#include <QCoreApplication>

#include "app/LifeStore.h"

namespace diveved::ui {

// No text is added and no button is marked, so Return presses nothing. Close only dismisses the
// sheet.
ErrorDialog::ErrorDialog(app::LifeStore& store) : DialogContent(store) {
    addTitle(QCoreApplication::translate("ErrorDialog", "Could not complete action"));
    addButtons(
        {{QCoreApplication::translate("ErrorDialog", "Close"), [this] { store_.dismissSheet(); }}});
}

}  // namespace diveved::ui
