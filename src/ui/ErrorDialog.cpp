#include "ErrorDialog.h"

#include "LifeStore.h"

ErrorDialog::ErrorDialog(LifeStore& store) : DialogContent(store) {
    addTitle(QStringLiteral("Could not complete action"));
    addButtons({{QStringLiteral("Close"), [this] { store_.dismissSheet(); }}});
}
