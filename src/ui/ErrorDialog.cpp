#include "ui/ErrorDialog.h"

#include "app/LifeStore.h"

namespace diveved::ui {

ErrorDialog::ErrorDialog(app::LifeStore& store) : DialogContent(store) {
    addTitle(QStringLiteral("Could not complete action"));
    addButtons({{QStringLiteral("Close"), [this] { store_.dismissSheet(); }}});
}

}  // namespace diveved::ui
