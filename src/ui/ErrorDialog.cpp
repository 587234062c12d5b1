#include "ui/ErrorDialog.h"

#include "app/LifeStore.h"

ErrorDialog::ErrorDialog(LifeStore& store) : DialogContent(store) {
    addTitle(QStringLiteral("Could not complete action"));
    addButtons({{QStringLiteral("Close"), [this] { store_.dismissSheet(); }}});
}
