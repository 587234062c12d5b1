// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFileInfo>

#include "app/LifeStore.h"
#include "storage/StorageFolders.h"

namespace diveved::app {

// Gives none while no board view is attached, because board() returns null then; otherwise the
// view reports its own visible cells.
std::optional<engine::CellRegion> LifeStore::visibleRegion() const {
    if (const BoardView* view = board()) return view->visibleRegion();
    return std::nullopt;
}

// pause() ends any run and saves before the sheet opens, so generations stop advancing while the
// export is set up.
void LifeStore::openImageExport() {
    pause();
    setSheet(Sheet::image);
}

void LifeStore::openAnimationExport() {
    pause();
    setSheet(Sheet::animation);
}

// With no host there is no dialog to show. The suggested name is the library folder when it is a
// directory, otherwise the home folder, then the canvas name passed through fileBase and the
// extension, such as folder + "/" + base + ".png".
std::optional<QString> LifeStore::choosePictureFile(const QString& title,
                                                    const QString& extension) {
    if (!host_) return std::nullopt;
    const QString folder = QFileInfo(library()).isDir() ? library() : QDir::homePath();
    return host_->choosePictureFile(
        title, folder + "/" + storage::fileBase(QString::fromStdString(engine.name)) + extension);
}

// Closes whichever sheet is open and shows the export's outcome as the message.
void LifeStore::finishPictureExport(const QString& text) {
    sheet.reset();
    message = text;
    notify();
}

}  // namespace diveved::app
