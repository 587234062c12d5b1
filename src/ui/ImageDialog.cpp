// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ImageDialog.h"

#include "app/LifeStore.h"
#include "app/ShownText.h"
#include "picture/CellPicture.h"
#include "picture/PngFile.h"

namespace diveved::ui {

// The base takes the title and the label for the live-cell area. Export is marked, so Return
// starts it.
ImageDialog::ImageDialog(app::LifeStore& store)
    : PictureDialog(store, tr("Export Image"), tr("All live cells")) {
    addChoices();
    addButtons({
        {tr("Cancel"), [this] { store_.dismissSheet(); }},
        {tr("Export…"), [this] { exportImage(); }, DialogButton::Role::marked},
    });
}

// Nothing is written unless a region exists, `accepts` allows it and a file is chosen. Cancelling
// the file choice returns quietly with the dialog still open. Only a successful write reaches
// `finishPictureExport`; a failure goes to the error line.
void ImageDialog::exportImage() {
    std::optional<engine::CellRegion> region;
    if (area() == Area::live) {
        region = picture::liveBounds(store_.engine);
        if (!region) store_.setError(tr("There are no live cells to show."));
    } else {
        region = fixedRegion();
    }
    if (!region || !accepts(*region)) return;
    const auto path = store_.choosePictureFile(tr("Export Image"), QStringLiteral(".png"));
    if (!path) return;
    if (const auto failure =
            picture::writePng(*path, picture::drawCells(store_.engine, *region, style()))) {
        store_.setError(app::shownText(*failure));
        return;
    }
    store_.finishPictureExport(tr("Exported image."));
}

}  // namespace diveved::ui
